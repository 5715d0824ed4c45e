#include "novel/actors/printers/ContinueInput.h"

namespace novel {

void ContinueInput::Trigger() {
    // A wait that begins inside the call is for the next tap: the one that completes a line does not also go on.
    const CompletionSource<> now = std::exchange(_next, {});
    now.SetResult();
}

}  // namespace novel
