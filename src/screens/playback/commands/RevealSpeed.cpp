/*
 * Holds a speed multiplier from the command that sets it until the next print has used it. The
 * value lives in the service, which saves and loads it with the story.
 */
#include "screens/playback/commands/RevealSpeed.h"

#include "novel/Engine.h"

namespace {

const QString kRecord = "ChangeNextRevealSpeedService.GameState";

struct GameState {
    double Modifier = 1;
    JSON_MEMBERS(Modifier)
};

double& PendingModifier() {
    return novel::Get<ChangeNextRevealSpeedService>().NextRevealSpeedMofifier;
}

}  // namespace

void ChangeNextRevealSpeedService::SaveServiceState(novel::StateMap& state) const {
    state.Set(kRecord, GameState{NextRevealSpeedMofifier});
}

Task<> ChangeNextRevealSpeedService::LoadServiceStateAsync(novel::StateMap state) {
    // A state without this record gives 1, not the multiplier that was pending before the load.
    NextRevealSpeedMofifier = state.Get<GameState>(kRecord).value_or(GameState()).Modifier;
    return {};
}

Task<> ChangeNextRevealSpeedCommand::ExecuteAsync(novel::CommandContext) {
    PendingModifier() = SpeedModifier.Get();
    co_return;
}

Task<> MyCustomPrintCommand::ExecuteAsync(novel::CommandContext context) {
    co_await PrintText::ExecuteAsync(context);
    // Must follow the await, since RevealSpeed reads the multiplier for the print itself.
    PendingModifier() = 1;
}

double MyCustomPrintCommand::RevealSpeed() const {
    return PrintText::RevealSpeed() * PendingModifier();
}
