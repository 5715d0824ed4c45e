/*
 * Plays sounds through the real audio manager into a fake speaker and compares what is heard after
 * fades, a saved slot and a reset.
 */
#include "novel/audio/AudioManager.h"

#include "ScriptFixture.h"
#include "device/FakePlatform.h"

namespace novel {
namespace {

class AudioManagerTest : public ScriptFixture {
protected:
    AudioManagerTest() {
        // Empty files will do, as the test looks at names and volumes only.
        for (const QString name : {"waves", "waltz", "bell"}) content.Write("Audio/" + name + ".wav", "");
        Restart([this] { engine->Provide<device::IAudio>(speaker); });
    }

    // Once the fades are over.
    QString Heard() {
        // Longer than the fades of 1 used below, so a replaced track is gone by then.
        clock.Advance(5);
        QStringList heard;
        for (const auto& sound : speaker.started) {
            if (sound) heard.append(Format("{0} {1}", QFileInfo(sound->file).baseName(), sound->volume));
        }
        return heard.join(", ");
    }

    FakeAudio speaker;
};

TEST_F(AudioManagerTest, MusicReplacesMusicAndASlotBringsBackOnlyWhatLoops) {
    auto& audio = Get<AudioManager>();
    audio.Play({"waves", 1, true, true}, 1);
    // The same track again changes its volume and does not sound twice.
    audio.Play({"waves", 0.5, true, true}, 1);
    audio.Play({"bell"});
    EXPECT_EQ(Heard(), "waves 0.5, bell 1");
    Await(State().SaveGameAsync("slot"));

    audio.Play({"waltz", 1, true, true}, 1);
    EXPECT_EQ(Heard(), "bell 1, waltz 1");
    Await(State().LoadGameAsync("slot"));
    // The bell was playing when the slot was saved, but it does not loop.
    EXPECT_EQ(Heard(), "waves 0.5");
    Await(State().ResetStateAsync());
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace novel
