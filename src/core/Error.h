// The two ways in which an operation ends without a result.
#pragma once

#include <QString>
#include <stdexcept>

// A failure, with a message that names its cause.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

// Unwinds a task that is no longer wanted. It is no failure and deliberately no std::exception, so that
// `catch (const std::exception&)` lets it pass. Whoever catches it may have lost their owner, and must check.
struct Cancelled {};
