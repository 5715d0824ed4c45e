/*
 * Turns a story and an episode into a save slot's key and hands the work to the state manager or
 * the slot validator. Saving and loading replace negative ids first, while the quick check and the
 * deletions use ids as given. Reading progress is kept apart from the slots, in the device
 * preferences under the script's name.
 */
#include "services/player/PlayerSlots.h"

#include "device/Device.h"
#include "novel/state/StateManager.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"
#include "services/player/PlayerState.h"
#include "services/player/SlotValidator.h"

namespace PlayerState {
namespace {

novel::StateManager& State() {
    return novel::Get<novel::StateManager>();
}

}  // namespace

bool IsPlayingEpisode() {
    return IsSceneActive(SceneNames::Game);
}

Task<> SaveSlotAsync(int storyId, int episodeId) {
    return State().SaveGameAsync(std::apply(Constants::GetSaveSlotKey, ValidateIds(storyId, episodeId)));
}

Task<> LoadSlotAsync(int storyId, int episodeId) {
    // Resolved once, so that the existence check and the load concern the same slot even when the
    // ids stand for the current episode.
    const QString slot = std::apply(Constants::GetSaveSlotKey, ValidateIds(storyId, episodeId));
    return State().SlotExists(slot) ? State().LoadGameAsync(slot) : Task<>();
}

Task<bool> SlotExist(int storyId, int episodeId) {
    return novel::Get<SlotValidator>().SlotExist(storyId, episodeId);
}

bool SlotExistFast(int storyId, int episodeId) {
    // Asks only whether the slot is there; its content isn't read or compared with the script.
    return State().SlotExists(Constants::GetSaveSlotKey(storyId, episodeId));
}

Task<bool> ValidateSlot(int storyId, int episodeId) {
    return novel::Get<SlotValidator>().ValidateSlot(storyId, episodeId);
}

Task<> SetLinesCountBeforeUpdate(int storyId, int episodeId) {
    return novel::Get<SlotValidator>().SetLinesCountBeforeUpdate(storyId, episodeId);
}

int GetLinesCountBeforeUpdate(const novel::Script& script) {
    return novel::Get<SlotValidator>().GetLinesCountBeforeUpdate(script);
}

void DeleteSlot(int storyId, int episodeId) {
    // The key is built from the raw ids, so a negative id doesn't reach the current episode's
    // slot.
    if (SlotExistFast(storyId, episodeId)) State().DeleteSlot(Constants::GetSaveSlotKey(storyId, episodeId));
}

bool DeleteSlots(int storyId) {
    // The catalogue's answer for an unknown story has id 0, which the return below tests.
    const Story story = novel::Get<StoriesStateService>().Configuration().FindStory(storyId);
    for (const EpisodePtr& episode : story.episodes) DeleteSlot(storyId, episode->id);
    // Tells whether the story is known, not whether anything was deleted: a known story without
    // slots gives true.
    return story.id != 0;
}

double GetEpisodeProgress(const QString& scriptName) {
    return device::Current().preferences.GetFloat(Constants::EpisodeProgressPrefix + scriptName);
}

void SetEpisodeProgress(const QString& scriptName, double progress) {
    device::Current().preferences.SetFloat(Constants::EpisodeProgressPrefix + scriptName, progress);
}

// Removes the key instead of writing 0, so nothing stays behind for the script.
void ResetEpisodeProgress(const QString& scriptName) {
    device::Current().preferences.DeleteKey(Constants::EpisodeProgressPrefix + scriptName);
}

}  // namespace PlayerState
