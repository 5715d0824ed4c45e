// Everything the game asks of the machine it runs on. There is one at a time. A service takes the parts it needs
// through its constructor; static facades use Current().
#pragma once

#include "device/AppLinks.h"
#include "device/Browser.h"
#include "device/Lifecycle.h"
#include "device/NotificationPermission.h"
#include "device/Platform.h"
#include "device/Preferences.h"
#include "device/RewardedVideo.h"
#include "device/Scenes.h"
#include "device/Sharing.h"
#include "device/SystemInfo.h"
#include "device/Terms.h"

namespace device {

class Device {
    // What a phone would keep outside the app's reach, so that clearing the preferences does not lose it.
    Preferences _system;

public:
    // An empty language stands for the system's own.
    Device(DataFolder& data, const Content& content, const Platform& platform, const QString& language,
           bool debugBuild);
    ~Device();
    Q_DISABLE_COPY_MOVE(Device)

    DataFolder& data;
    const Content& content;
    const bool debugBuild;
    const SystemInfo info;

    IClipboard& clipboard;
    ILinks& links;
    IAudio& audio;
    Reachability& reachability;

    Preferences preferences;
    Terms terms;
    Lifecycle lifecycle;
    Sharing sharing;
    Browser browser;
    NotificationPermission notificationPermission;
    RewardedVideo adverts;
    Scenes scenes;
    AppLinks appLinks;
};

// The device of the running game. Throws when there is none.
Device& Current();

}  // namespace device
