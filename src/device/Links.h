// Hands addresses to the player's browser or mail program, and opens the system's own settings.
#pragma once

#include <QString>

class QUrl;

namespace device {

class ILinks {
public:
    virtual ~ILinks() = default;

    // Addresses can come from a server, so anything but http, https and mailto is refused. Logs and answers false
    // when nothing was opened.
    bool Open(const QString& address);
    // A web page or a mail address.
    static bool IsOpenable(const QString& address);
    // The system's settings, where the player makes room on the disk among other things. Logs and answers false
    // when the system has none to open.
    bool OpenSystemSettings();

protected:
    virtual bool Launch(const QUrl& url) = 0;
    virtual bool LaunchSystemSettings() = 0;
};

}  // namespace device
