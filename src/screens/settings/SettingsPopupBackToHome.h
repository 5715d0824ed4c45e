// The settings' button that leads back to the Home tab, past the profile that opened them.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"

namespace novel {
class Navigator;
}

class SettingsPopupBackToHome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
public:
    // `settings` is the screen that holds the button, which closes as it leads home.
    SettingsPopupBackToHome(const novel::Navigator& navigator, novel::ManagedUI& settings)
        : QObject(&settings), _navigator(navigator), _settings(settings) {}

    Q_INVOKABLE void OnBackToHome();

private:
    const novel::Navigator& _navigator;
    novel::ManagedUI& _settings;
};
