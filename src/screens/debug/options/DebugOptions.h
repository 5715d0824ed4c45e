// The debug console's option container. It declares every option once, when the application starts, and announces
// each value that it changes itself; the console reads an option whenever it draws it.
//
// The story sections fill their lists through the refreshes, which `DebugOptionsHelper` calls as the panel opens.
// Until the engine is initialised every option does nothing and reads as empty, since what the options work on does
// not exist yet.
#pragma once

#include "core/Flow.h"
#include "core/Task.h"
#include "novel/Later.h"
#include "screens/debug/options/ChoiceOptions.h"
#include "screens/debug/options/EpisodeOptions.h"
#include "screens/debug/options/RelationOptions.h"
#include "screens/debug/options/StatOptions.h"

class PlayerProfileService;
class Wallet;
namespace novel {
class StateManager;
}

class DebugOptions : public QObject {
    Q_OBJECT
public:
    // The categories of the panel.
    static constexpr auto NewCheatMenu = "New Cheat Menu";
    static constexpr auto ChoicesSettings = "Choice variables";
    static constexpr auto EpisodesSettings = "Episodes Settings";
    static constexpr auto Experience = "Experience";
    static constexpr auto StatIncreaseTest = "Stat Increase Test Stat1";
    static constexpr auto StatIncreaseTest2 = "Stat Increase Test Stat2";
    static constexpr auto RelationSetting = "Relationships";
    static constexpr auto EpisodeRestart = "Restart Episode";
    static constexpr auto RewardSetting = "Soft and Hard currencies";

    DebugOptions(novel::Engine& engine, ui::DebugConsole& console, device::Preferences& preferences,
                 novel::Later<StoriesStateService> stories, novel::Later<novel::VariableManager> variables,
                 novel::Later<novel::ScriptManager> scripts, novel::Later<novel::ScriptPlayer> player,
                 novel::Later<novel::StateManager> state, novel::Later<novel::Navigator> navigator,
                 novel::Later<PlayerProfileService> profile, novel::Later<Wallet> wallet);
    ~DebugOptions() override;

    // Each prepares its section once the engine is initialised.
    bool InitChoices();
    bool InitRelations();
    bool InitPartEpisodes();

private:
    std::vector<ui::DebugOption> Declare();
    void DeclareExperience(std::vector<ui::DebugOption>& options);
    void DeclareBalances(std::vector<ui::DebugOption>& options);
    // The cheat menu, instead of the panel.
    void Open();
    // Nothing happens while no script has been played since the last reset.
    Task<> RestartEpisodeAsync();

    novel::Engine& _engine;
    ui::DebugConsole& _console;
    novel::Later<novel::ScriptPlayer> _player;
    novel::Later<novel::StateManager> _state;
    novel::Later<novel::Navigator> _navigator;
    novel::Later<PlayerProfileService> _profile;
    novel::Later<Wallet> _wallet;
    ChoiceOptions _choices;
    EpisodeOptions _episodes;
    StatOptions _stats;
    RelationOptions _relations;
    Flow _restart;
};
