/*
 * Shows a batch of choices one page at a time, with arrows to turn the pages and a Ready button to
 * confirm. Choices gather until SettleAsync finds the batch whole; it then corrects the page
 * index, shows the page and may start a trailer that presses the buttons by itself. Turning a page
 * sends that page's choice as unconfirmed, while Ready pays for the current page and sends the
 * batch's last choice as confirmed.
 */
#include "screens/choices/looks/ChoiceHandlerList.h"

#include "novel/Engine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "services/analytics/StorySenders.h"
#include "services/choices/CustomizationSettings.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerState.h"

using novel::ChoiceState;

namespace {

constexpr double kInputDelay = 0.4;

// Text, price and dots are not saved, since settling after a load works them out again from these
// fields.
struct GameState {
    bool RemoveAllButtonsPending = false;
    std::vector<ChoiceState> Buttons;
    int CurrentChoice = 0;
    QString CharacterId;
    JSON_MEMBERS(RemoveAllButtonsPending, Buttons, CurrentChoice, CharacterId)
};

// Goes by the text as written, which is the same in every language.
bool HasDot(const ChoiceState& choice) {
    // A choice without an original text gets no dot, nor does one that reads "Continue" in upper
    // or lower case.
    const auto written = PlayerState::GetOriginalCommandSummary(choice.lineIndex);
    return written && written->compare("Continue", Qt::CaseInsensitive) != 0;
}

}  // namespace

ChoiceHandlerList::ChoiceHandlerList(const QString&, const novel::ChoiceHandlerMetadata& metadata, Wallet& wallet,
                                     ChoicesWithCost& records, DailyTasksService& dailyTasks, ICustomSaves& saves,
                                     const novel::Navigator& navigator, novel::StateManager& state,
                                     NovelsStatsService& settings)
    : PricedChoicePanel(wallet, records, dailyTasks, saves, navigator, state),
      _itProcessCost(metadata.Data.value("itProcessCost") != "false"),
      _infoView(new CustomizationInfoView(settings, this)) {
    auto* analytics = new ChoseLookAnalytics(this);
    connect(this, &ChoiceHandlerList::OnChoiceSelected, analytics, &ChoseLookAnalytics::OnChoiceSelected);
    connect(this, &ChoiceHandlerList::OnChoiceConfirmed, analytics, &ChoseLookAnalytics::OnChoiceConfirmed);
}

void ChoiceHandlerList::AddChoiceButton(const ChoiceState& choice) {
    // Carries out a delayed removal when the next batch begins. The page index is left alone here
    // and checked when the batch settles.
    if (std::exchange(_removeAllButtonsPending, false)) _choices.clear();
    _choices.push_back(choice);
    if (_choices.size() == 1) emit OnChoiceSelected(choice, true, _itProcessCost);
    // Each choice cancels the wait of the one before. Of three added in one frame, only the third
    // run gets past its token check.
    SettleAsync(_settling.Renew());
}

void ChoiceHandlerList::RemoveChoiceButton(const QString& id) {
    if (std::erase_if(_choices, [&](const ChoiceState& choice) { return choice.id == id; }) > 0) {
        SettleAsync(_settling.Renew());
    }
}

void ChoiceHandlerList::RemoveAllChoiceButtonsDelayed() {
    _settling.Renew();
    _removeAllButtonsPending = true;
    emit changed();
}

// The choices come one by one, and the batch is whole when no more has come by the end of the frame.
Task<> ChoiceHandlerList::SettleAsync(CancellationToken token) {
    _settled = false;
    // Taken before the wait, so that it belongs to the story that was running when the choice
    // came.
    const CancellationToken story = StoryToken();
    co_await EndOfFrame();
    if (token.IsCancelled() || story.IsCancelled()) co_return;

    _settled = true;
    // The index may come from a saved state or a longer batch: page 4 of a batch that now has
    // three goes back to 0.
    if (_currentChoice < 0 || _currentChoice >= PageCount()) _currentChoice = 0;
    _dotCount = int(std::ranges::count_if(_choices, HasDot));
    ShowCurrentPage();
    for (const ChoiceState& choice : _choices) {
        const AddChoiceData data = Records().GetChoiceData(choice.summary);
        // Only the first choice with a ScrollForward other than 0 starts a run. It gets the
        // story's token, not the settling one, so a choice added later does not stop it.
        if (data.ScrollForward == 0 || _isTrailerRun) continue;
        RunTrailerAsync(data, story);
        break;
    }
}

