/*
 * Joins the page turning of the look-picker to a sliding character, a row of step names and a
 * confetti effect. When the panel turns visible, the steps are read afresh from global text values
 * and the movement is given a character to move. A confirmed choice spawns the effect through a
 * generated script line, and a timer sends the line that removes it.
 */
#include "screens/choices/looks/CustomizationChoiceHandler.h"

#include "core/Log.h"
#include "services/choices/CustomizationSettings.h"
#include "services/player/GlobalValues.h"

namespace {

constexpr double kConfettiSeconds = 2;

}  // namespace

CustomizationChoiceHandler::CustomizationChoiceHandler(const QString& id, const novel::ChoiceHandlerMetadata& metadata,
                                                       Wallet& wallet, ChoicesWithCost& records,
                                                       DailyTasksService& dailyTasks, ICustomSaves& saves,
                                                       const novel::Navigator& navigator, novel::StateManager& state,
                                                       NovelsStatsService& settings, novel::ScriptPlayer& player)
    : ChoiceHandlerList(id, metadata, wallet, records, dailyTasks, saves, navigator, state, settings),
      _player(player),
      _stepsWithIcon(metadata.Data.value("Steps").split(',')),
      _movement(new RelativeCharacterMovement(*this, player)) {
    // The slot takes no arguments, so the `paid` flag is dropped and free looks are celebrated
    // like paid ones.
    connect(this, &ChoiceHandlerList::OnChoiceConfirmed, this, &CustomizationChoiceHandler::SpawnConfetti);
}

void CustomizationChoiceHandler::HandleVisibilityChanged(bool visible) {
    if (!visible) return;
    ReadSteps();
    _movement->Enable();
}

void CustomizationChoiceHandler::ReadSteps() {
    using namespace CustomizationSettings;
    _steps.clear();
    // With icons for `a,b`, a stored text of `a,,c` leaves just `a`: the split drops the empty
    // part, and `c` is logged and left out.
    for (const QString& step : GlobalValues::ReadText(NavigationViewsKey).split(',', Qt::SkipEmptyParts)) {
        if (_stepsWithIcon.contains(step)) {
            _steps.append(step);
        } else {
            Log::Warning(Format("The customisation step '{0}' has no icon", step));
        }
    }
    // Taken as stored, even if the loop above has left that step out.
    _activeStep = GlobalValues::ReadText(NavigationActiveViewKey);
    emit stepsChanged();
}

void CustomizationChoiceHandler::SpawnConfetti() {
    PlayGeneratedLine(_player, *this, "@spawn CustomizationCompletedChoiceEffect pos:50,50,51");
    _despawn.Once(kConfettiSeconds,
                  [this] { PlayGeneratedLine(_player, *this, "@despawn CustomizationCompletedChoiceEffect"); });
}
