/*
 * Formats an error as text.
 */
#include "cloud/Result.h"

namespace cloud {

QString Error::Report() const {
    // Filling all three in one call leaves a "%1" inside the message untouched.
    const QString report = QString("%1 (%2): %3").arg(name, QString::number(code), message);
    return details.isEmpty() ? report : report + " " + details.simplified();
}

}  // namespace cloud
