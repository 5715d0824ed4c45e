/*
 * Adds the game's own functions to the engine's expressions. AddTo registers each one under its
 * script name with the number of arguments it takes, and the bodies look up the managers afresh on
 * every call, so nothing is kept between calls. The card functions share two helpers that find the
 * actor by its id and then call the member function they were given.
 */
#include "screens/playback/commands/CustomFunctions.h"

#include <QLocale>

#include "novel/Engine.h"
#include "novel/actors/stage/CharacterManager.h"
#include "novel/script/ExpressionFunctions.h"
#include "novel/state/VariableManager.h"
#include "screens/playback/cards/FlipCard.h"
#include "services/analytics/TimersEvent.h"

namespace {

using novel::Value;
using Arguments = novel::ExpressionFunctions::Arguments;

Value SetVariables(Arguments arguments) {
    auto& variables = novel::Get<novel::VariableManager>();
    // Arguments are read as pairs of name and value, and a last name without a value is ignored:
    // five arguments set two variables. Comparing name + 1 keeps the unsigned arithmetic from
    // wrapping when there are no arguments.
    for (size_t name = 0; name + 1 < arguments.size(); name += 2) {
        variables.SetVariableValue(arguments[name].ToText(), arguments[name + 1].ToText());
    }
    return "";
}

Value ChangeCard(Arguments arguments, void (FlipCard::*change)(const QString&)) {
    const QString id = arguments[0].ToText();
    novel::CharacterActor* actor = novel::Get<novel::CharacterManager>().FindActor(id);
    if (!actor) {
        Log::Error(Format("Failed to set zodiac description for `{0}` character: no actor found.", id));
        return "cant change";
    }
    if (auto* card = qobject_cast<FlipCard*>(actor)) (card->*change)(arguments[1].ToText());
    return "changed";
}

// The result tells the script whether a flip card was found. qobject_cast passes null through, so
// an unknown id and an actor of another kind both give false.
Value TurnCard(Arguments arguments, void (OnClikAnim::*turn)()) {
    auto* card = qobject_cast<FlipCard*>(novel::Get<novel::CharacterManager>().FindActor(arguments[0].ToText()));
    if (card) (card->Animation()->*turn)();
    return card != nullptr;
}

}  // namespace

void CustomFunctions::AddTo(novel::ExpressionFunctions& functions) {
    // Follows the rules of the default locale, unlike QString::toLower, which is the same in every
    // locale.
    functions.Add("ToLower", 1, [](Arguments text) { return QLocale().toLower(text[0].ToText()); });
    functions.Add("SetVariables", novel::ExpressionFunctions::kAnyCount, SetVariables);
    functions.Add("VariableExists", 1,
                  [](Arguments name) { return novel::Get<novel::VariableManager>().VariableExists(name[0].ToText()); });
    functions.Add("CompareThreeConditions", 3,
                  [](Arguments conditions) { return std::ranges::all_of(conditions, &Value::ToBool); });
    functions.Add("SentLoadTime", 0, [](Arguments) {
        TimersEvent::Instance().StopTimer();
        return true;
    });
    functions.Add("SetZodiacVisual", 2, [](Arguments given) { return ChangeCard(given, &FlipCard::ChangeVisual); });
    functions.Add("SetZodiacDescription", 2,
                  [](Arguments given) { return ChangeCard(given, &FlipCard::ChangeDescription); });
    functions.Add("RollZodiacCard", 1, [](Arguments id) { return TurnCard(id, &OnClikAnim::Roll); });
    functions.Add("UnrollZodiacCard", 1, [](Arguments id) { return TurnCard(id, &OnClikAnim::UnrollInstantly); });
}
