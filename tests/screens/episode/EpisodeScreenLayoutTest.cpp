// The episode screen keeps what it places over the cover apart on every common phone shape.
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "support/Testing.h"

namespace {

QRectF AreaOf(drive::Playthrough& play, const QString& name) {
    const auto seen = drive::Find(play.Look(), {name});
    return seen ? seen->area : throw Error(name + " is not on the screen");
}

// The story's actions sit at the right edge and grow upward as more are added under the like, so the hunt's heart of
// the story that hides one keeps out of the whole lane above them, not only out of what they cover today.
TEST(EpisodeScreenLayout, TheHiddenHeartKeepsOutOfTheWayOfTheStorysActions) {
    ui::GameWindow::PrepareProcess();
    for (const QSize size : {QSize(432, 768), QSize(432, 936), QSize(432, 1008)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        drive::Playthrough play({}, size);
        play.Stepped().TheGame().Start();
        drive::ExecuteAll(play, "tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz +
                                    "; gone startScreen; tap categoriesTitle");
        drive::ExecuteAll(play, R"(tap genresButton; drag categoryRail -300 0; advance 1; tap "Horror")");
        drive::ExecuteAll(play, "tap story10; wait heart6; advance 2");

        const QRectF heart = AreaOf(play, "heart6");
        const QRectF actions = AreaOf(play, "storyActions");
        const QRectF lane(actions.left(), 0, actions.width(), actions.bottom());
        EXPECT_FALSE(heart.intersects(lane)) << "heart at " << heart.x() << "," << heart.y();
        EXPECT_TRUE(QRectF(QPointF(), size).contains(heart));
        EXPECT_FALSE(heart.intersects(AreaOf(play, "showStats")));
    }
}

}  // namespace
