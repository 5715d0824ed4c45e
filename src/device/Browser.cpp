#include "device/Browser.h"

namespace device {

void Browser::Open(const QString& address) {
    if (!ILinks::IsOpenable(address) || _links.Open(address)) return;
    _clipboard.SetText(address);
    emit OnNotice(_terms.Translate("Device/link_copied", {{"ADDRESS", address}}));
}

}  // namespace device
