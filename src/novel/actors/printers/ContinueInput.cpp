#include "novel/actors/printers/ContinueInput.h"

namespace novel {

void ContinueInput::Trigger() {
    // A wait that begins inside the call is for the next tap: the one that completes a line does not also go on.
    auto due = std::exchange(_waits, std::move(_spare));
    for (const CompletionSource<>& wait : due) wait.SetResult();
    due.clear();
    _spare = std::move(due);
}

Task<> ContinueInput::WaitAsync(const CancellationToken& token) {
    const CompletionSource<> wait;
    token.Guard(wait);
    if (wait.IsDone()) return wait.GetTask();
    // Waits that were cancelled go before the list grows.
    if (_waits.size() == _waits.capacity()) std::erase_if(_waits, [](const auto& each) { return each.IsDone(); });
    _waits.push_back(wait);
    return wait.GetTask();
}

}  // namespace novel
