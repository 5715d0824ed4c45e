/*
 * Defines the script commands that put a price on a choice and set up the look-picker, and
 * registers them under the names that scripts use. A choice first files its extra parameters with
 * ChoicesWithCost, under its text, and then runs as the engine's own choice. The other commands do
 * not touch the choices: they write view names, a position and swipe settings to shared state that
 * outlives the command.
 */
#include "services/choices/ChoiceCommands.h"

#include "novel/Engine.h"
#include "novel/commands/AddChoice.h"
#include "novel/script/CommandRegistry.h"
#include "services/choices/ChoicesWithCost.h"
#include "services/choices/CustomizationSettings.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"

using novel::CommandContext;
using novel::Parameter;

namespace {

// @choice Ask him to dance set:Dance_1 = true costType:1 costAmount:12 buyType:1 buyAmount:12
class AddChoiceWithCost : public novel::AddChoice {
public:
    Parameter<int> CostType{this, "costType"};
    Parameter<int> CostAmount{this, "costAmount"};
    Parameter<int> BuyType{this, "buyType"};
    Parameter<int> BuyAmount{this, "buyAmount"};
    Parameter<bool> Marked{this, "marked"};
    Parameter<QString> StatAlias{this, "statAlias"};
    Parameter<QString> AffectedStats{this, "affectedStats"};
    Parameter<QString> AffectedStatsValues{this, "affectedStatsValues"};
    Parameter<QString> AffectedStatsText{this, "affectedStatsText", novel::Localizable};
    Parameter<bool> TrailerChoice{this, "trailerChoice"};
    Parameter<bool> Selected{this, "selected"};
    Parameter<bool> Pressed{this, "pressed"};
    Parameter<double> SelectedDelay{this, "selectedDelay"};
    Parameter<double> SelectedDuration{this, "selectedDuration"};
    Parameter<int> ScrollForward{this, "ScrollForward"};

    Task<> ExecuteAsync(CommandContext context) override {
        // The text is the key under which the record is kept and later found, so choices without
        // one would all share a single record.
        if (!ChoiceSummary.HasValue()) throw Error("A choice needs a text");
        // The record goes in before the engine adds the choice, so that it can be found by the
        // time the choice exists. A resumed command leaves the record as it is; writing it again
        // would bring back the script's price after CapPrice had lowered it.
        if (!context.resumed) novel::Get<ChoicesWithCost>().AddChoiceData(Record());
        co_await AddChoice::ExecuteAsync(context);
    }

private:
    // The initialisers must follow the order in which AddChoiceData declares its fields, as C++
    // demands, so a new field belongs at the same place in both.
    AddChoiceData Record() const {
        return {
            .CostAmount = CostAmount.Get(),
            .CostType = CurrencyType(CostType.Get()),
            .BuyType = CurrencyType(BuyType.Get()),
            .BuyAmount = BuyAmount.Get(),
            .ChoiceSummary = ChoiceSummary.Get(),
            .Marked = Marked.Get(),
            .statAlias = StatAlias.Get(),
            .AffectedStats = AffectedStats.Get(),
            .AffectedStatsValues = AffectedStatsValues.Get(),
            .AffectedStatsText = AffectedStatsText.Get(),
            .TrailerChoice = TrailerChoice.Get(),
            .Selected = Selected.Get(),
            .Pressed = Pressed.Get(),
            .SelectedDelay = SelectedDelay.Get(),
            .SelectedDuration = SelectedDuration.Get(),
            .ScrollForward = ScrollForward.Get(),
        };
    }
};

// @navigationViews views:skin,hair active:skin
class NavigationViews : public novel::Command {
public:
    Parameter<QString> Views{this, "views"};
    Parameter<QString> Active{this, "active"};

    Task<> ExecuteAsync(CommandContext) override {
        using namespace CustomizationSettings;
        // Each value is written only when the line gives it. `active:hair` alone therefore
        // switches the active view and leaves the list of views as it was.
        if (!Views.Get().isEmpty()) GlobalValues::WriteText(NavigationViewsKey, Views.Get());
        if (!Active.Get().isEmpty()) GlobalValues::WriteText(NavigationActiveViewKey, Active.Get());
        co_return;
    }
};

// @characterDefaultPos pos:50,0
class CharacterDefaultPos : public novel::Command {
public:
    Parameter<novel::NumberList> Position{this, "pos"};

    Task<> ExecuteAsync(CommandContext) override {
        const novel::NumberList position = Position.Get();
        // An entry of the list can be empty, so the size and both entries are checked before they
        // are dereferenced. Numbers after the second are ignored.
        if (position.size() < 2 || !position[0] || !position[1]) throw Error("'pos' needs both x and y");
        PlayerState::SetCharacterDefaultPos({*position[0], *position[1]});
        co_return;
    }
};

// @customizationConfig swipeDuration:0.25 leftOffset:20 rightOffset:80
class CustomizationConfig : public novel::Command {
public:
    Parameter<double> Duration{this, "swipeDuration"};
    Parameter<double> Left{this, "leftOffset"};
    Parameter<double> Right{this, "rightOffset"};
    Parameter<bool> Reset{this, "reset"};

    Task<> ExecuteAsync(CommandContext) override {
        using namespace CustomizationSettings;
        // A reset puts all three settings back to their defaults and ends the command, so other
        // parameters on the same line have no effect.
        if (Reset.Get()) {
            for (const Number& setting : {SwipeDuration, LeftOffset, RightOffset}) setting.Write(setting.byDefault);
            co_return;
        }
        // The duration and the offsets treat a missing parameter differently: the duration returns
        // to its default, while an offset keeps its last value. After `leftOffset:20` alone, the
        // left offset is 20, the right one is unchanged and the duration is the default.
        SwipeDuration.Write(Duration.Or(SwipeDuration.byDefault));
        if (Left.HasValue()) LeftOffset.Write(Left.Get());
        if (Right.HasValue()) RightOffset.Write(Right.Get());
    }
};

}  // namespace

// Called by the constructor of ChoicesWithCost, the service that the `choice` command looks up
// when it runs.
void AddChoiceCommands(novel::CommandRegistry& commands) {
    commands.Add<AddChoiceWithCost>("choice", "AddChoiceWithCost");
    commands.Add<NavigationViews>("navigationViews", "NavigationViews");
    commands.Add<CharacterDefaultPos>("characterDefaultPos", "CharacterDefaultPos");
    commands.Add<CustomizationConfig>("customizationConfig", "CustomizationConfig");
}
