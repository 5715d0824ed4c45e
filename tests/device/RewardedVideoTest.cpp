/*
 * Plays rewarded adverts from a made-up network on stepped time. Network writes the settings and
 * the music into a scratch folder, opens a device over it and puts the outcome of every signal it
 * connects into one list. A test makes a request and calls Answers, which lets a second pass and
 * takes the list. That second also counts towards an advert being shown, so the tests add only the
 * time still lacking.
 */
#include "device/RewardedVideo.h"
#include "support/TestDevice.h"

using testing::ElementsAre;

namespace {

// A network whose adverts last four seconds and may be closed after two.
QString NetworkSettings(double fillRate) {
    // answerSeconds is half the second that Answers lets pass, so one call is enough for an
    // answer.
    return Format(R"({"fillRate": {0}, "seconds": 4, "closableAfter": 2, "answerSeconds": 0.5,
                      "trailers": [{"title": "The Borrowed Moon", "cover": "Covers/moon",
                                    "scenes": ["Backgrounds/lobby"], "music": "Tide"}]})",
                  fillRate);
}

struct Network {
    // Written puts the files into folder before the device opens over it. Members are built in the
    // order of their declaration, so folder has to stay above device.
    explicit Network(double fillRate) : device(Written(folder, fillRate)) {
        device::RewardedVideo& adverts = device->adverts;
        QObject::connect(&adverts, &device::RewardedVideo::AdLoaded, [this] { answers << "loaded"; });
        QObject::connect(&adverts, &device::RewardedVideo::AdFailedToLoad,
                         [this](const QString&, const QString& error) { answers << error; });
        QObject::connect(&adverts, &device::RewardedVideo::ShowFailed,
                         [this](const QString&, const QString& error) { answers << error; });
        QObject::connect(&adverts, &device::RewardedVideo::ShowCompleted,
                         [this](const QString&, const QString& state) { answers << state; });
        adverts.Initialize("4817263", false);
        device.clock.Advance(1);
    }

    static QStringList Written(const ScratchFolder& folder, double fillRate) {
        folder.Write("Adverts/network.json", NetworkSettings(fillRate).toUtf8());
        folder.Write("Audio/Tide.wav", "RIFF");
        return {folder.Path()};
    }

    // What the network answered to the requests since the last call.
    QStringList Answers() {
        device.clock.Advance(1);
        return std::exchange(answers, {});
    }

    ScratchFolder folder;
    TestDevice device;
    QStringList answers;
};

TEST(RewardedVideo, FindsAdvertsAsOftenAsItsFillRateSaysTheFirstAmongThem) {
    // A 1 is a request that found an advert. At 0.8 every fifth finds none, at 0.5 every second
    // one.
    const struct {
        double fillRate;
        QString found;
    } cases[] = {{0.8, "1111011110"}, {0.5, "1010101010"}, {0, "0000000000"}, {1, "1111111111"}};
    for (const auto& [fillRate, found] : cases) {
        // A new network for each rate, so that its pattern begins at the first request.
        Network network(fillRate);
        QString seen;
        for (int request = 0; request < found.size(); ++request) {
            network.device->adverts.Load("Rewarded_Android");
            seen += network.Answers() == QStringList{"loaded"} ? '1' : '0';
        }
        EXPECT_EQ(seen, found) << "at a fill rate of " << fillRate;
    }

    Network steered(0.5);
    // By the rate of 0.5 the first request would find an advert, and three in a row would not;
    // both modes overrule it.
    steered.device->adverts.SetFill(device::RewardedVideo::Fill::Never);
    steered.device->adverts.Load("Rewarded_Android");
    EXPECT_THAT(steered.Answers(), ElementsAre("NO_FILL"));
    steered.device->adverts.SetFill(device::RewardedVideo::Fill::Always);
    for (int request = 0; request < 3; ++request) steered.device->adverts.Load("Rewarded_Android");
    EXPECT_THAT(steered.Answers(), ElementsAre("loaded", "loaded", "loaded"));
}

TEST(RewardedVideo, CompletesAnAdvertOnlyWhenItWasClosedAfterItsEnd) {
    Network network(1);
    device::RewardedVideo& adverts = network.device->adverts;
    adverts.Show("Rewarded_Android");
    EXPECT_THAT(network.Answers(), ElementsAre("NOT_READY"));

    adverts.Load("Rewarded_Android");
    network.Answers();
    adverts.FailNextShow();
    adverts.Show("Rewarded_Android");
    EXPECT_THAT(network.Answers(), ElementsAre("VIDEO_PLAYER_ERROR"));

    // The advert stays loaded after a failed show.
    adverts.Show("Rewarded_Android");
    ASSERT_TRUE(adverts.Current());
    EXPECT_EQ(adverts.Current()->trailer.title, "The Borrowed Moon");
    EXPECT_FALSE(adverts.Current()->closable);
    ASSERT_EQ(network.device.platform.audio.started.size(), 1);
    EXPECT_TRUE(network.device.platform.audio.started[0]->file.endsWith("Audio/Tide.wav"));
    adverts.Show("Rewarded_Android");
    EXPECT_THAT(network.Answers(), ElementsAre("ALREADY_SHOWING"));
    // One second has passed since Show, inside Answers, and closing is allowed after two. The
    // refused second Show did not start the advert again, or the next second would not make it
    // closable.
    EXPECT_FALSE(adverts.Current()->closable);
    network.device.clock.Advance(1);
    EXPECT_TRUE(adverts.Current()->closable);
    adverts.Close();
    EXPECT_FALSE(adverts.Current());
    EXPECT_TRUE(network.device.platform.audio.started[0].isNull());
    EXPECT_THAT(network.Answers(), ElementsAre("SKIPPED"));

    // Showing used the advert up.
    adverts.Show("Rewarded_Android");
    EXPECT_THAT(network.Answers(), ElementsAre("NOT_READY"));
    adverts.Load("Rewarded_Android");
    network.Answers();
    adverts.Show("Rewarded_Android");
    // All four seconds pass, yet the advert stays until Close, and the reward state is COMPLETED.
    // The second Close finds no advert and adds no answer.
    network.device.clock.Advance(4);
    EXPECT_EQ(adverts.Current()->secondsLeft, 0);
    adverts.Close();
    adverts.Close();
    EXPECT_THAT(network.Answers(), ElementsAre("COMPLETED"));
}

}  // namespace
