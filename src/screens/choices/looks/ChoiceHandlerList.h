// The look-picker: one option at a time as a page, and a Ready button.
//
// A script gives it the looks and, last, the choice that leads on. Turning a page plays that page's choice, which
// dresses the character and gives all the choices again. Ready pays for the page and plays the last choice.
#pragma once

#include "core/Flow.h"
#include "screens/choices/PricedChoicePanel.h"
#include "screens/choices/looks/CustomizationInfoView.h"

class ChoiceHandlerList : public PricedChoicePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString choiceText MEMBER _choiceText NOTIFY changed)
    Q_PROPERTY(QVariantMap price MEMBER _price NOTIFY changed)
    Q_PROPERTY(int currentChoice MEMBER _currentChoice NOTIFY changed)
    Q_PROPERTY(int dotCount MEMBER _dotCount NOTIFY changed)
    Q_PROPERTY(bool readyShown READ IsSettled NOTIFY changed)
    // A trailer is about to press Ready.
    Q_PROPERTY(bool readyHighlighted MEMBER _readyHighlighted NOTIFY changed)
    Q_PROPERTY(bool canPage READ CanPage NOTIFY changed)
    Q_PROPERTY(CustomizationInfoView* infoView READ InfoView CONSTANT)
public:
    ChoiceHandlerList(const QString& id, const novel::ChoiceHandlerMetadata& metadata, Wallet& wallet,
                      ChoicesWithCost& records, DailyTasksService& dailyTasks, ICustomSaves& saves,
                      const novel::Navigator& navigator, novel::StateManager& state, NovelsStatsService& settings);

    const std::vector<novel::ChoiceState>& ChoiceButtons() const { return _choices; }
    // False while the pages are being replaced. Ready and page turns are ignored then.
    bool IsSettled() const { return _settled && !_removeAllButtonsPending; }
    bool CanPage() const { return !_inputDelay.IsRunning(); }
    CustomizationInfoView* InfoView() { return _infoView; }

    void AddChoiceButton(const novel::ChoiceState& choice) override;
    void RemoveChoiceButton(const QString& id) override;
    void RemoveAllChoiceButtonsDelayed() override;

    // What the arrows do.
    Q_INVOKABLE virtual void PressForward();
    Q_INVOKABLE virtual void PressBackward();
    Q_INVOKABLE void OnReadyButtonClicked();

    void OnForwardButtonClick() { TurnPage(1); }
    void OnBackwardButtonClick() { TurnPage(-1); }
    // Rests the arrows for a moment.
    Task<> ButtonInputDelay();

    void SerializeState(novel::StateMap& state) const override;
    Task<> DeserializeState(novel::StateMap state) override;

    // Who is being dressed.
    QString CharacterId;

signals:
    // The first option of a batch is shown (`firstShown`), a page has been turned to, or a restore has brought one
    // back. `processCost` is whether this picker handles prices.
    void OnChoiceSelected(const novel::ChoiceState& option, bool firstShown, bool processCost);
    // A page turned to, which the actor plays with the picker still up, or the last choice once Ready is `confirmed`.
    // It stands for the one-argument `OnChoice` of other panels, which a look-picker does not raise.
    void OnChoice(const novel::ChoiceState& choice, bool confirmed);
    // Raised before `OnChoice`, whose script may already bring the next batch.
    void OnChoiceConfirmed(bool paid);
    void changed();

private:
    int PageCount() const { return int(_choices.size()) - 1; }
    bool HasCurrent() const { return _currentChoice >= 0 && _currentChoice < std::ssize(_choices); }
    ChoiceOffer CurrentOffer() const;
    Task<> SettleAsync(CancellationToken token);
    void ShowCurrentPage();
    void TurnPage(int step);
    Task<> RunTrailerAsync(AddChoiceData run, CancellationToken token);

    bool _itProcessCost;
    std::vector<novel::ChoiceState> _choices;
    int _currentChoice = 0;
    bool _removeAllButtonsPending = false;
    bool _settled = false;
    CancellationSource _settling;
    bool _isTrailerRun = false;

    QString _choiceText;
    QVariantMap _price = PriceTagOf({});
    int _dotCount = 0;
    bool _readyHighlighted = false;
    Flow _inputDelay{[this] { emit changed(); }};
    // A child rather than a member, so that it outlives the view.
    CustomizationInfoView* _infoView;
};
