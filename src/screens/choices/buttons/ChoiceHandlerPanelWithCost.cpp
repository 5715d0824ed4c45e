/*
 * Shows the choices of a branch point as a column of buttons and lets one of them be taken. Added
 * choices wait in a queue, and a single coroutine turns them into buttons one by one. A tap and a
 * run-out countdown both end in TryTake, which checks the balance, locks the panel, pays and sends
 * the choice on after a delay. The lock stays until RemoveAllChoiceButtons, which also runs when
 * the next batch begins and when a state is loaded.
 */
#include "screens/choices/buttons/ChoiceHandlerPanelWithCost.h"

#include "core/Clock.h"
#include "core/Signals.h"
#include "novel/Engine.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/state/Backlog.h"
#include "services/analytics/StorySenders.h"
#include "services/player/PlayerState.h"

using novel::ChoiceState;

namespace {

constexpr double kButtonInterval = 0.3;

// Buttons holds the shown choices followed by the queued ones. Loading does not tell them apart
// and sends them all through the queue.
struct GameState {
    bool RemoveAllButtonsPending = false;
    std::vector<ChoiceState> Buttons;
    JSON_MEMBERS(RemoveAllButtonsPending, Buttons)
};

ChoicePrice PriceOf(const AddChoiceData& data) {
    return {data.CostAmount, data.CostType};
}

// The last printed line is looked up for the loaded book only. The result is empty when that book
// has printed none, or when the line has no original summary.
QString LastQuestion(const novel::ChoiceHandlerManager& handlers) {
    const auto& lines = handlers.LastPrintedTextLines();
    const auto last = std::ranges::find(lines, PlayerState::CurrentLoadedBook(), &novel::LastPrintedTextLine::novelId);
    return last == lines.end() ? QString() : PlayerState::GetOriginalCommandSummary(last->lineIndex).value_or("");
}

}  // namespace

ChoiceHandlerPanelWithCost::ChoiceHandlerPanelWithCost(const QString&, const novel::ChoiceHandlerMetadata& metadata,
                                                       Wallet& wallet, ChoicesWithCost& records,
                                                       DailyTasksService& dailyTasks, ICustomSaves& saves,
                                                       const novel::Navigator& navigator, novel::StateManager& state,
                                                       novel::ChoiceHandlerManager& handlers,
                                                       const NovelsStatsService& stats, PlayerProfileService& profile,
                                                       novel::Backlog& backlog)
    : PricedChoicePanel(wallet, records, dailyTasks, saves, navigator, state),
      _handlers(handlers),
      _backlog(backlog),
      _buttonServices{records, stats, profile, saves, navigator},
      _inChat(metadata.Data.value("Chat") == "true"),
      _focusChoiceButtons(metadata.Data.value("FocusChoiceButtons") != "false") {
    // The view reads the button under this role name, and MakeButton stores it under the same
    // Qt::UserRole; the two must stay in step.
    _rows.setItemRoleNames({{Qt::UserRole, "button"}});
}

// Counts a queued choice only if it will need a new button. With two buttons shown and three
// choices queued, one of which reuses a trailer's button, the result is 2 + 2 = 4.
int ChoiceHandlerPanelWithCost::ExpectedCount() const {
    const auto needsButton = [this](const ChoiceState& choice) { return !FindButtonFor(choice); };
    return int(_buttons.size() + std::ranges::count_if(_choicesQueue, needsButton));
}

void ChoiceHandlerPanelWithCost::AddChoiceButton(const ChoiceState& choice) {
    // The delayed removal happens here, so the old buttons stay up until the next batch starts. It
    // must come before the test of the lock, which it releases; otherwise the first choice of the
    // new batch would be dropped.
    if (std::exchange(_removeAllButtonsPending, false)) RemoveAllChoiceButtons();
    // The branch point is about to close, and takes this choice with it.
    if (_isChoiceProcessing) return;
    _choicesQueue.push_back(choice);
    emit changed();
    // A routine that is still running picks the new choice up in its loop. A second one beside it
    // would break the interval between buttons.
    if (_queueRoutine.IsDone()) _queueRoutine = WorkOffQueueAsync(_queueRun.Token());
}

