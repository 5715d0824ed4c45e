// A short message that fades in and out by itself, also while game time stands still. It takes no input.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

class ToastUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message MEMBER _message NOTIFY changed)
    Q_PROPERTY(double alpha MEMBER _alpha NOTIFY changed)
public:
    static constexpr double kDefaultSeconds = 2;

    ToastUI();

    // Shows the term itself when it has no translation. Does nothing in a game without a toast.
    static void ShowLocalized(const QString& term);
    // Takes the place of the message that is showing.
    void Show(const QString& text, double seconds = kDefaultSeconds);
    using ManagedUI::Show;

signals:
    void changed();

private:
    Task<> RunAsync(double seconds, CancellationToken run);
    Task<> FadeAsync(bool in, CancellationToken run);

    CancellationSource _run;
    QString _message;
    double _alpha = 0;
};
