/*
 * Gathers the debug console's options from its sections and from its own actions, and keeps them
 * registered for as long as this object lives. Declare collects them all and then wraps their
 * callbacks in one pass, so the sections can use their services without checking whether the
 * engine is initialised. The Init methods leave a section's setup to the engine's WhenInitialized,
 * and the remaining methods carry out the actions declared here.
 */
#include "screens/debug/options/DebugOptions.h"

#include "novel/Engine.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/StateManager.h"
#include "novel/uis/ContinueInputUI.h"
#include "novel/uis/Navigator.h"
#include "screens/debug/cheat/CheatMenuUI.h"
#include "screens/debug/options/OptionRows.h"
#include "services/player/PlayerLinks.h"
#include "services/player/PlayerState.h"
#include "services/player/Wallet.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

// The console's calls do nothing, and its reads give an empty value, until the engine is initialised.
void GuardUntilInitialized(const novel::Engine& engine, ui::DebugOption& option) {
    // Asks the engine at each call, so the same wrapper starts to let calls through once the
    // engine is initialised. It holds a reference, so the options must not outlive the engine.
    const auto ready = [&engine] { return engine.Initialized(); };
    if (option.run) {
        // The capture moves the old callback into the new one before the assignment replaces it,
        // so the wrapper calls the original and not itself. An option without a callback stays
        // without one.
        option.run = [ready, run = std::move(option.run)] {
            if (ready()) run();
        };
    }
    if (option.read) {
        // The empty value matches the option's kind: a text row reads as an empty string, a
        // balance row as 0.
        const QVariant empty = option.kind == ui::DebugOption::Kind::Text ? QVariant(QString()) : QVariant(0);
        option.read = [ready, empty, read = std::move(option.read)] { return ready() ? read() : empty; };
    }
    if (option.write) {
        option.write = [ready, write = std::move(option.write)](const QVariant& value) {
            if (ready()) write(value);
        };
    }
}

// Through the wallet, as a grant or a charge, so that the headers and the analytics hear of it as of any other.
void SetBalance(Wallet& wallet, CurrencyType currency, int amount) {
    // The wallet takes changes, not totals. From a balance of 30, an amount of 50 grants 20, an
    // amount of 10 charges 20, and an amount of 30 does nothing.
    const int change = amount - wallet.Balance(currency);
    if (change > 0) wallet.Grant(currency, change, GrantReason::DebugConsole);
    // A balance always covers a price below itself.
    if (change < 0) (void)wallet.TryPay({currency, -change});
}

}  // namespace

// _player and _navigator are copied, not moved, because the sections take the same arguments; a
// move would leave them with moved-from ones.
DebugOptions::DebugOptions(novel::Engine& engine, ui::DebugConsole& console, device::Preferences& preferences,
                           novel::Later<StoriesStateService> stories, novel::Later<novel::VariableManager> variables,
                           novel::Later<novel::ScriptManager> scripts, novel::Later<novel::ScriptPlayer> player,
                           novel::Later<novel::StateManager> state, novel::Later<novel::Navigator> navigator,
                           novel::Later<PlayerProfileService> profile, novel::Later<Wallet> wallet)
    : _engine(engine),
      _console(console),
      _player(player),
      _state(std::move(state)),
      _navigator(navigator),
      _profile(std::move(profile)),
      _wallet(std::move(wallet)),
      _choices(engine, console, stories, variables, scripts, player),
      _episodes(engine, console, stories),
      _stats(console, preferences, variables, navigator),
      _relations(engine, console, stories, variables, scripts, player) {
    // Done in the body, when the sections are already constructed, because Declare calls into
    // them.
    _console.SetOptions(Declare());
}

// The console outlives the engine, and with it these options.
DebugOptions::~DebugOptions() {
    // The callbacks capture this object, so none may stay registered after it.
    _console.SetOptions({});
}

