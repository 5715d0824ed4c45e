// The base of the UIs that offer choices. A ChoiceHandler fills one and listens to it.
//
// On a load or a rollback the handler first removes and adds its choices, then the panel's `DeserializeState` runs, and
// last its visibility is restored.
#pragma once

#include "novel/actors/Actor.h"
#include "novel/actors/choices/ChoiceState.h"
#include "novel/uis/ManagedUI.h"

namespace novel {

struct ChoiceHandlerMetadata {
    // Two classes in the ActorRegistry.
    QString Implementation = "ChoiceHandler";
    QString Panel = "ChoiceHandlerPanel";
    // The script of a choice starts only once the panel has faded out.
    bool WaitHideOnChoice = false;
    ActorData Data;
    JSON_MEMBERS(Implementation, Panel, WaitHideOnChoice, Data)
};

class ChoicePanel : public ManagedUI {
    Q_OBJECT
public:
    explicit ChoicePanel(UIOptions options = {.layer = UILayer::Choices}) : ManagedUI(options) {}

    virtual void AddChoiceButton(const ChoiceState& choice) = 0;
    virtual void RemoveChoiceButton(const QString& id) = 0;
    // The buttons stay while the panel fades, and go when the next one is added.
    virtual void RemoveAllChoiceButtonsDelayed() = 0;

signals:
    // The reader has taken this choice.
    void OnChoice(const novel::ChoiceState& choice);
    // The ChoiceHandlerManager passes it on for all panels.
    void OnPaidChoiceDisplayed();
};

}  // namespace novel
