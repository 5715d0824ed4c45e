// Awaiting Qt signals. A wait is cancelled when its sender goes.
#pragma once

#include <QObject>

#include "core/Cancellation.h"

namespace detail {

// Ends the wait with a cancellation when the sender goes before it has emitted, so that the waiter is not held for
// ever; and lets go of both connections once the wait is over.
template <class T>
void EndWithSender(const QObject& sender, const CompletionSource<T>& source, QMetaObject::Connection emitted) {
    const auto gone = QObject::connect(&sender, &QObject::destroyed, [source] { source.Cancel(); });
    source.GetTask().WhenDone([emitted, gone] {
        QObject::disconnect(emitted);
        QObject::disconnect(gone);
    });
}

}  // namespace detail

// Ends at the first emission of the signal after which `condition` holds; at once when it holds already.
template <class Sender, class Signal, class Condition>
Task<> WaitUntil(Sender& sender, Signal signal, Condition condition, const CancellationToken& token = {}) {
    const CompletionSource<> source;
    token.Guard(source);
    if (condition()) source.SetResult();
    if (source.IsDone()) return source.GetTask();
    const auto connection = QObject::connect(&sender, signal, &sender, [source, condition] {
        if (condition()) source.SetResult();
    });
    detail::EndWithSender(sender, source, connection);
    return source.GetTask();
}

// As above, for a condition that reads `owner`: it is not asked any more once the owner is gone.
template <class Sender, class Signal, class Condition>
Task<> WaitUntil(const QObject* owner, Sender& sender, Signal signal, Condition condition,
                 const CancellationToken& token = {}) {
    return WaitUntil(sender, signal, [alive = QPointer(owner), condition] { return !alive || condition(); }, token);
}

// Ends at the next emission. `WaitSignal<bool>(...)` gives the signal's first argument.
template <class T = void, class Sender, class Signal>
Task<T> WaitSignal(Sender& sender, Signal signal, const CancellationToken& token = {}) {
    const CompletionSource<T> source;
    token.Guard(source);
    QMetaObject::Connection connection;
    if constexpr (std::is_void_v<T>) {
        connection = QObject::connect(&sender, signal, &sender, [source] { source.SetResult(); });
    } else {
        connection = QObject::connect(&sender, signal, &sender, [source](T value) { source.SetResult(value); });
    }
    detail::EndWithSender(sender, source, connection);
    return source.GetTask();
}
