// The column of buttons of an ordinary branch point. They appear one after another; the first accepted tap is charged
// at once and locks the panel, and the choice goes to the handler after a short fade.
//
// With "Chat" set to "true" in its metadata it offers the replies of a chat. A choice may name a button template of
// the content by its path, which the choice handlers' button loader has loaded with the script. The first button of a
// batch, the only one at the time, takes the keyboard's focus, unless "FocusChoiceButtons" is "false" in the metadata.
#pragma once

#include <QPointer>
#include <QStandardItemModel>
#include <deque>

#include "screens/choices/PricedChoicePanel.h"
#include "screens/choices/buttons/ChoiceHandlerButtonWithCost.h"

namespace novel {
class Backlog;
class ChoiceHandlerManager;
}  // namespace novel

class ChoiceHandlerPanelWithCost : public PricedChoicePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Rows with the role `button`.
    Q_PROPERTY(QAbstractItemModel* buttons READ ButtonRows CONSTANT)
    // With those still to come, so that the view can keep their room and no button moves under a finger.
    Q_PROPERTY(int expectedCount READ ExpectedCount NOTIFY changed)
    Q_PROPERTY(bool inChat MEMBER _inChat CONSTANT)
public:
    using Button = ChoiceHandlerButtonWithCost;

    ChoiceHandlerPanelWithCost(const QString& id, const novel::ChoiceHandlerMetadata& metadata, Wallet& wallet,
                               ChoicesWithCost& records, DailyTasksService& dailyTasks, ICustomSaves& saves,
                               const novel::Navigator& navigator, novel::StateManager& state,
                               novel::ChoiceHandlerManager& handlers, const NovelsStatsService& stats,
                               PlayerProfileService& profile, novel::Backlog& backlog);

    const QList<Button*>& ChoiceButtons() const { return _buttons; }
    QAbstractItemModel* ButtonRows() { return &_rows; }
    int ExpectedCount() const;

    void AddChoiceButton(const novel::ChoiceState& choice) override;
    void RemoveChoiceButton(const QString& id) override;
    void RemoveAllChoiceButtons();
    void RemoveAllChoiceButtonsDelayed() override;

    // A template loaded under that path, else a built-in one of that name. Throws when there is neither.
    ChoiceButtonTemplate LoadCustomButtonTemplate(const QString& path) const;
    bool ShouldFocusAddedButton(const Button& button) const;
    void FocusAddedButton(Button& button) { SetFocus(&button); }
    // The button that keys go to; none before a batch takes the focus, and after its button is gone.
    Button* FocusedButton() const { return _focused; }

    // Once no button is still to come, the record of the first button with an amount to buy, if any.
    Task<std::optional<AddChoiceData>> TryGetButtonWithCostDataAsync();

    // A chat's countdown has run out. 1 takes the first free button, any other number the button at that place.
    void OnTimerFinished(int defaultChoice);

    void SerializeState(novel::StateMap& state) const override;
    Task<> DeserializeState(novel::StateMap state) override;

signals:
    // A choice is paid for and locked in; `OnChoice` follows after the fade.
    void OnChoiceAccepted();
    void changed();

protected:
    void HandleVisibilityChanged(bool visible) override;

private:
    Task<> WorkOffQueueAsync(CancellationToken token);
    void DropQueue();
    Button* FindButtonFor(const novel::ChoiceState& choice) const;
    void MakeButton(const novel::ChoiceState& choice);
    void RemoveButtonAt(int index);
    void SetFocus(Button* button);
    void MoveFocus(const Button& from, int step);

    void OnChoiceButtonClick(const Button& button);
    void AddBacklogEntry(const Button& tapped);
    bool TryTake(const Button& button);
    Task<> PerformOnChoice(novel::ChoiceState choice, CancellationToken token);
    Task<> ReportShownAsync();

    novel::ChoiceHandlerManager& _handlers;
    novel::Backlog& _backlog;
    ChoiceButtonServices _buttonServices;
    bool _inChat;
    bool _focusChoiceButtons;
    QPointer<Button> _focused;
    QList<Button*> _buttons;
    QStandardItemModel _rows;
    std::deque<novel::ChoiceState> _choicesQueue;
    Task<> _queueRoutine;
    CancellationSource _queueRun;
    bool _removeAllButtonsPending = false;
    bool _isChoiceProcessing = false;
};
