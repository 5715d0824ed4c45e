// The actor of one choice panel. It keeps the open choices; when the panel reports one as taken, it closes the branch
// point, plays that choice's script and lets the story go on.
#pragma once

#include "novel/actors/PanelActor.h"
#include "novel/actors/choices/ChoicePanel.h"

namespace novel {

class ChoiceHandler : public PanelActor {
    Q_OBJECT
public:
    ChoiceHandler(const QString& id, const ChoiceHandlerMetadata& metadata) : PanelActor(id), _metadata(metadata) {}
    // Called once, straight after construction. An override may check the panel's class and listen to more of it.
    virtual void Initialize(std::unique_ptr<ChoicePanel> panel);

    const ChoiceHandlerMetadata& Metadata() const { return _metadata; }
    ChoicePanel& HandlerPanel() const { return static_cast<ChoicePanel&>(UI()); }

    // In the order added.
    const std::vector<ChoiceState>& Choices() const { return _choices; }
    // An empty choice when it is not open.
    ChoiceState GetChoice(const QString& id) const;
    void AddChoice(const ChoiceState& choice);
    void RemoveChoice(const QString& id);
    // Takes a choice in the reader's stead. Throws when it is not open.
    virtual void HandleChoice(const QString& id);

    void SaveState(StateMap& state, const QString& record) const override;
    Task<> LoadStateAsync(StateMap state, QString record) override;

protected:
    // Ignores a choice that is not open, such as the second report of one tap. A reset, a load or a rollback cancels
    // the choice's script.
    void TakeChoice(ChoiceState choice, bool hidePanel);
    // The same for any choice, and without closing the branch point.
    void PlayChoice(ChoiceState choice, bool hidePanel);

private:
    bool IsOpen(const QString& id) const { return std::ranges::count(_choices, id, &ChoiceState::id) > 0; }

    ChoiceHandlerMetadata _metadata;
    std::vector<ChoiceState> _choices;
};

}  // namespace novel
