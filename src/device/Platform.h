// The parts of the device that reach outside the game's own folder: real ones for a player, fakes for tests.
// They outlive the game that uses them.
#pragma once

#include "device/Audio.h"
#include "device/Clipboard.h"
#include "device/Links.h"
#include "device/Reachability.h"

namespace device {

struct Platform {
    IClipboard& clipboard;
    ILinks& links;
    IAudio& audio;
    Reachability& reachability;
    QString picturesDir;  // Where shared pictures are put.
};

}  // namespace device
