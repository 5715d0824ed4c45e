// A panel that slides up from the bottom edge over a dimmed screen, and down again on a call, a swipe down or a tap on
// the dim; `Closed` comes once a slide down has ended, and not for one that a later call cut short. `IsHidden` holds
// from the moment a slide down begins. Slides and fades take real time, so a paused game does not stop them.
//
// The control `Sheet` draws one, its own or a presenter's. Distances are layout units: `lowered` is how far below its
// shown place the panel stands, from 0 to `hiddenOffset`.
#pragma once

#include <QObject>
#include <QQmlEngine>

#include "core/Tween.h"

namespace ui {

class BottomSheetPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The view sets it to the height of what it draws, so that a hidden panel is out of sight.
    Q_PROPERTY(double hiddenOffset READ HiddenOffset WRITE SetHiddenOffset NOTIFY placeChanged)
    // The dim's opacity while shown.
    Q_PROPERTY(double dimmedAlpha READ DimmedAlpha WRITE SetDimmedAlpha NOTIFY placeChanged)
    Q_PROPERTY(double lowered READ Lowered NOTIFY placeChanged)
    // The opacity of the dim behind it.
    Q_PROPERTY(double dim READ Dim NOTIFY placeChanged)
    Q_PROPERTY(bool hidden READ IsHidden NOTIFY hiddenChanged)
    // While it slides up, as when a second tap of the one that showed it comes.
    Q_PROPERTY(bool rising READ IsRising NOTIFY risingChanged)
public:
    // The length of a slide, and its curve.
    double animationDuration = 0.3;
    Ease animationEase = Ease::InOutSine;
    // How far down a drag must go to close it.
    double swipeCloseThreshold = 80;
    bool closeOnDimClick = true;

    // It starts at rest in that state.
    explicit BottomSheetPanel(bool hidden = true);

    double HiddenOffset() const { return _hiddenOffset; }
    void SetHiddenOffset(double offset);
    double DimmedAlpha() const { return _dimmedAlpha; }
    void SetDimmedAlpha(double alpha);
    double Lowered() const { return _lowered; }
    double Dim() const { return _dim; }
    bool IsHidden() const { return _hidden; }
    bool IsRising() const { return _rising; }

    Q_INVOKABLE void ShowPanel() { SetPanelVisibility(false); }
    Q_INVOKABLE void ClosePanel() { SetPanelVisibility(true); }
    // Hides it when `hide` is true or it is shown, and shows it otherwise.
    Q_INVOKABLE void TogglePanel(bool hide = false) { SetPanelVisibility(hide || !_hidden); }
    Q_INVOKABLE void OnDimOverlayClick();
    void SetPanelVisibility(bool hidden);
    // Puts it shown or hidden at once, with nothing reported: where it stands when its view is made.
    Q_INVOKABLE void Place(bool hidden);

    // `travel` is the way of the finger since it went down, positive downward. Only a drag that begins while the
    // panel is shown and at rest moves it, and then only downward.
    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnDrag(double travel);
    Q_INVOKABLE void OnEndDrag(double travel);

signals:
    void Closed();
    void placeChanged();
    void hiddenChanged();
    void risingChanged();

private:
    void SetHidden(bool hidden);
    void SetRising(bool rising);
    void SetPlace(double lowered, double dim);
    Task<> Slide(bool hidden);

    Tween _slide{TimeKind::Real};
    double _hiddenOffset = 300;
    double _dimmedAlpha = 0.65;
    double _lowered = 0;
    double _dim = 0;
    bool _hidden;
    bool _rising = false;
    bool _dragging = false;
    double _dragStartLowered = 0;
};

}  // namespace ui
