/*
 * Reads and writes the testers' settings straight in the device preferences and keeps no copy, so
 * each call sees what was last stored. Switches are stored as 1 or 0, choices as plain numbers.
 */
#include "services/foundation/CheatOverrides.h"

#include "core/Text.h"
#include "device/Device.h"

CheatOverrides CheatOverrides::Current() {
    return CheatOverrides(device::Current().preferences);
}

std::optional<int> CheatOverrides::TestIndex(int chosen, qsizetype count) const {
    // With count 12, a chosen 11 passes, while 12 and the -1 of an unset choice give nothing.
    if (!TestInsightsEnabled() || chosen < 0 || chosen >= count) return std::nullopt;
    return chosen;
}

int CheatOverrides::GetRecommendedNovel(int slot) const {
    // The slot becomes part of the key: slot 2 is stored under "CheatMenu/RecommendedNovel2".
    return _preferences.GetInt(Format(RecommendedNovelKey, slot), kDefaultRecommendedNovel);
}

void CheatOverrides::SelectRecommendedNovel(int slot, int storyId) {
    _preferences.SetInt(Format(RecommendedNovelKey, slot), storyId);
}

bool CheatOverrides::IsOn(const char* key, bool fallback) const {
    return _preferences.GetInt(key, fallback ? 1 : 0) == 1;
}

void CheatOverrides::SetOn(const char* key, bool on) {
    _preferences.SetInt(key, on ? 1 : 0);
}

bool CheatOverrides::ResumeLastSessionEnabled() const {
    // Unlike in IsOn, any number but 0 counts as on, and so does a missing entry.
    return _preferences.GetInt(ResumeLastSessionEnabledKey, 1) != 0;
}

int CheatOverrides::FreeKeyTimer() const {
    return _preferences.GetInt(FreeKeyTimerKey, kDefaultFreeKeyTimer);
}

void CheatOverrides::SetFreeKeyTimer(int seconds) {
    _preferences.SetInt(FreeKeyTimerKey, seconds);
}

int CheatOverrides::Index(const char* key) const {
    return _preferences.GetInt(key, -1);
}

void CheatOverrides::SetIndex(const char* key, int index) {
    _preferences.SetInt(key, index);
}
