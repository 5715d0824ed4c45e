/*
 * Reports what happens while a story is played: choices, looks, magic, name input, the header's
 * buttons and quitting. Except for the header's, the events start from the values of the played
 * story or episode, gain their own and go out through the analytics manager. The two choice events
 * share SendChoice and the two look events share SendLook, so a change there reaches both of a
 * pair. ChoseLookAnalytics remembers the selected option's variable for the later confirmation,
 * and StoryDropoutAnalytics acts when the application quits.
 */
#include "services/analytics/StorySenders.h"

#include "core/Clock.h"
#include "novel/uis/Navigator.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/EventValues.h"
#include "services/analytics/TimersEvent.h"
#include "services/foundation/SceneNames.h"
#include "services/foundation/StringExtensions.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"

using namespace CommonEventsData;
using namespace EventValues;

namespace {

// The caller's paidKey names the flag, as the shown event tells of paid options and the confirmed
// one of a paid choice. A price of 0 sends false and no price; 15 sends true, 15 and the
// currency's name.
void SendChoice(const QString& eventName, EventParameters parameters, const QString& paidKey, ChoicePrice price) {
    parameters.Set(BackgroundNameProp, BackgroundName());
    parameters.Set(paidKey, price.amount > 0);
    AddBalances(parameters);
    parameters.Set(ScriptLineProp, ScriptLine());
    if (price.amount > 0) {
        parameters.Set(PaidOptionPriceProp, price.amount);
        parameters.Set(PaidOptionCurrencyProp, EnumName(price.currency));
    }
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

// Outlives the button, but sends nothing once the game has gone.
Task<> SendConfirmedLater(QPointer<AnalyticsManager> analytics, QString choiceText, ChoicePrice price) {
    co_await Delay(1);
    if (!analytics) co_return;
    // Read after the wait, as are the background, the script line and the balances in SendChoice;
    // only the text and the price date from the call.
    EventParameters parameters = PlayedStory();
    parameters.Set(ConfirmedChoiceTextProp, choiceText);
    SendChoice(StoryChoiceConfirmedEvent, parameters, IsPaidOptionProp, price);
}

void SendLook(const QString& eventName, const QString& variable, const EventParameters& more) {
    EventParameters parameters = PlayedEpisode();
    // Without a variable, or when the played values hold no story name, nothing is sent.
    if (variable.isEmpty() || !parameters.Contains(StoryNameProp)) return;
    parameters.Set(CharacterStyleProp, variable);
    parameters.Set(ScriptLineProp, ScriptLine());
    AddBalances(parameters);
    // Last, so that the caller's values win over those set above.
    for (const auto& [key, value] : more) parameters.Set(key, value);
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

}  // namespace

void ChoiceHandlerButtonAnalytics::SendConfirmed(const QString& choiceText, ChoicePrice price) {
    SendConfirmedLater(&AnalyticsManager::Instance(), choiceText, price);
}

void ChatMessageAnalytics::SendChoiceShown(const QString& questionText, ChoicePrice price) {
    if (novel::Engine::Current().IsPlayingTest || TimersEvent::Instance().LoadingTimerActive()) return;
    EventParameters parameters = PlayedStory();
    if (!questionText.isEmpty()) parameters.Set(QuestionTextProp, questionText);
    SendChoice(StoryChoiceShownEvent, parameters, HasPaidOptionsProp, price);
}

void ChoseLookAnalytics::OnChoiceSelected(const novel::ChoiceState& option, bool firstShown, bool processCost) {
    const QString variable = StringExtensions::PullVariableNameFromCommand(option.onSelectScript);
    if (variable.isEmpty()) return;
    // Remembered even when this showing is not reported, as the confirmation is given no option to
    // read it from.
    _variable = variable;
    if (firstShown) SendLook(StoryStyleShownEvent, variable, {{HasPaidOptionsProp, processCost}});
}

void ChoseLookAnalytics::OnChoiceConfirmed(bool paid) {
    // The style is read at confirmation, so the variable has to hold the chosen value by then.
    SendLook(StoryStyleConfirmedEvent, _variable,
             {{ChosenStyleProp, GlobalValues::ReadText(_variable)}, {IsPaidOptionProp, paid}});
}

void MagikAnalytics::SendShown(int magicAllocated) {
    EventParameters parameters = PlayedEpisode();
    parameters.Set(MagicAllocatedProp, magicAllocated);
    AnalyticsManager::Instance().SendEvent(StoryMagicShownEvent, parameters);
}

void VariableInputAnalytics::SendShown() {
    AnalyticsManager::Instance().SendEvent(StoryCharnameShownEvent, PlayedEpisode());
}

void VariableInputAnalytics::SendConfirmed(const QString& characterName) {
    EventParameters parameters = PlayedEpisode();
    parameters.Set(CharacterNameProp, characterName);
    AnalyticsManager::Instance().SendEvent(StoryCharnameConfirmedEvent, parameters);
}

void InGameHeaderAnalytics::SendEvent(const QString& eventName) {
    EventParameters parameters;
    if (IsOneOf(eventName, {StorySettingsEvent, StoryHomeEvent})) {
        AddCatalogueStory(parameters);
        AddCatalogueEpisode(parameters);
    }
    AnalyticsManager::Instance().SendEvent(eventName, parameters);
}

Task<> StoryDropoutAnalytics::InitializeServiceAsync() {
    connect(&AppLifecycle::Instance(), &AppLifecycle::OnAppQuit, this, &StoryDropoutAnalytics::Send);
    return {};
}

void StoryDropoutAnalytics::Send() {
    // Quitting from another scene is no dropout.
    if (!IsSceneActive(SceneNames::Game)) return;
    EventParameters parameters = PlayedEpisode();
    parameters.Set(CharacterNameProp, GlobalValues::ReadText("G_playerName"));
    parameters.Set(BackgroundNameProp, BackgroundName());
    parameters.Set(ScriptLineProp, ScriptLine());
    if (const auto command = PlayerState::GetOriginalCommandSummary(ScriptLine()))
        parameters.Set(PlayedCommandProp, *command);
    parameters.Set(DropoutFromProp, DropoutPlace());
    AnalyticsManager::Instance().SendEvent(StoryDropOutEvent, parameters);
}

QString StoryDropoutAnalytics::DropoutPlace() const {
    // The first match wins, so a purchase offer and a confirmation dialog showing together give
    // "buy_for_diamonds", not "home".
    if (_navigator.IsShowing<IProfileScreen>() || _navigator.IsShowing<IStorySettingsScreen>()) return "settings";
    if (_navigator.IsShowing<IPurchaseOffer>()) return "buy_for_diamonds";
    return _navigator.IsShowing<IConfirmationDialog>() ? "home" : "story";
}
