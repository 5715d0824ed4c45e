// The reader's "go on". It completes a line that is being revealed, and otherwise lets the story go on from it.
#pragma once

#include "core/Cancellation.h"
#include "novel/Service.h"

namespace novel {

class ContinueInput : public Service {
    Q_OBJECT
public:
    // Ends the waits that began before the call, in the order in which they began.
    void Trigger();
    // Ends at the next Trigger, or is cancelled with the token. Every wait until then shares one task, so that a line
    // that waits for the reader costs no connection of its own.
    Task<> WaitAsync(const CancellationToken& token = {}) const { return WithCancellation(_next.GetTask(), token); }

private:
    CompletionSource<> _next;
};

}  // namespace novel
