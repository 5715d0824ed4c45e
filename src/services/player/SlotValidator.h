// A slot points at a line, so it is dropped when its script has gained or lost lines since the last look at it.
// Each episode's slot is validated, and its script's line count recorded, once a run. Callers go through
// `PlayerState::SlotExist` and its neighbours in PlayerSlots.h, which say what each step answers.
#pragma once

#include <set>

#include "novel/Service.h"

class StoriesStateService;
namespace device {
class Device;
}
namespace novel {
class Script;
class ScriptManager;
class StateManager;
}  // namespace novel

class SlotValidator : public novel::Service {
    Q_OBJECT
public:
    SlotValidator(StoriesStateService& stories, novel::ScriptManager& scripts, novel::StateManager& state,
                  device::Device& device)
        : _stories(stories), _scripts(scripts), _state(state), _device(device) {}

    // A script that cannot be loaded is logged and gives false, but its slot stays, and is looked at again next time.
    Task<bool> SlotExist(int storyId, int episodeId);
    // Also false for a slot that could not be read, and so was set aside.
    Task<bool> ValidateSlot(int storyId, int episodeId);
    Task<> SetLinesCountBeforeUpdate(int storyId, int episodeId);
    int GetLinesCountBeforeUpdate(const novel::Script& script);

private:
    using Episode = std::pair<int, int>;

    Task<bool> CheckSlotAsync(int storyId, int episodeId);

    StoriesStateService& _stories;
    novel::ScriptManager& _scripts;
    novel::StateManager& _state;
    device::Device& _device;
    // By story and episode, so that story 1 episode 23 is not taken for story 12 episode 3.
    std::set<Episode> _validatedSlots;
    std::set<Episode> _updatedLinesCount;
};
