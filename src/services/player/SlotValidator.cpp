#include "services/player/SlotValidator.h"

#include "device/Device.h"
#include "novel/script/ScriptManager.h"
#include "novel/state/StateManager.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/Constants.h"
#include "services/player/PlayerSlots.h"

namespace {

// An episode that is only announced has no script, and so nothing to check.
QString ScriptOf(const StoriesStateService& stories, int storyId, int episodeId) {
    const EpisodePtr episode = stories.Configuration().FindStory(storyId).FindEpisode(episodeId);
    if (!episode) Log::Warning(Format("Episode doesn't exist for Book_{0}_Part_{1} slot", storyId, episodeId));
    return episode ? episode->scriptName : QString();
}

}  // namespace

Task<bool> SlotValidator::SlotExist(int storyId, int episodeId) {
    try {
        co_return co_await CheckSlotAsync(storyId, episodeId);
    } catch (const std::exception& error) {
        Log::Warning(Format("{0} could not be checked: {1}", Constants::GetSaveSlotKey(storyId, episodeId), error));
        _validatedSlots.erase({storyId, episodeId});
        _updatedLinesCount.erase({storyId, episodeId});
        co_return false;
    }
}

// The count is recorded also when there is no slot yet, so that the first one has something to be compared with.
Task<bool> SlotValidator::CheckSlotAsync(int storyId, int episodeId) {
    if (PlayerState::SlotExistFast(storyId, episodeId) && co_await ValidateSlot(storyId, episodeId)) co_return true;
    co_await SetLinesCountBeforeUpdate(storyId, episodeId);
    co_return false;
}

Task<bool> SlotValidator::ValidateSlot(int storyId, int episodeId) {
    if (!_validatedSlots.emplace(storyId, episodeId).second) co_return true;
    const QString scriptName = ScriptOf(_stories, storyId, episodeId);
    if (scriptName.isEmpty()) co_return true;

    // Read through once, so that a damaged slot is set aside now and the episode offered from its top, rather than
    // failing to resume.
    const QString slot = Constants::GetSaveSlotKey(storyId, episodeId);
    if (_state.SlotExists(slot) && !_state.SlotReadable(slot)) co_return false;
    const novel::ScriptPtr script = co_await _scripts.LoadScriptAsync(scriptName);
    const int recorded = GetLinesCountBeforeUpdate(*script);
    const bool changed = recorded != 0 && recorded != script->LineCount();
    _scripts.UnloadScript(scriptName);
    if (changed) {
        Log::Warning("Script with name " + script->Name() + " was changed. Deleting save slot...");
        PlayerState::DeleteSlot(storyId, episodeId);
    }
    co_return !changed;
}

Task<> SlotValidator::SetLinesCountBeforeUpdate(int storyId, int episodeId) {
    if (!_updatedLinesCount.emplace(storyId, episodeId).second) co_return;
    const QString scriptName = ScriptOf(_stories, storyId, episodeId);
    if (scriptName.isEmpty()) co_return;

    const novel::ScriptPtr script = co_await _scripts.LoadScriptAsync(scriptName);
    _device.preferences.SetInt(Constants::ScriptLinesCountPrefix + script->Name(), script->LineCount());
    _scripts.UnloadScript(scriptName);
}

int SlotValidator::GetLinesCountBeforeUpdate(const novel::Script& script) {
    const QString key = Constants::ScriptLinesCountPrefix + script.Name();
    const int recorded = _device.preferences.GetInt(key);
    _device.preferences.SetInt(key, script.LineCount());
    return recorded;
}
