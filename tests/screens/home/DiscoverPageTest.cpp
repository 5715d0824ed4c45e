/*
 * Plays the discover page in a real window through text commands, as a player's hand would, and
 * then measures the resulting items and scroll positions. A launch writes a generated catalogue
 * into a scratch folder and restarts the game on it; the first launch in a test also passes the
 * terms and the quiz. The tests cover the number of items a large catalogue creates, which list a
 * gesture moves, and a toggle built at run time in the page's own QML engine.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "core/Json.h"
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "screens/startpopups/RateUsPopup.h"
#include "support/Testing.h"

namespace {

class DiscoverPageTest : public testing::Test {
protected:
    // Runs before the first fixture is built, which matters because the playthrough is a member
    // and is built with it.
    static void SetUpTestSuite() { ui::GameWindow::PrepareProcess(); }

    void Play(const QString& lines) { drive::ExecuteAll(play, lines); }

    // That many stories, each of which is in every block and category that it can be in.
    void Launch(int count) {
        Json catalogue = Json::parse(R"({"categoryTropes": ["SlowBurn"], "stories": []})");
        Json story = Json::parse(R"({"title": "Story", "coverAlias": "moon", "billboardCoverAlias": "moon",
            "isNewStoryFlag": true, "episodes": [{"id": 1, "scriptName": "moon_1"}, {"id": 2, "isComingSoon": true}],
            "sorting": {"tropes": ["SlowBurn"]}})");
        // One object serves as the template: its id and billboard flag are overwritten and a copy
        // is appended on each turn. Stories 1 to 3 go on the billboard, however large the
        // catalogue is.
        for (int id = 1; id <= count; ++id) {
            story["id"] = id;
            story["isActiveOnBillboard"] = id <= 3;
            catalogue["stories"].push_back(story);
        }
        content.Write("Configs/StoriesStateConfiguration.json", QByteArray::fromStdString(catalogue.dump()));
        play.Relaunch(false);
        // The exchange returns the old value, so the block is entered at the first launch of a
        // test and skipped at later ones, where the terms and the quiz no longer appear.
        if (!std::exchange(_launched, true)) {
            Play("tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz);
            // The player has rated already, so that no start popup covers the page at later launches.
            play.Device().preferences.SetInt(RateUsPopup::kCompletedKey, 1);
        }
        Play("wait discoverPage; gone startScreen; advance 1");
    }

    // How far the list has been scrolled, once it is at rest.
    double Scrolled(const QString& name, const char* property) {
        // A swipe may leave the list gliding, so the clock runs on before the position is read. A
        // missing list throws instead of passing for one that stands at 0.
        Play("advance 2");
        const QList<QQuickItem*> items = drive::Items(play.Window());
        const auto list = std::ranges::find(items, name, &QObject::objectName);
        return list == items.end() ? throw Error("no " + name) : (*list)->property(property).toDouble();
    }

    // Declared before the playthrough, which takes its path when it is built; the folder is
    // therefore also removed after the playthrough is gone.
    ScratchFolder content;
    drive::Playthrough play{{.contentDirs = {content.Path()}}, {432, 936}};

private:
    bool _launched = false;
};

TEST_F(DiscoverPageTest, ALargeCatalogueMakesNoMoreItemsThanASmallOne) {
    const auto itemsFor = [this](int stories) {
        Launch(stories);
        Play("tap categoriesTitle; advance 1");
        return drive::Items(play.Window()).size();
    };
    // Both counts come from later launches, which offer the start popups behind an input blocker.
    Launch(10);
    const qsizetype few = itemsFor(10);
    EXPECT_EQ(itemsFor(500), few);
}

TEST_F(DiscoverPageTest, EachGestureMovesOneThingOnly) {
    Launch(40);
    // The amount is in the gesture's own measure: 150 for a drag or a swipe, 2 for the wheel.
    const std::pair<QString, int> hands[] = {{"drag", 150}, {"swipe", 150}, {"wheel", 2}};
    for (const auto& [hand, way] : hands) {
        SCOPED_TRACE(hand.toStdString());
        // The rail keeps its position from one kind of gesture to the next, so the movement is
        // measured from where it stands now.
        const double rail = Scrolled("railNewReleases", "contentX");

        Play(QString("%1 railNewReleases %2 0").arg(hand).arg(-way));
        const double moved = Scrolled("railNewReleases", "contentX");
        EXPECT_GT(moved, rail + 50);
        Play(QString("%1 billboard %2 0").arg(hand).arg(-way));
        EXPECT_EQ(Scrolled("discoverPage", "contentY"), 0);
        Play("gone categoriesPage 0");

        // An upward gesture that begins on a sideways list has to move the page under it. The home
        // tab then brings the page back to its top for the next start.
        for (const QString from : {"railNewReleases", "billboard"}) {
            Play(QString("%1 %2 0 %3").arg(hand, from).arg(-way));
            EXPECT_GT(Scrolled("discoverPage", "contentY"), 100);
            Play("tap homeTab; advance 1");
        }
        EXPECT_EQ(Scrolled("railNewReleases", "contentX"), moved);

        // Sideways on a heading, where no rail takes the gesture, the pages themselves change; the
        // opposite gesture on the grid leads back.
        Play(QString("%1 \"New releases\" %2 0; advance 1; gone discoverPage 0").arg(hand).arg(-way));
        Play(QString("%1 storyGrid 0 %2").arg(hand).arg(-way));
        EXPECT_GT(Scrolled("storyGrid", "contentY"), 100);
        Play(QString("%1 storyGrid %2 0; advance 1; gone categoriesPage 0").arg(hand).arg(way));
        Play("wait bottomBar 0");  // no gesture was taken for a tap
    }
}

TEST_F(DiscoverPageTest, AToggleFollowsItsValueAgainAfterBeingDisabled) {
    Launch(1);
    const QList<QQuickItem*> items = drive::Items(play.Window());
    QQmlComponent component(qmlEngine(*std::ranges::find(items, "discoverPage", &QObject::objectName)));
    component.setData("import QtQuick; import Vantorel.Ui; MultiTargetToggle { targets: children; Item {} Item {} }",
                      {});
    // The component hands its new object to the caller, and the pointer, declared after the
    // component, is destroyed before it.
    const std::unique_ptr<QQuickItem> toggle(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(toggle) << component.errorString().toStdString();

    // Pairs of enabled and on. The second step switches the value while the toggle is disabled,
    // and the last one switches it after it was enabled again, where a lost connection to the
    // value would show.
    const std::pair<bool, bool> steps[] = {{true, true}, {false, false}, {true, false}, {true, true}};
    for (const auto& [enabled, on] : steps) {
        toggle->setEnabled(enabled);
        toggle->setProperty("isOn", on);
        Play("advance 0.2");
        for (const QQuickItem* target : toggle->childItems()) EXPECT_EQ(target->opacity(), on ? 1 : 0);
    }
}

}  // namespace