Task<> ChoiceHandlerPanelWithCost::WorkOffQueueAsync(CancellationToken token) {
    while (!_choicesQueue.empty()) {
        co_await Delay(kButtonInterval, token);
        // RemoveChoiceButton may have emptied the queue during the delay, and front() needs an
        // element.
        if (_choicesQueue.empty()) break;
        const ChoiceState choice = _choicesQueue.front();
        _choicesQueue.pop_front();
        // A choice whose template is not found throws. Catching it inside the loop lets the
        // choices behind it still get their buttons.
        try {
            MakeButton(choice);
        } catch (const std::exception& error) {
            Log::Error(ToText(error));
        }
        // Sent after a failure too, since the queue is shorter either way and both expectedCount
        // and the wait in TryGetButtonWithCostDataAsync depend on it.
        emit changed();
    }
}

// Cancels the run as well as clearing the queue, and resets the routine so that the next
// AddChoiceButton starts a new one.
void ChoiceHandlerPanelWithCost::DropQueue() {
    _choicesQueue.clear();
    _queueRun.Renew();
    _queueRoutine = {};
}

// The button that shows this very choice, or a trailer's button with its text.
ChoiceHandlerButtonWithCost* ChoiceHandlerPanelWithCost::FindButtonFor(const ChoiceState& choice) const {
    // Text alone matches only when the button's record is marked as a trailer's, so two ordinary
    // choices with equal text get a button each.
    const auto found = std::ranges::find_if(_buttons, [&](const Button* button) {
        return button->LatestChoice().id == choice.id ||
               (button->Summary() == choice.summary && button->GetChoiceData().TrailerChoice);
    });
    return found == _buttons.end() ? nullptr : *found;
}

void ChoiceHandlerPanelWithCost::MakeButton(const ChoiceState& choice) {
    if (Button* shown = FindButtonFor(choice)) {
        // A different id means that a trailer's button is being reused. With the same id the
        // choice is already on show and nothing is done.
        if (shown->LatestChoice().id != choice.id) shown->UpdateChoice(choice);
        return;
    }
    const QString named = choice.buttonPath.trimmed();
    // This can throw, and does so before a button exists or a row is added, so there is nothing to
    // undo.
    ChoiceButtonTemplate look =
        named.isEmpty() ? ChoiceButtonTemplate{_inChat ? "Reply" : "Card", {}} : LoadCustomButtonTemplate(named);
    auto* button = new Button(choice, int(_buttons.size()), std::move(look), _buttonServices);
    button->setParent(this);
    connect(button, &Button::OnClick, this, [this, button] { OnChoiceButtonClick(*button); });
    connect(button, &Button::OnFocusMove, this, [this, button](int step) { MoveFocus(*button, step); });
    // Queued: the view reports it while it makes its rows.
    connect(
        button, &Button::OnTemplateFailed, this,
        [this, button](const QString& why) {
            Log::Error(
                Format("The choice button template at '{0}' holds no cost button: {1}", button->Look().path, why));
            if (const qsizetype index = _buttons.indexOf(button); index >= 0) RemoveButtonAt(int(index));
            emit changed();
        },
        Qt::QueuedConnection);
    // Must precede the focus test below, which looks for the button in this list. The list and the
    // rows are appended together because RemoveButtonAt uses one index for both.
    _buttons.append(button);

    auto* row = new QStandardItem;
    row->setData(QVariant::fromValue(button), Qt::UserRole);
    _rows.appendRow(row);
    if (ShouldFocusAddedButton(*button)) FocusAddedButton(*button);

    if (button->IsPaidChoice() && Visible()) emit OnPaidChoiceDisplayed();
    // Comes last, when the signals are connected and the row exists, so that a highlight which
    // presses the button finds the panel ready.
    button->UpdateChoice(choice);
}

