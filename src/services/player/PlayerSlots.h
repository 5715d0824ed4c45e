// The part of PlayerState that keeps the place in each episode: one save slot an episode.
#pragma once

#include <QString>

#include "core/Task.h"

namespace novel {
class Script;
}

namespace PlayerState {

// The story scene is active.
bool IsPlayingEpisode();

// For these two a negative id stands for the current story or episode. Loading a slot that does not exist does nothing.
Task<> SaveSlotAsync(int storyId, int episodeId);
Task<> LoadSlotAsync(int storyId, int episodeId);

// Whether there is a readable slot that still fits the episode's script; one that does not is deleted, and a damaged
// one set aside. It never fails.
Task<bool> SlotExist(int storyId, int episodeId);
// Without that check.
bool SlotExistFast(int storyId, int episodeId);
// The steps of that check, each taken once a run for an episode. Validating answers false when it dropped the slot;
// recording notes the length of the episode's script, to compare a later slot with.
Task<bool> ValidateSlot(int storyId, int episodeId);
Task<> SetLinesCountBeforeUpdate(int storyId, int episodeId);
// The length last recorded for the script, 0 when none was; its present length takes its place.
int GetLinesCountBeforeUpdate(const novel::Script& script);
void DeleteSlot(int storyId, int episodeId);
// Those of all its episodes. False for a story that the catalogue lacks.
bool DeleteSlots(int storyId);

// How far into a script the player was at the last save on this device, from 0 to 1.
double GetEpisodeProgress(const QString& scriptName);
void SetEpisodeProgress(const QString& scriptName, double progress);
void ResetEpisodeProgress(const QString& scriptName);

}  // namespace PlayerState
