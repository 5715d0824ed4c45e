// Everything the player owns and has done. The values are global variables, so they travel with the global save; a
// setter does not save (see ICustomSaves). They can be used once the engine has read that save, at the end of its
// start.
//
// This header brings the whole facade: the core values below, the profile, the progress and the episode slots.
#pragma once

#include <QPointF>
#include <chrono>

#include "services/foundation/TimerExtensions.h"
#include "services/player/PlayerProfileValues.h"
#include "services/player/PlayerProgress.h"
#include "services/player/PlayerSession.h"
#include "services/player/PlayerSlots.h"

enum class TimerState { Finished, InProgress, NotSet, Corrupted };

namespace PlayerState {

// The values of this run only: the last opened story and episode, and the flags that screens tell one another.
PlayerSession& Session();

// The story and the episode being played, or started last.
int CurrentLoadedBook();
void SetCurrentLoadedBook(int storyId);
int CurrentLoadedBookPart();
void SetCurrentLoadedBookPart(int episodeId);
// Replaces a negative id by the current one.
std::pair<int, int> ValidateIds(int storyId, int episodeId);

// The setters put a balance as it is given, for what restores one. Whatever pays or earns goes through the Wallet.
int KeysCount();
void SetKeysCount(int keys);
int DiamondsCount();
void SetDiamondsCount(int diamonds);
// The number of episode unlocks ever made.
int TotalEpisodesCount();
void SetTotalEpisodesCount(int count);

int DiamondsAdsAvailableToWatch();
void SetDiamondsAdsAvailableToWatch(int count);
int KeysAdsAvailableToWatch();
void SetKeysAdsAvailableToWatch(int count);

// Prices in keys.
int OpenStoryPrice();
inline constexpr int OpenAlternativeStoryPrice = 3;
inline constexpr int ResetEpisodePrice = 0;

void SetTimer(TimerType type, std::chrono::seconds wait);
// A timer that was reset reads `Corrupted`; only one never set reads `NotSet`.
void ResetTimer(TimerType type);
TimerState GetTimerState(TimerType type);
// The free key's countdown starts again with a change of the keys once it is no longer running. It lasts six hours,
// or in a debug build as long as a tester set in the cheat menu.
void TrySetFreeKeyTimer();
std::chrono::seconds FreeKeyTimerLength();

// Kept on this device only.
QPointF GetCharacterDefaultPos();
void SetCharacterDefaultPos(QPointF position);
// The launch from which the feedback popup may show again.
int FeedbackPopupDelay();
void SetFeedbackPopupDelay(int launchesFromNow);
// A sign-in waits for the player's choice between this device's data and the backend's.
bool IsDataPendingToFetch();
void SetIsDataPendingToFetch(bool pending);

// The appearance of the first background, or "not_found".
QString CurrentBackgroundName();
// The text of a line of the played script as it was written; nothing for a line that has none.
std::optional<QString> GetOriginalCommandSummary(int lineIndex);

}  // namespace PlayerState
