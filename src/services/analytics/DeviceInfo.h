// The ids of this device that every analytics event carries.
#pragma once

#include <QString>

namespace DeviceInfo {

// The advertising id. A desktop gives none, so it is empty unless the preferences hold one.
QString Idfa();
// False only for the all-zero id of a player who has opted out.
bool IsIdfaReceived();
QString UniqueDeviceId();

}  // namespace DeviceInfo
