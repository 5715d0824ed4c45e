/*
 * Shows the settings over a story and reports what happens there. A showing has the sound and
 * frame rate switches read their stored state, then shows the screen, then sends the shown event.
 * SendEvent starts from the story and episode last opened and adds balances or a switch's state,
 * depending on the event's name. A switch is asked for its state as the event is sent, so the view
 * has to send that event after the press has taken effect.
 */
#include "screens/settings/GameplaySettingsUI.h"

#include "screens/settings/mail/LoadUrl.h"
#include "services/analytics/CommonEventsData.h"
#include "services/analytics/EventValues.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

using namespace CommonEventsData;
using EventValues::IsOneOf;

namespace {

// The story and the episode last opened, or "null" for each that there is none of.
void AddLastOpened(EventParameters& parameters) {
    const Story story = StoriesStateExtensions::Catalogue().FindStory(PlayerState::CurrentLoadedBook());
    const EpisodePtr episode = story.FindEpisode(PlayerState::CurrentLoadedBookPart());
    const auto name = [](const QString& title) {
        return title.isEmpty() ? QString("null") : StringExtensions::ToAnalyticsName(title);
    };
    parameters.Set(StoryNameProp, name(story.title));
    // There may be no episode, so the pointer is tested before its title is read; the empty title
    // that stands in for it goes out as "null".
    parameters.Set(EpisodeNameProp, name(episode ? episode->Title() : QString()));
}

}  // namespace

GameplaySettingsUI::GameplaySettingsUI(LoadUrl& load, novel::AudioManager& audio, novel::StateManager& state,
                                       device::Preferences& preferences, const AppLifecycle& lifecycle,
                                       novel::FontSettings& fonts)
    : ManagedUI({.layer = novel::UILayer::Popup,
                 .role = novel::StoryRole::HiddenOnLoad,
                 .modal = true,
                 .inputOnceShown = true}),
      _load(load),
      _sound(audio, state, this),
      _fps(preferences, lifecycle, this),
      _reading(fonts, state, this) {}

void GameplaySettingsUI::Show() {
    // Besides setting the switch, this sets the target frame rate again when the Game scene is
    // active.
    _fps.Init();
    _sound.Init();
    ManagedUI::Show();
    SendEvent(StorySettingsShownEvent);
}

void GameplaySettingsUI::MailSupport() {
    _load.MailSupport();
}

void GameplaySettingsUI::SendEvent(const QString& eventName) const {
    EventParameters parameters;
    AddLastOpened(parameters);
    if (IsOneOf(eventName, {StorySettingsShownEvent, StorySettingsCloseEvent})) EventValues::AddBalances(parameters);
    if (IsOneOf(eventName, {StorySettingsFpsEvent})) parameters.Set(StatusProp, _fps.IsOn());
    if (IsOneOf(eventName, {StorySettingsSoundEvent})) parameters.Set(StatusProp, _sound.IsOn());
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}
