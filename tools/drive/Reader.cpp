#include "drive/Reader.h"

namespace drive {
namespace {

constexpr int kMostSteps = 5000;
constexpr double kStepSeconds = 0.4;

// What may stand in the reader's way, the most pressing first.
const QStringList kControls = {
    "closeAchieveGift", "closeTutorial",          "closeXpTutorial", "viewInsight",  "closeInsights",
    "closeNotEnough",   "unlockNewEpisodeButton", "submit",          "confirmImage", "lookReady",
    "turnCard",         "pricedChoice",           "freeChoice",      "continue"};

}  // namespace

void ReadUntil(Playthrough& play, const Word& target) {
    bool refused = false;
    for (int step = 0; step < kMostSteps; ++step) {
        const QList<Seen> screen = play.Look();
        if (Find(screen, target)) return;
        for (const QString& name : kControls) {
            const auto control = Find(screen, {name});
            // A card can be turned any number of times, and must not keep the reader from going on.
            const bool passedOver = (name == "pricedChoice" && refused) || (name == "turnCard" && step % 4 != 0);
            if (!control || !control->enabled || passedOver) continue;
            refused = name == "closeNotEnough" || (refused && name != "freeChoice");
            play.TapAt(control->area.center().toPoint());
            break;
        }
        play.Stepped().clock.Advance(kStepSeconds);
    }
    throw Error("the story does not get to " + target.AsWritten());
}

}  // namespace drive