ChoiceButtonTemplate ChoiceHandlerPanelWithCost::LoadCustomButtonTemplate(const QString& path) const {
    // A loaded template goes before a built-in look of the same name. Choices that name no path
    // never get here and keep the built-in look.
    if (novel::Template loaded = _handlers.ButtonLoader().LoadedTemplate(path)) return {path, std::move(loaded)};
    if (ChoiceButtonTemplate::kBuiltIn.contains(path)) return {path, {}};
    throw Error(
        Format("There is no choice button template at '{0}'. Check that it is kept in the content's folder of "
               "choice buttons, and that the button loader of the choice handlers' configuration is set up; "
               "a path made of an expression is not loaded.",
               path));
}

bool ChoiceHandlerPanelWithCost::ShouldFocusAddedButton(const Button& button) const {
    // Goes by the present size, so a button added after the column has emptied takes the focus
    // too.
    return _focusChoiceButtons && _buttons.size() == 1 && _buttons.front() == &button;
}

void ChoiceHandlerPanelWithCost::SetFocus(Button* button) {
    // The old button loses the focus before the new one gets it, so no two hold it at once. A null
    // button just clears it.
    if (_focused) _focused->SetFocused(false);
    _focused = button;
    if (button) button->SetFocused(true);
}

// The column has ends: the arrows do not wrap around it.
void ChoiceHandlerPanelWithCost::MoveFocus(const Button& from, int step) {
    const qsizetype index = _buttons.indexOf(&from);
    if (index < 0) return;
    // With three buttons, a step of 1 from index 2 gives 3, which is clamped back to 2.
    SetFocus(_buttons[std::clamp<qsizetype>(index + step, 0, _buttons.size() - 1)]);
}

// The keys stay with the batch: a focused button that goes hands the focus to the one that takes its place.
void ChoiceHandlerPanelWithCost::RemoveButtonAt(int index) {
    Button* button = _buttons.takeAt(index);
    // If the focused button at index 2 of three goes, min(2, 1) picks the new last one. When none
    // is left the index is -1, for which value() returns null, and the focus is cleared.
    if (button == _focused) SetFocus(_buttons.value(std::min(index, int(_buttons.size()) - 1)));
    _rows.removeRow(index);
    // The button lives on until the event loop deletes it, and must not reach the panel in the
    // meantime.
    button->disconnect(this);
    button->deleteLater();
}

void ChoiceHandlerPanelWithCost::RemoveChoiceButton(const QString& id) {
    std::erase_if(_choicesQueue, [&](const ChoiceState& choice) { return choice.id == id; });
    // Runs backwards so that a removal does not shift the indexes still to be visited.
    for (int index = int(_buttons.size()) - 1; index >= 0; --index) {
        if (_buttons[index]->LatestChoice().id == id) RemoveButtonAt(index);
    }
    emit changed();
}

void ChoiceHandlerPanelWithCost::RemoveAllChoiceButtons() {
    DropQueue();
    // Cleared first, or each removal below would hand the focus on to a button that is about to
    // go.
    SetFocus(nullptr);
    while (!_buttons.isEmpty()) RemoveButtonAt(0);
    _isChoiceProcessing = false;
    emit changed();
}

// Only marks the removal. The buttons stay in the column, but TryTake refuses them from now on.
void ChoiceHandlerPanelWithCost::RemoveAllChoiceButtonsDelayed() {
    DropQueue();
    _removeAllButtonsPending = true;
}

// A 3 takes the button at index 2. Zero, a negative number, a place beyond the column, or 1 with
// no free button takes nothing.
void ChoiceHandlerPanelWithCost::OnTimerFinished(int defaultChoice) {
    const Button* button = nullptr;
    if (defaultChoice == 1) {
        const auto free = std::ranges::find_if(_buttons, [](const Button* each) { return !each->Offer().HasPrice(); });
        if (free != _buttons.end()) button = *free;
    } else if (defaultChoice > 1) {
        button = _buttons.value(defaultChoice - 1);
    }
    if (button) TryTake(*button);
}

void ChoiceHandlerPanelWithCost::OnChoiceButtonClick(const Button& button) {
    AddBacklogEntry(button);
    if (!TryTake(button)) return;
    const QString text = PlayerState::GetOriginalCommandSummary(button.Choice().lineIndex).value_or("");
    ChoiceHandlerButtonAnalytics::SendConfirmed(text, PriceOf(button.Offer().Data()));
}