// Returns true without waiting to learn whether the setup has run; the same goes for the two
// methods below.
bool DebugOptions::InitChoices() {
    _engine.WhenInitialized(this, [this] { _choices.Init(); });
    return true;
}

bool DebugOptions::InitRelations() {
    _engine.WhenInitialized(this, [this] { _relations.Init(); });
    return true;
}

bool DebugOptions::InitPartEpisodes() {
    _engine.WhenInitialized(this, [this] { _episodes.InitEpisodes(); });
    return true;
}

std::vector<ui::DebugOption> DebugOptions::Declare() {
    std::vector<ui::DebugOption> options{OptionRows::Action(NewCheatMenu, 55, "Open", "Open", [this] { Open(); })};
    _choices.Declare(options);
    _episodes.Declare(options);
    DeclareExperience(options);
    _stats.Declare(options);
    _relations.Declare(options);
    options.push_back(
        OptionRows::Action(EpisodeRestart, 10, "RestartEpisode", "Restart Episode", [this] { RestartEpisodeAsync(); }));
    DeclareBalances(options);
    // Comes after the last option is added, since one added later would reach the console without
    // the check.
    for (ui::DebugOption& option : options) GuardUntilInitialized(_engine, option);
    return options;
}

void DebugOptions::DeclareExperience(std::vector<ui::DebugOption>& options) {
    using namespace OptionRows;
    // Each callback copies its amount, so "Add10Exp" still adds 10 after the loop has moved on.
    for (const int experience : {1, 10, 100, 1000, 10000}) {
        options.push_back(Action(Experience, {}, Format("Add{0}Exp", experience), Format("Add {0} exp", experience),
                                 [this, experience] { _profile->ProcessExperience(experience); }));
    }
    // Writes level and total experience outright, while the buttons above add through the
    // profile's ProcessExperience. The two are stored by separate calls, so a preset has to name
    // both.
    const auto setLevel = [](int level, int experience) {
        return [level, experience] {
            PlayerState::SetPlayerLevel(level);
            PlayerState::SetPlayerTotalExp(experience);
        };
    };
    options.push_back(Action(Experience, {}, "SetLevel99", "Set Level 99", setLevel(99, 107000)));
    options.push_back(Action(Experience, {}, "ResetLvlAndExp", "Reset lvl and exp", setLevel(1, 0)));
}

void DebugOptions::DeclareBalances(std::vector<ui::DebugOption>& options) {
    // Both callbacks copy the currency, because the loop's binding is gone by the time the console
    // calls them.
    for (const auto& [name, label, currency] : {std::tuple{"ConfigureKeys", "Keys", CurrencyType::Keys},
                                                {"ConfigureDiamonds", "Diamonds", CurrencyType::Diamonds}}) {
        options.push_back(OptionRows::Integer(
            RewardSetting, {}, name, label, [this, currency] { return _wallet->Balance(currency); },
            [this, currency](int amount) { SetBalance(*_wallet, currency, amount); }, 0));
    }
}

void DebugOptions::Open() {
    _navigator->Show<CheatMenuUI>();
    _console.HidePanel();
}

Task<> DebugOptions::RestartEpisodeAsync() {
    // Read before the reset, because its name is needed afterwards, when the player may hold
    // another playlist or none.
    const novel::ScriptPtr script = _player->Playlist();
    // A second press while the first restarts would play the script twice.
    const auto restarting = _restart.TryEnter();
    // The entry is a local of the coroutine, so it is held across both awaits and given up however
    // the restart ends. Without a script it is given up at once.
    if (!script || !restarting) co_return;
    // Awaited to its end before the script starts, so that the reset cannot clear what the new run
    // has already set.
    co_await _state->ResetStateAsync();
    co_await _player->PreloadAndPlayAsync(script->Name());
    // The reset hid the reading UIs, as it does before every start of an episode.
    _navigator->Show<novel::ContinueInputUI>();
    _navigator->Show<IStoryHeader>();
}
