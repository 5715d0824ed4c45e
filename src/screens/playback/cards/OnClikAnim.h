// How far a flip card is turned, and the control with which the reader turns it. It is a UI of its own because taps do
// not reach the stage.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>

#include "novel/uis/ManagedUI.h"

class OnClikAnim : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // 0 shows the back and 1 the front.
    Q_PROPERTY(double turn MEMBER _turn NOTIFY turnChanged)
    Q_PROPERTY(QObject* card READ Card CONSTANT)
public:
    explicit OnClikAnim(QObject* card);

    bool IsRoll() const { return _isRoll; }
    bool CanClick() const { return _canClick; }

    // Turns the card over, or back. Once it has shown its front, the reader may turn it too.
    void Roll();
    void UnrollInstantly() { SetRolled(false); }
    // At once. A card that lies face down is the story's to reveal.
    void SetRolled(bool rolled);
    Q_INVOKABLE void Click();

signals:
    void turnChanged();
    void canClickChanged();

private:
    QObject* Card() const { return _card; }
    Task<> TurnAsync(double seconds);
    void ActivateRoll(bool canClick = true);

    QPointer<QObject> _card;
    Tween _turning;
    double _turn = 0;
    bool _isRoll = false;
    bool _canClick = false;
};
