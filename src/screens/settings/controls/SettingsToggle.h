// One switch of the settings: whether it is on, and how its knob is to get there. The knob slides to its on or off
// side, takes that side's colour and fades the active image in or out, over `animationSeconds` with a sine ease in
// and out; 0 puts it there at once. Only a press changes a setting: showing what is stored never acts as one.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class SettingsToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)
    // Told before the state, so that the view's slide takes the new length.
    Q_PROPERTY(double animationSeconds READ AnimationSeconds NOTIFY animationChanged)
public:
    static constexpr double kAnimationSeconds = 0.45;

    using QObject::QObject;

    bool IsOn() const { return _on; }
    double AnimationSeconds() const { return _animationSeconds; }

    // Shows what is stored.
    virtual void Init() = 0;
    // The player's press: flips the setting and shows the new state.
    Q_INVOKABLE virtual void ChangeValue() = 0;

signals:
    void animationChanged();
    void changed();

protected:
    void Follow(bool on, bool animated);

private:
    bool _on = false;
    double _animationSeconds = kAnimationSeconds;
};
