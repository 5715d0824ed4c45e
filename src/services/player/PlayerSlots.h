// The part of PlayerState that keeps the place in each episode: one save slot an episode.
#pragma once

#include <QString>

#include "core/Task.h"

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
void DeleteSlot(int storyId, int episodeId);
// Those of all its episodes. False for a story that the catalogue lacks.
bool DeleteSlots(int storyId);

// How far into a script the player was at the last save on this device, from 0 to 1.
double GetEpisodeProgress(const QString& scriptName);
void SetEpisodeProgress(const QString& scriptName, double progress);
void ResetEpisodeProgress(const QString& scriptName);

}  // namespace PlayerState