// Needs a current page, as the index is not checked here. The cap is put on the record before the
// offer is read from it.
ChoiceOffer ChoiceHandlerList::CurrentOffer() const {
    const ChoiceState& page = _choices[_currentChoice];
    if (PlayerState::Session().PushedToNovelFromOnboarding) Records().CapPrice(page.summary, 0);
    return ChoiceOffer::OfPage(Records(), page, _currentChoice);
}

void ChoiceHandlerList::ShowCurrentPage() {
    // Without a current page, the last text and price stay as they were and only the signal is
    // sent.
    if (HasCurrent()) {
        const ChoiceOffer offer = _itProcessCost ? CurrentOffer() : ChoiceOffer();
        _choiceText = _choices[_currentChoice].summary;
        _price = PriceTagOf(offer);
        _infoView->Preview(offer.Data());
        if (offer.AmountDue() > 0 && Visible()) emit OnPaidChoiceDisplayed();
    }
    emit changed();
}

void ChoiceHandlerList::PressForward() {
    OnForwardButtonClick();
    ButtonInputDelay();
}

void ChoiceHandlerList::PressBackward() {
    OnBackwardButtonClick();
    ButtonInputDelay();
}

Task<> ChoiceHandlerList::ButtonInputDelay() {
    // Held as a local until the coroutine ends, which makes the rest last for the whole delay.
    const auto resting = _inputDelay.Enter();
    co_await Delay(kInputDelay);
}

void ChoiceHandlerList::TurnPage(int step) {
    if (!IsSettled() || PageCount() < 1) return;
    // Adding the count keeps the sum from going negative: from page 0 of three, a step of -1 gives
    // (0 - 1 + 3) % 3 = 2. The check above rules out a division by zero.
    _currentChoice = (_currentChoice + step + PageCount()) % PageCount();
    ShowCurrentPage();
    GlobalValues::WriteText(CustomizationSettings::SwapDirectionKey, step > 0 ? "right" : "left");
    // A copy, because a receiver of the first signal may change the list before the second is
    // sent.
    const ChoiceState page = _choices[_currentChoice];
    emit OnChoice(page, false);
    emit OnChoiceSelected(page, false, _itProcessCost);
}

void ChoiceHandlerList::OnReadyButtonClicked() {
    if (!IsSettled() || !HasCurrent()) return;
    const ChoiceOffer offer = CurrentOffer();
    if (!CheckBalance(offer)) return;

    Pay(offer);
    const bool paid = offer.HasPrice();
    // The last choice may bring the next batch inside the call.
    const ChoiceState last = _choices.back();
    // Reset before the signals, so that a batch arriving inside them starts at its first page.
    _currentChoice = 0;
    emit OnChoiceConfirmed(paid);
    emit OnChoice(last, true);
    if (paid) SaveAndUpload();
}

// A run that does not end by pressing Ready never counts as finished: each page turn would start it anew.
Task<> ChoiceHandlerList::RunTrailerAsync(AddChoiceData run, CancellationToken token) {
    _isTrailerRun = true;
    co_await Delay(run.SelectedDelay, token);
    // A ScrollForward of 3 gives three turns. A negative one is never counted down, so the run
    // goes on until its token is cancelled.
    for (int turnsLeft = run.ScrollForward; turnsLeft != 0; turnsLeft -= turnsLeft > 0 ? 1 : 0) {
        PressForward();
        // Without a duration it still waits a frame per turn, so an endless run cannot block the
        // program.
        co_await (run.SelectedDuration > 0 ? Delay(run.SelectedDuration, token) : NextFrame(token));
    }
    if (!run.Pressed) co_return;
    _readyHighlighted = true;
    emit changed();
    co_await Delay(run.SelectedDuration, token);
    // Cleared before the press, which may bring the next batch; SettleAsync starts no trailer
    // while a run is marked.
    _readyHighlighted = _isTrailerRun = false;
    OnReadyButtonClicked();
    emit changed();
}

void ChoiceHandlerList::SerializeState(novel::StateMap& state) const {
    state.Set(Name(), GameState{_removeAllButtonsPending, _choices, _currentChoice, CharacterId});
}

Task<> ChoiceHandlerList::DeserializeState(novel::StateMap state) {
    const auto saved = state.Get<GameState>(Name());
    if (!saved) co_return;
    _choices = saved->Buttons;
    _removeAllButtonsPending = saved->RemoveAllButtonsPending;
    _currentChoice = saved->CurrentChoice;
    CharacterId = saved->CharacterId;
    _readyHighlighted = _isTrailerRun = false;
    if (HasCurrent()) emit OnChoiceSelected(_choices[_currentChoice], false, _itProcessCost);
    // Renewed even when a removal is pending, to cancel a settling begun before the load.
    const CancellationToken settling = _settling.Renew();
    if (!_removeAllButtonsPending) SettleAsync(settling);
}
