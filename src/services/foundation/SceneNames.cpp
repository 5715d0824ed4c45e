/*
 * Asks the device's scenes about a scene, or loads one, by its enum name.
 */
#include "services/foundation/SceneNames.h"

#include "device/Device.h"

bool IsSceneActive(SceneNames scene) {
    return device::Current().scenes.Active() == EnumName(scene);
}

void LoadScene(SceneNames scene) {
    device::Current().scenes.Load(EnumName(scene));
}
