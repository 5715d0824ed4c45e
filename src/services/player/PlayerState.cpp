/*
 * Reads and writes the core player values in two stores: global variables, which travel with the
 * save, and device preferences, which stay on this device. Balances are read straight from their
 * variables but set through the `Wallet`, and the total of episode unlocks is written to both
 * stores. Timers are kept as the moment they end and judged against the validated clock whenever
 * their state is asked for. The story and episode set as current here are what `ValidateIds` puts
 * in place of negative ids throughout the facade.
 */
#include "services/player/PlayerState.h"

#include "device/Device.h"
#include "novel/Engine.h"
#include "novel/actors/stage/BackgroundManager.h"
#include "novel/script/ScriptPlayer.h"
#include "services/foundation/CheatOverrides.h"
#include "services/foundation/Constants.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/GlobalValues.h"
#include "services/player/Wallet.h"

using namespace GlobalValues;

namespace PlayerState {
namespace {

// The stored JSON form of the position; the member names are the keys in text already saved on
// devices.
struct CharDefaultPos {
    double x = 0;
    double y = 0;
    JSON_MEMBERS(x, y)
};

device::Preferences& Preferences() {
    return device::Current().preferences;
}

// The cloud save compares these mirrors with a downloaded save. One that was never written means a fresh install.
void WriteMirrored(const QString& name, int value) {
    WriteInt(name, value);
    Preferences().SetInt(name, value);
}

}  // namespace

PlayerSession& Session() {
    return novel::Get<PlayerSession>();
}

std::pair<int, int> ValidateIds(int storyId, int episodeId) {
    // Each id is judged by itself, and 0 counts as a real id. With story 5 current, (-1, 2)
    // becomes (5, 2).
    return {storyId < 0 ? CurrentLoadedBook() : storyId, episodeId < 0 ? CurrentLoadedBookPart() : episodeId};
}

int CurrentLoadedBook() {
    return ReadInt(Constants::CurrentLoadedBookAlias);
}

void SetCurrentLoadedBook(int storyId) {
    WriteInt(Constants::CurrentLoadedBookAlias, storyId);
}

int CurrentLoadedBookPart() {
    return ReadInt(Constants::CurrentLoadedBookPartAlias);
}

void SetCurrentLoadedBookPart(int episodeId) {
    WriteInt(Constants::CurrentLoadedBookPartAlias, episodeId);
}

int KeysCount() {
    return ReadInt(Constants::KeysAlias);
}

void SetKeysCount(int keys) {
    // Only the setter goes through the `Wallet`; `KeysCount` reads the variable directly.
    novel::Get<Wallet>().SetBalance(CurrencyType::Keys, keys);
}

int DiamondsCount() {
    return ReadInt(Constants::DiamondsAlias);
}

void SetDiamondsCount(int diamonds) {
    novel::Get<Wallet>().SetBalance(CurrencyType::Diamonds, diamonds);
}

int TotalEpisodesCount() {
    return ReadInt(Constants::TotalEpisodesCountKey);
}

void SetTotalEpisodesCount(int count) {
    // The plain `WriteInt` would leave the device's mirror behind, and the cloud save compares by
    // that mirror.
    WriteMirrored(Constants::TotalEpisodesCountKey, count);
}

int DiamondsAdsAvailableToWatch() {
    return ReadInt(Constants::DiamondsAdsAvailableToWatchAlias);
}

void SetDiamondsAdsAvailableToWatch(int count) {
    WriteInt(Constants::DiamondsAdsAvailableToWatchAlias, count);
}

int KeysAdsAvailableToWatch() {
    return ReadInt(Constants::KeysAdsAvailableToWatchAlias);
}

void SetKeysAdsAvailableToWatch(int count) {
    WriteInt(Constants::KeysAdsAvailableToWatchAlias, count);
}

int OpenStoryPrice() {
    return ReadInt(Constants::OpenChapterPrice);
}

void SetTimer(TimerType type, std::chrono::seconds wait) {
    const QString key = TimerExtensions::GetTimerKey(type);
    // The end is stored, not the length, so the countdown goes on while the game is closed. Six
    // hours set at 12:00 are stored as 18:00.
    const QDateTime end = ValidDateTime::NowCached().addSecs(wait.count());
    Log::Info(Format("Set Timer End: {0}, in key {1}", end, key));
    WriteDate(key, end);
}

void ResetTimer(TimerType type) {
    WriteText(TimerExtensions::GetTimerKey(type), "");
}

// Tells a missing value from one that doesn't parse as a date, and only then compares times. The
// end itself counts as finished: a timer that ends at 18:00 is in progress at 17:59 and finished
// at 18:00.
TimerState GetTimerState(TimerType type) {
    const auto text = FindText(TimerExtensions::GetTimerKey(type));
    if (!text) return TimerState::NotSet;
    const auto end = ParseDate(*text);
    if (!end) return TimerState::Corrupted;
    return ValidDateTime::NowCached() >= *end ? TimerState::Finished : TimerState::InProgress;
}

void TrySetFreeKeyTimer() {
    // A running countdown is left alone, so further changes of the keys don't push its end back.
    // Any other state starts a full new one, a corrupted timer included.
    if (GetTimerState(TimerType::FreeKey) != TimerState::InProgress) SetTimer(TimerType::FreeKey, FreeKeyTimerLength());
}

std::chrono::seconds FreeKeyTimerLength() {
    using namespace std::chrono_literals;
    // The tester's value is looked up in a debug build only; otherwise the length is fixed.
    if (!device::Current().debugBuild) return 6h;
    return std::chrono::seconds(CheatOverrides(Preferences()).FreeKeyTimer());
}

QPointF GetCharacterDefaultPos() {
    const QString text = Preferences().GetString(Constants::CharacterDefaultPosKey);
    try {
        if (!text.isEmpty()) {
            const auto stored = FromJsonText<CharDefaultPos>(text.toUtf8(), Constants::CharacterDefaultPosKey);
            return {stored.x, stored.y};
        }
    } catch (const JsonError& error) {
        Log::Warning(error.Message());
    }
    // Reached both when nothing is stored and when the stored text is damaged, so the caller
    // always gets a position.
    return {50, 0};
}

void SetCharacterDefaultPos(QPointF position) {
    Preferences().SetString(Constants::CharacterDefaultPosKey, ToJsonText(CharDefaultPos{position.x(), position.y()}));
}

int FeedbackPopupDelay() {
    // Until a delay is set, the present launch itself is the answer, so the popup isn't held back.
    return Preferences().GetInt(Constants::FeedbackPopupDelayKey, Preferences().GetInt(Constants::LaunchesCount));
}

void SetFeedbackPopupDelay(int launchesFromNow) {
    // Stored as an absolute launch number: a delay of 3 set at launch 12 gives 15, which needs no
    // counting down at later launches.
    const int launch = Preferences().GetInt(Constants::LaunchesCount) + launchesFromNow;
    Preferences().SetInt(Constants::FeedbackPopupDelayKey, launch);
}

bool IsDataPendingToFetch() {
    return Preferences().GetInt(Constants::IsDataPendingToFetchKey) == 1;
}

void SetIsDataPendingToFetch(bool pending) {
    Preferences().SetInt(Constants::IsDataPendingToFetchKey, pending ? 1 : 0);
}

QString CurrentBackgroundName() {
    const auto& backgrounds = novel::Get<novel::BackgroundManager>().Actors();
    // `front()` on an empty list is undefined, hence the check before it. No background and a
    // background without an appearance both end as "not_found".
    const QString name = backgrounds.empty() ? QString() : backgrounds.front()->Appearance();
    return name.isEmpty() ? "not_found" : name;
}

std::optional<QString> GetOriginalCommandSummary(int lineIndex) {
    const auto& script = novel::Get<novel::ScriptPlayer>().Playlist();
    // Line numbers of 0 and below give nothing, as does a player with no script loaded; the script
    // is tested before it is used.
    return script && lineIndex > 0 ? script->RawText(lineIndex) : std::nullopt;
}

}  // namespace PlayerState
