// The reader's "go on". It completes a line that is being revealed, and otherwise lets the story go on from it.
#pragma once

#include <vector>

#include "core/Cancellation.h"
#include "novel/Service.h"

namespace novel {

class ContinueInput : public Service {
    Q_OBJECT
public:
    // Ends the waits that began before the call, in the order in which they began.
    void Trigger();
    // Ends at the next Trigger, or is cancelled with the token. A line that waits for the reader costs no connection.
    Task<> WaitAsync(const CancellationToken& token = {});

private:
    std::vector<CompletionSource<>> _waits;
    // The room of the list before, so that taking turns costs no allocation.
    std::vector<CompletionSource<>> _spare;
};

}  // namespace novel
