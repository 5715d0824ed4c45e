// Opens web pages and mail addresses with the player's own programs. Where none takes an address, it is copied and
// the player is told where the page is, as a phone offers to copy a link that no app opens; of a mail, its address,
// subject and text are copied as written, ready to paste into a new mail.
#pragma once

#include <QObject>

#include "device/Clipboard.h"
#include "device/Links.h"
#include "device/Terms.h"

namespace device {

class Browser : public QObject {
    Q_OBJECT
public:
    Browser(ILinks& links, IClipboard& clipboard, const Terms& terms)
        : _links(links), _clipboard(clipboard), _terms(terms) {}

    // An address that ILinks refuses is neither opened nor copied.
    void Open(const QString& address);

signals:
    void OnNotice(const QString& message);

private:
    ILinks& _links;
    IClipboard& _clipboard;
    const Terms& _terms;
};

}  // namespace device
