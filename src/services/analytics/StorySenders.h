// The senders of the panels inside a story. They are given plain values, and add where the story stands.
#pragma once

#include "novel/actors/choices/ChoiceState.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/foundation/CurrencyType.h"

namespace novel {
class Navigator;
}

// An amount of 0 is a free choice.
struct ChoicePrice {
    int amount = 0;
    CurrencyType currency = CurrencyType::None;
};

namespace ChoiceHandlerButtonAnalytics {
// Call it once for a choice that was taken, and not for a refused one. It goes out a second later, with the balances of
// that moment.
void SendConfirmed(const QString& choiceText, ChoicePrice price);
}  // namespace ChoiceHandlerButtonAnalytics

namespace ChatMessageAnalytics {
// `price` is that of the priced choice among those shown. An empty question is left out.
void SendChoiceShown(const QString& questionText, ChoicePrice price);
}  // namespace ChatMessageAnalytics

// Follows one look-picker: it reports the first option of a batch, and each confirmed look. It goes by the variable
// that the option selected last sets; an option that sets none is neither remembered nor reported.
class ChoseLookAnalytics : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void OnChoiceSelected(const novel::ChoiceState& option, bool firstShown, bool processCost);
    void OnChoiceConfirmed(bool paid);

private:
    QString _variable;
};

namespace MagikAnalytics {
void SendShown(int magicAllocated);
}

namespace VariableInputAnalytics {
void SendShown();
void SendConfirmed(const QString& characterName);
}  // namespace VariableInputAnalytics

namespace InGameHeaderAnalytics {
void SendEvent(const QString& eventName);
}

// Reports where the player was when quitting inside a story.
class StoryDropoutAnalytics : public novel::Service {
    Q_OBJECT
public:
    explicit StoryDropoutAnalytics(const novel::Navigator& navigator) : _navigator(navigator) {}
    Task<> InitializeServiceAsync() override;

private:
    void Send();
    QString DropoutPlace() const;

    const novel::Navigator& _navigator;
};
