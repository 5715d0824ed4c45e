// The switch of smooth animation: 60 frames a second inside a story instead of 30. The choice is a device preference;
// a story applies it as it loads, and a press inside one applies it at once. Elsewhere the scenes keep their own rate.
#pragma once

#include "screens/settings/controls/SettingsToggle.h"

class AppLifecycle;
namespace device {
class Preferences;
}

class FpsControl : public SettingsToggle {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    FpsControl(device::Preferences& preferences, const AppLifecycle& lifecycle, QObject* parent)
        : SettingsToggle(parent), _preferences(preferences), _lifecycle(lifecycle) {}

    void Init() override;
    void ChangeValue() override;

private:
    void ApplyFrameRate() const;

    device::Preferences& _preferences;
    const AppLifecycle& _lifecycle;
};
