// The quiz's mute button, which a reader may press while the engine is still starting.
#include "novel/BuiltInServices.h"
#include "novel/uis/UIManager.h"
#include "screens/onboarding/views/SoundButton.h"
#include "support/TestDevice.h"

namespace {

TEST(SoundButton, MutesAtOnceAndKeepsItInTheSettingsOnceTheEngineIsUp) {
    // Declared first, so it outlives the engine and the button, which are handed references to its
    // parts.
    TestDevice device;
    novel::UIRegistry uis;
    novel::Engine engine{device.content};
    engine.Provide(*device);
    engine.Provide(device->data);
    engine.Provide(device->preferences);
    engine.Provide(device->audio);
    engine.Provide(uis);
    novel::AddBuiltInServices(engine);
    const QString settings = device.folder.Path("data/saves/Settings.json");

    // The engine is not initialized yet, so the press has to reach the device's volume without the
    // engine's audio manager.
    SoundButton button(*device, engine);
    button.PressSoundButton();
    EXPECT_TRUE(button.IsMuted());
    EXPECT_EQ(device.platform.audio.masterVolume, 0);
    // Time passes before the check, so a write that is merely delayed would show up too.
    device.clock.Advance(1);
    EXPECT_FALSE(QFileInfo::exists(settings));

    Await(engine.InitializeAsync());
    device.clock.Advance(1);
    EXPECT_EQ(device.platform.audio.masterVolume, 0);
    EXPECT_THAT(device.folder.Read("data/saves/Settings.json").toStdString(),
                testing::HasSubstr(R"("AudioManager.MasterVolume":0)"));

    // The volume is raised by hand because it is already 0: a second press that muted again would
    // otherwise go unnoticed.
    device.platform.audio.masterVolume = 0.5;  // a second press changes nothing
    button.PressSoundButton();
    EXPECT_EQ(device.platform.audio.masterVolume, 0.5);
}

}  // namespace
