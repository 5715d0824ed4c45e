/*
 * Builds the services a running game uses, shares them through Current() and saves their stores at
 * the end. Members are built in the order the class declares them, so _system is loaded before the
 * device id is read from it. Lifecycle signals pause and resume the audio.
 */
#include "device/Device.h"

#include <QUuid>

namespace device {

namespace {

Device* current = nullptr;

QString LastingDeviceId(Preferences& store) {
    const QString key = "DeviceId";
    if (store.GetString(key).isEmpty()) {
        store.SetString(key, QUuid::createUuid().toString(QUuid::Id128));
        // Written at once rather than at the end of the frame, so a new id is not lost if the run
        // ends early.
        store.Save();
    }
    return store.GetString(key);
}

}  // namespace

Device::Device(DataFolder& data, const Content& content, const Platform& platform, const QString& language,
               bool debugBuild)
    : _system(data, "device.json"),
      data(data),
      content(content),
      debugBuild(debugBuild),
      info(SystemInfo::Detect(language, LastingDeviceId(_system))),
      clipboard(platform.clipboard),
      links(platform.links),
      audio(platform.audio),
      reachability(platform.reachability),
      preferences(data, "preferences.json"),
      terms(content, _system),
      sharing(clipboard, terms, platform.picturesDir),
      browser(links, clipboard, terms),
      notificationPermission(_system),
      adverts(content, audio) {
    if (current) throw Error("Another game is still running in this process.");
    current = this;

    // The audio outlives the device, so an earlier game may have left it paused.
    audio.SetPaused(false);
    QObject::connect(&lifecycle, &Lifecycle::OnPause, [this] { audio.SetPaused(true); });
    QObject::connect(&lifecycle, &Lifecycle::OnResume, [this] { audio.SetPaused(false); });
}

Device::~Device() {
    // Unloading comes before the saves, so changes made to the preferences meanwhile still reach
    // the file, and Current() still answers.
    scenes.Unload();
    preferences.Save();
    _system.Save();
    current = nullptr;
}

Device& Current() {
    if (!current) throw Error("No game is running.");
    return *current;
}

}  // namespace device
