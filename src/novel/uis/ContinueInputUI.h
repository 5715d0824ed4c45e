// The layer behind the story's UIs that takes the reader's tap to go on.
#pragma once

#include "novel/uis/ManagedUI.h"

namespace novel {

class ContinueInput;
class UIManager;

class ContinueInputUI : public ManagedUI {
    Q_OBJECT
    // Keys know no stacking: they must not turn the page under a screen, a popup or a text field.
    Q_PROPERTY(bool takesKeys READ TakesKeys NOTIFY OnTakesKeysChanged)
public:
    ContinueInputUI(ContinueInput& input, UIManager& uis);
    void Start() override;

    bool TakesKeys() const;
    Q_INVOKABLE void Continue();

signals:
    void OnTakesKeysChanged();

private:
    void Watch(ManagedUI* ui);

    ContinueInput& _input;
    UIManager& _uis;
};

}  // namespace novel
