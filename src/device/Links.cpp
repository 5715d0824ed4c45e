/*
 * Checks an address before handing it to the platform's Launch(), and logs when nothing opens.
 */
#include "device/Links.h"

#include <QUrl>

#include "core/Log.h"

namespace device {

bool ILinks::IsOpenable(const QString& address) {
    const QUrl url(address);
    const bool isWebPage = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    return url.isValid() && (isWebPage || url.scheme() == "mailto");
}

bool ILinks::Open(const QString& address) {
    if (!IsOpenable(address)) {
        Log::Warning("Refused to open a link that is neither a web page nor a mail address: " + address);
        return false;
    }
    const QUrl url(address);
    if (Launch(url)) return true;
    // Only the scheme is logged here, not the whole address.
    Log::Warning("No program opens " + url.scheme() + " links.");
    return false;
}

bool ILinks::OpenSystemSettings() {
    if (LaunchSystemSettings()) {
        Log::Info("Opened the system settings.");
        return true;
    }
    Log::Warning("No system settings to open.");
    return false;
}

}  // namespace device
