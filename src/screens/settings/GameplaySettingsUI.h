// The settings that a story's pause button opens, over the story: smooth animation, sound, the text's size and font,
// and help. Its events name
// the story and episode last opened.
#pragma once

#include "novel/uis/ManagedUI.h"
#include "screens/settings/controls/FpsControl.h"
#include "screens/settings/controls/ReadingControl.h"
#include "screens/settings/controls/SoundControl.h"
#include "services/analytics/AnalyticsLinks.h"

class LoadUrl;

class GameplaySettingsUI : public novel::ManagedUI, public IStorySettingsScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(SettingsToggle* sound READ Sound CONSTANT)
    Q_PROPERTY(SettingsToggle* fps READ Fps CONSTANT)
    Q_PROPERTY(ReadingControl* reading READ Reading CONSTANT)
public:
    GameplaySettingsUI(LoadUrl& load, novel::AudioManager& audio, novel::StateManager& state,
                       device::Preferences& preferences, const AppLifecycle& lifecycle, novel::FontSettings& fonts);

    void Show() override;

    SettingsToggle* Sound() { return &_sound; }
    SettingsToggle* Fps() { return &_fps; }
    ReadingControl* Reading() { return &_reading; }

    Q_INVOKABLE void MailSupport();
    // The buttons' events. The switches' carry their new state, the showing and the closing the balances.
    Q_INVOKABLE void SendEvent(const QString& eventName) const;

private:
    LoadUrl& _load;
    SoundControl _sound;
    FpsControl _fps;
    ReadingControl _reading;
};
