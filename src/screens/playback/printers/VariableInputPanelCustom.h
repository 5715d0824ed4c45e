// The panel in which the reader names the heroine.
#pragma once

#include "novel/uis/VariableInputPanel.h"

class VariableInputPanelCustom : public novel::VariableInputPanel {
    Q_OBJECT
public:
    explicit VariableInputPanelCustom(novel::VariableManager& variables);

protected:
    void HandleVisibilityChanged(bool visible) override;
};
