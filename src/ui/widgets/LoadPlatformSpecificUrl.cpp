/*
 * Hands the stored Android address to the device's browser; the iOS one is not read.
 */
#include "ui/widgets/LoadPlatformSpecificUrl.h"

#include "device/Device.h"

void LoadPlatformSpecificUrl::LoadURL() const {
    device::Current().browser.Open(_androidUrl);
}
