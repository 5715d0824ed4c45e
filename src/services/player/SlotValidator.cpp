#include "services/player/SlotValidator.h"

#include "device/Device.h"
#include "novel/script/ScriptManager.h"
#include "novel/state/StateManager.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerSlots.h"

Task<bool> SlotValidator::SlotExist(int storyId, int episodeId) {
    if (_checked.emplace(storyId, episodeId).second) {
        try {
            co_await CheckScriptAsync(storyId, episodeId);
        } catch (const std::exception& error) {
            Log::Warning(Format("{0} could not be checked: {1}", Constants::GetSaveSlotKey(storyId, episodeId), error));
            _checked.erase({storyId, episodeId});
            co_return false;
        }
    }
    co_return PlayerState::SlotExistFast(storyId, episodeId);
}

// The count is recorded also when there is no slot yet, so that the first one has something to be compared with.
Task<> SlotValidator::CheckScriptAsync(int storyId, int episodeId) {
    const EpisodePtr episode = _stories.Configuration().FindStory(storyId).FindEpisode(episodeId);
    if (!episode) {
        Log::Warning(Format("Episode doesn't exist for Book_{0}_Part_{1} slot", storyId, episodeId));
        co_return;
    }
    // An episode that is only announced.
    if (episode->scriptName.isEmpty()) co_return;

    // Read through once, so that a damaged slot is set aside now and the episode offered from its top, rather than
    // failing to resume.
    const bool hadSlot = _state.SlotReadable(Constants::GetSaveSlotKey(storyId, episodeId));
    const int present = (co_await _scripts.LoadScriptAsync(episode->scriptName))->LineCount();
    _scripts.UnloadScript(episode->scriptName);

    const QString key = Constants::ScriptLinesCountPrefix + episode->scriptName;
    const int recorded = _device.preferences.GetInt(key);
    if (hadSlot && recorded != 0 && recorded != present) {
        Log::Warning("Script with name " + episode->scriptName + " was changed. Deleting save slot...");
        PlayerState::DeleteSlot(storyId, episodeId);
    }
    _device.preferences.SetInt(key, present);
}