// Every tap is what the reader did, also one that the panel then refuses. A countdown's choice is none.
void ChoiceHandlerPanelWithCost::AddBacklogEntry(const Button& tapped) {
    QList<novel::BacklogOption> options;
    for (const Button* each : _buttons) options.append({each->Summary(), each->Choice().id == tapped.Choice().id});
    _backlog.AddChoice(std::move(options));
}

bool ChoiceHandlerPanelWithCost::TryTake(const Button& button) {
    if (PlayerState::Session().TutorialActive || _isChoiceProcessing || _removeAllButtonsPending) return false;
    const ChoiceOffer offer = button.Offer();
    if (offer.HasPrice()) {
        Log::Info(Format("Player amount: {0}, cost amount: {1}, variable name: {2}",
                         TheWallet().Balance(offer.Data().CostType), offer.Data().CostAmount, offer.ChoiceId()));
    }
    // Returns before the lock is set, so the reader can still take another button.
    if (!CheckBalance(offer)) return false;

    // Set before the signals and the payment, so that a tap arriving from inside those calls is
    // refused.
    _isChoiceProcessing = true;
    // What is queued never appears, but stays in the saved state until the branch point closes.
    _queueRun.Renew();
    emit changed();
    Pay(offer);
    for (Button* each : _buttons) each->Close(each == &button);
    emit OnChoiceAccepted();
    PerformOnChoice(button.Choice(), StoryToken());
    if (offer.HasPrice()) SaveAndUpload();
    return true;
}

// Takes the choice by value, because the button it came from may be gone before the delay ends.
Task<> ChoiceHandlerPanelWithCost::PerformOnChoice(ChoiceState choice, CancellationToken token) {
    co_await Delay(Button::RevealingChoicesDuration, token);
    emit OnChoice(choice);
}

void ChoiceHandlerPanelWithCost::HandleVisibilityChanged(bool visible) {
    if (visible && _inChat) ReportShownAsync();
}

Task<> ChoiceHandlerPanelWithCost::ReportShownAsync() {
    // The panel is shown before it is given its choices.
    co_await NextFrame(StoryToken());
    const std::optional<AddChoiceData> paid = co_await TryGetButtonWithCostDataAsync();
    ChatMessageAnalytics::SendChoiceShown(LastQuestion(_handlers), paid ? PriceOf(*paid) : ChoicePrice());
}

Task<std::optional<AddChoiceData>> ChoiceHandlerPanelWithCost::TryGetButtonWithCostDataAsync() {
    // Once a choice is taken, the queue is no longer worked off and may never empty, so the lock
    // must end the wait as well.
    const auto settled = [this] { return _choicesQueue.empty() || _isChoiceProcessing; };
    co_await WaitUntil(*this, &ChoiceHandlerPanelWithCost::changed, settled, StoryToken());
    const auto paid =
        std::ranges::find_if(_buttons, [](const Button* each) { return each->GetChoiceData().BuyAmount > 0; });
    co_return paid == _buttons.end() ? std::nullopt : std::optional((*paid)->GetChoiceData());
}

void ChoiceHandlerPanelWithCost::SerializeState(novel::StateMap& state) const {
    GameState saved{_removeAllButtonsPending, {}};
    for (const Button* button : _buttons) saved.Buttons.push_back(button->LatestChoice());
    saved.Buttons.insert(saved.Buttons.end(), _choicesQueue.begin(), _choicesQueue.end());
    state.Set(Name(), saved);
}

// The buttons are made anew, which also releases the lock and shows what was bought since as bought.
Task<> ChoiceHandlerPanelWithCost::DeserializeState(novel::StateMap state) {
    const auto saved = state.Get<GameState>(Name());
    if (!saved) co_return;
    RemoveAllChoiceButtons();
    _removeAllButtonsPending = saved->RemoveAllButtonsPending;
    // The saved batch was already due to go, so it is not rebuilt. The flag stays set for the next
    // AddChoiceButton.
    if (_removeAllButtonsPending) co_return;
    // AddChoiceButton drops choices while the panel is locked, so this relies on the removal above
    // having released it. The buttons appear at the usual interval again.
    for (const ChoiceState& choice : saved->Buttons) AddChoiceButton(choice);
}
