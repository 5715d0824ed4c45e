// Asks the reader to type the value of a variable. A slot saved meanwhile keeps the question and what was typed.
#pragma once

#include "novel/uis/ManagedUI.h"

namespace novel {

class VariableManager;

class VariableInputPanel : public ManagedUI {
    Q_OBJECT
    Q_PROPERTY(QString summary READ Summary NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ CanSubmit NOTIFY changed)
public:
    struct Request {
        int lineIndex = 0;
        QString variableName;
        // With markup.
        QString summary;
        // What the field holds.
        QString value;
        JSON_MEMBERS(lineIndex, variableName, summary, value)
    };

    explicit VariableInputPanel(VariableManager& variables);

    void Ask(Request request);

    const QString& Summary() const { return _request.summary; }
    const QString& Text() const { return _request.value; }
    // Not while the text is blank.
    bool CanSubmit() const { return !Text().trimmed().isEmpty(); }

    Q_INVOKABLE void HandleInputChanged(const QString& text);
    Q_INVOKABLE virtual void Submit();

    void SerializeState(StateMap& state) const override;
    Task<> DeserializeState(StateMap state) override;

signals:
    void changed();
    // The variable is written and the panel hidden by now.
    void OnSubmit();

private:
    VariableManager& _variables;
    Request _request;
};

}  // namespace novel
