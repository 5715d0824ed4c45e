// A slot points at a line, so it is dropped when its script has gained or lost lines since the last look at it.
// Each episode's script and slot are looked at once a run. Callers go through `PlayerState::SlotExist`.
#pragma once

#include <set>

#include "novel/Service.h"

class StoriesStateService;
namespace device {
class Device;
}
namespace novel {
class ScriptManager;
class StateManager;
}  // namespace novel

class SlotValidator : public novel::Service {
    Q_OBJECT
public:
    SlotValidator(StoriesStateService& stories, novel::ScriptManager& scripts, novel::StateManager& state,
                  device::Device& device)
        : _stories(stories), _scripts(scripts), _state(state), _device(device) {}

    // A script that cannot be loaded is logged and gives false, but its slot stays.
    Task<bool> SlotExist(int storyId, int episodeId);

private:
    Task<> CheckScriptAsync(int storyId, int episodeId);

    StoriesStateService& _stories;
    novel::ScriptManager& _scripts;
    novel::StateManager& _state;
    device::Device& _device;
    // By story and episode.
    std::set<std::pair<int, int>> _checked;
};
