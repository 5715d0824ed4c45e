#include "device/Links.h"

#include <QUrl>

#include "core/Log.h"

namespace device {

bool ILinks::Open(const QString& address) {
    const QUrl url(address);
    const bool isWebPage = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    if (!url.isValid() || !(isWebPage || url.scheme() == "mailto")) {
        Log::Warning("Refused to open a link that is neither a web page nor a mail address: " + address);
        return false;
    }
    if (Launch(url)) return true;
    Log::Warning("No program opens " + url.scheme() + " links.");
    return false;
}

}  // namespace device
