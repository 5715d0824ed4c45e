// The values that the events of several screens carry.
#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace EventValues {

// Blanks around the event's name do not count.
bool IsOneOf(const QString& eventName, const QStringList& names);

// The balances of the moment, over any the parameters already hold.
void SetBalances(EventParameters& parameters);
// These keep a value that the parameters already hold.
void AddBalances(EventParameters& parameters);
// The story's title, and that of its episode to open. -1 stands for the current story.
void AddCatalogueStory(EventParameters& parameters, int storyId = -1);
void AddCatalogueEpisode(EventParameters& parameters);

// "story_name": the played script's name, when there is one.
EventParameters PlayedStory();
// The same with "episode_name": the played episode's number.
EventParameters PlayedEpisode();
int ScriptLine();
QString BackgroundName();

}  // namespace EventValues
