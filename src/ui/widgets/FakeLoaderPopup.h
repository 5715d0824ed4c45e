// A loading popup that fills its bar over a given time, for waits whose progress cannot be measured. The engine may
// also show and hide it as its loading screen; then the bar stands where it was left.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "ui/widgets/LoadProgresValua.h"

class FakeLoaderPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(LoadProgresValua* loadProgressValue READ ProgressValue CONSTANT)
    Q_PROPERTY(double sliderLoader READ Slider NOTIFY progressChanged)
public:
    FakeLoaderPopup();

    // Fills the bar from nothing over that many seconds of game time; the popup stays until it is hidden.
    void Show(double duration);
    using ManagedUI::Show;
    void Hide() override;

    LoadProgresValua* ProgressValue() { return &_progressValue; }
    double Slider() const { return _slider; }

signals:
    void progressChanged();

private:
    Task<> RunProgress(double duration, CancellationToken token);
    void SetProgress(double fraction);

    LoadProgresValua _progressValue;
    double _slider = 0;
    CancellationSource _progress;
};
