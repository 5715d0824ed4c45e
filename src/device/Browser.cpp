#include "device/Browser.h"

#include <QUrl>
#include <QUrlQuery>

namespace device {

namespace {

// The mail as the player would write it by hand: who it goes to, its subject, then its text.
QString WrittenOut(const QUrl& mail) {
    const QUrlQuery query(mail);
    return "To: " + mail.path() + "\nSubject: " + query.queryItemValue("subject", QUrl::FullyDecoded) + "\n\n" +
           query.queryItemValue("body", QUrl::FullyDecoded);
}

}  // namespace

void Browser::Open(const QString& address) {
    if (!ILinks::IsOpenable(address) || _links.Open(address)) return;
    if (const QUrl url(address); url.scheme() == "mailto") {
        _clipboard.SetText(WrittenOut(url));
        emit OnNotice(_terms.Translate("Device/mail_copied", {{"ADDRESS", url.path()}}));
        return;
    }
    _clipboard.SetText(address);
    emit OnNotice(_terms.Translate("Device/link_copied", {{"ADDRESS", address}}));
}

}  // namespace device
