/*
 * Shows the modal UI for the first hold and hides it after the last; with two holds, the end of
 * one only lowers the count.
 */
#include "ui/widgets/InputBlockerUI.h"

InputBlockerUI::InputBlockerUI()
    : ManagedUI(
          {.layer = novel::UILayer::System, .role = novel::StoryRole::Independent, .fadeTime = 0, .modal = true}) {}

InputBlockerUI::Hold::Hold(InputBlockerUI* blocker) : _blocker(blocker) {
    if (_blocker) _blocker->Take();
}

InputBlockerUI::Hold::~Hold() {
    // Null when made without a blocker, or when the blocker was destroyed before this hold.
    if (_blocker) _blocker->Release();
}

void InputBlockerUI::Take() {
    if (_holders++ == 0) SetVisibility(true);
}

void InputBlockerUI::Release() {
    if (--_holders == 0) SetVisibility(false);
}
