/*
 * Gathers values that several screens put in their events, from the player's state, the story
 * catalogue and the script player. The Add helpers only fill gaps, so call them after the caller
 * has set its own values. The Played helpers start a new set instead.
 */
#include "services/analytics/EventValues.h"

#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

using namespace CommonEventsData;
using namespace StoriesStateExtensions;
using StringExtensions::ToAnalyticsName;

namespace EventValues {

bool IsOneOf(const QString& eventName, const QStringList& names) {
    return names.contains(eventName.trimmed());
}

void SetBalances(EventParameters& parameters) {
    parameters.Set(BalanceDiamondsProp, PlayerState::DiamondsCount());
    parameters.Set(BalanceKeysProp, PlayerState::KeysCount());
}

void AddBalances(EventParameters& parameters) {
    parameters.SetIfAbsent(BalanceDiamondsProp, PlayerState::DiamondsCount());
    parameters.SetIfAbsent(BalanceKeysProp, PlayerState::KeysCount());
}

void AddCatalogueStory(EventParameters& parameters, int storyId) {
    parameters.SetIfAbsent(StoryNameProp, ToAnalyticsName(GetCurrentStory(storyId).title));
}

void AddCatalogueEpisode(EventParameters& parameters) {
    // Looks in the current story, whatever id AddCatalogueStory was given. Without such an
    // episode, episode_name is left out.
    if (const EpisodePtr episode = GetLastOpenedEpisodeInStory(GetCurrentStory())) {
        parameters.SetIfAbsent(EpisodeNameProp, ToAnalyticsName(episode->Title()));
    }
}

EventParameters PlayedStory() {
    EventParameters parameters;
    // Without a script the result is empty, so PlayedEpisode then carries episode_name alone.
    if (const auto& script = novel::Get<novel::ScriptPlayer>().Playlist())
        parameters.Set(StoryNameProp, script->Name());
    return parameters;
}

EventParameters PlayedEpisode() {
    EventParameters parameters = PlayedStory();
    parameters.Set(EpisodeNameProp, PlayerState::CurrentLoadedBookPart());
    return parameters;
}

int ScriptLine() {
    return novel::Get<novel::ScriptPlayer>().Spot().lineIndex;
}

QString BackgroundName() {
    return PlayerState::CurrentBackgroundName();
}

}  // namespace EventValues
