/*
 * Launches the game with a configured list of events and checks which popups appear at a start,
 * how often each counts as shown, and what the banners of the reward menu open. The fixture writes
 * popup templates, terms and a backend configuration into a scratch folder, relaunches the game on
 * them and passes the first launch quiz. The tests mix scripted player steps with direct reads of
 * the events service and the popup. Several entries cannot be made into a popup, so the queue has
 * to pass over them to reach the good ones.
 */
#include "drive/Commands.h"
#include "drive/FirstLaunchQuiz.h"
#include "screens/events/EventBannerView.h"
#include "screens/events/EventsPopup.h"
#include "screens/rewards/RewardMenuPopup.h"
#include "services/progress/events/EventsService.h"
#include "support/Testing.h"

namespace {

// The name replaces {0}, so Template("first") yields the objects firstText and firstDone that the
// scripts wait for and tap. The area named Done closes the popup from inside the template, as a
// second way beside closeEvent.
QByteArray Template(const QString& name) {
    return Format(R"(import QtQuick
import Vantorel.Events
EventPopupInstance {
    id: popup
    implicitHeight: 240
    Text { objectName: "{0}Text"; text: "{0}" }
    MouseArea { objectName: "{0}Done"; width: 120; height: 60; y: 100; onClicked: popup.OnClosePressed() }
}
)",
                  name)
        .toUtf8();
}

// The extra fields are pasted in behind enabled, so they have to begin with a comma. The event Off
// repeats enabled there and counts on the later value to win.
QString Event(const QString& name, const QString& alias, const QString& more = {}) {
    return QString(R"({"eventName": "%1", "popupPrefabAlias": "%2", "enabled": true%3})").arg(name, alias, more);
}

// The operators' list, with templates that are broken in each way that a popup might be, between two good ones.
class EventsPopupTest : public testing::Test {
protected:
    // Runs before the first fixture is built, so the process is prepared by the time the
    // playthrough member is created.
    static void SetUpTestSuite() { ui::GameWindow::PrepareProcess(); }

    EventsPopupTest() {
        content.Write("EventsPopups/first.qml", Template("first"));
        content.Write("EventsPopups/second.qml", Template("second"));
        content.Write("EventsPopups/later.qml", Template("later"));
        content.Write("EventsPopups/off.qml", Template("off"));
        // This one does not parse, because x has no value. The next one loads, but its root is a
        // plain Item and not an EventPopupInstance.
        content.Write("EventsPopups/broken.qml", "import QtQuick\nimport Vantorel.Events\nEventPopupInstance { x: }");
        content.Write("EventsPopups/bare.qml", "import QtQuick\nItem { Text { objectName: \"bareText\" } }");
        // A working template outside the popup folder: if it stays away, that is because of where
        // it lies and not because it is broken.
        content.Write("Configs/Secret.qml", Template("secret"));
        // The offer has two placeholders while the event First fills only one, which shows what
        // becomes of a value that is not given.
        content.Write("Terms/test-events.json", R"({"Test/offer": {"en": "{[VALUE1]} diamonds, {[VALUE2]} keys"},
            "Test/title": {"en": "The circle"}})");
        // The order counts: the entries that fail stand between First and Second, so Second
        // appears only if the queue goes on after each failure. Later is kept from the start and
        // Circle has no popup at all.
        const QStringList events = {
            Event("First", "first", R"(, "showInRewardMenu": true, "titleLocKey": "Test/title",
                "descriptionLocKey": "Test/offer", "descriptionParam1": "50")"),
            Event("Broken", "broken"),
            Event("Bare", "bare"),
            Event("Escape", "../Configs/Secret"),
            Event("Missing", "missing"),
            Event("Second", "second"),
            Event("Later", "later", R"(, "showStartPopup": false, "showInRewardMenu": true)"),
            Event("Circle", "", R"(, "showInRewardMenu": true, "buttonAction": "OpenUrl",
                "linkToGo": "https://vantorel.example/circle")"),
            Event("Off", "off", R"(, "enabled": false, "showInRewardMenu": true)"),
        };
        content.Write(
            "backend/remote-config.json",
            QString(R"({"EventsConfiguration": {"timesToShow": 2, "events": [%1]}})").arg(events.join(',')).toUtf8());
        // The playthrough was created as a member before these files were written, so the game is
        // started again to pick them up.
        play.Relaunch(false);
        Play("tap acceptTerms; tap allowNotifications; " + kPassFirstLaunchQuiz + "; gone startScreen");
    }

    void Play(const QString& lines) { drive::ExecuteAll(play, lines); }
    EventsPopup& Popup() { return *play.Stepped().FindUI<EventsPopup>(); }
    EventsService& Events() { return play.Stepped().Get<EventsService>(); }
    // The order of the aliases is the order in the expected lists: {1, 0, 0, 0, 1, 0} means that
    // first and second were shown once each.
    QList<int> Counts() {
        QList<int> counts;
        for (const char* alias : {"first", "broken", "bare", "missing", "second", "later"})
            counts << Events().GetShownCount(alias);
        return counts;
    }

    // Declared before the playthrough, which takes its path on construction, and therefore also
    // destroyed after it.
    ScratchFolder content;
    drive::Playthrough play{{.contentDirs = {content.Path()}}, {432, 936}};
};

TEST_F(EventsPopupTest, StartShowsEachGoodPopupAsOftenAsConfiguredAndSkipsTheOnesThatCannotBeMade) {
    Play("advance 3; gone eventPopup");
    EXPECT_EQ(Counts(), (QList<int>{0, 0, 0, 0, 0, 0})) << "nothing at the first launch";

    // The first launch shows nothing, so the count is one behind the launch: 1 at the second and 2
    // at the third, which uses up timesToShow.
    for (int launch = 2; launch <= 3; ++launch) {
        Play("restart; gone startScreen; wait firstText; advance 1");
        if (launch == 2) Play("shot build/shots/events-test-first.png");
        // A double tap closes only the popup that it was meant for.
        Play(launch == 2 ? "tap firstDone" : "doubletap closeEvent");
        Play("wait secondText; gone bareText; advance 1; tap closeEvent; gone eventPopup");
        EXPECT_FALSE(Popup().Visible());
        EXPECT_EQ(Counts(), (QList<int>{launch - 1, 0, 0, 0, launch - 1, 0}));
    }
    // An empty screen could also mean that an entry was never tried, so the log has to name each
    // one that was skipped.
    Play(
        "expect log \"The popup of the event Broken is skipped\"; expect log \"The popup of the event Bare is "
        "skipped\"");
    Play("expect log \"named outside its folder: ../Configs/Secret\"; gone secretText");
    Play("expect log \"template is missing: missing\"; expect log \"The popup of the event Missing is skipped\"");
    Play("expect event event_popup_shown event_type=second; expect event event_popup_close event_type=first");

    // Only the templates that cannot be made are left, and none of them counts: the queue is not held up.
    // The rating sheet that comes after them shows instead.
    Play("restart; gone startScreen; wait rateUsSheet; gone eventPopup");
    // Unchanged after the fourth launch: the good popups stay at their limit of 2 and the failed
    // ones still count 0.
    EXPECT_EQ(Counts(), (QList<int>{2, 0, 0, 0, 2, 0}));
}

TEST_F(EventsPopupTest, BannersOpenTheirPopupOrTheirPageAndTheDisabledEventHasNone) {
    const QList<QObject*> banners =
        play.Stepped().FindUI<RewardMenuPopup>()->property("eventBannerViews").value<QList<QObject*>>();
    QStringList aliases;
    for (QObject* banner : banners) aliases << qobject_cast<EventBannerView*>(banner)->PopupAlias();
    // Four events ask for a banner: First, Later, Circle and Off. The last is disabled, and
    // Circle's alias is empty because it opens a page.
    ASSERT_EQ(aliases, (QStringList{"first", "later", ""})) << "in configuration order, without the disabled one";
    EXPECT_EQ(banners[0]->property("titleText").toString(), "The circle");
    // The parameter 50 takes the place of VALUE1, while VALUE2 was given nothing and stays in the
    // text as written.
    EXPECT_EQ(banners[0]->property("bonusText").toString(), "50 diamonds, {[VALUE2]} keys");
    EXPECT_FALSE(banners[1]->property("bonusShown").toBool());

    // A banner's popup is made from a template loaded for it, and both go once the popup has faded out.
    bool loadingShown = false;
    // The indicator may be gone again by the time the popup is seen, so it is sampled at each
    // change and a single sighting is kept.
    QObject::connect(&Popup(), &EventsPopup::changed,
                     [&] { loadingShown |= Popup().property("loadingIndicator").toBool(); });
    // The second round shows that a template which was unloaded can be loaded again. Later is not
    // shown at a start, so its count equals the number of openings.
    for (int opened = 1; opened <= 2; ++opened) {
        loadingShown = false;
        qobject_cast<EventBannerView*>(banners[1])->OnButtonPressed();
        Play("wait laterText");
        EXPECT_TRUE(loadingShown) << opened;
        EXPECT_TRUE(Events().IsLoaded("later"));
        Play("tap closeEvent");
        EXPECT_TRUE(Events().IsLoaded("later")) << "still on the screen while it fades";
        Play("gone eventPopup; advance 1");
        EXPECT_FALSE(Events().IsLoaded("later"));
        EXPECT_EQ(Events().GetShownCount("later"), opened);
    }
    Play("expect event event_popup_pressed event_type=later");

    // This banner has no alias, and its buttonAction is OpenUrl, so the press leads to linkToGo
    // and leaves the popup closed.
    qobject_cast<EventBannerView*>(banners[2])->OnButtonPressed();
    // The driver's desktop has no browser: the page is copied instead.
    EXPECT_EQ(play.Stepped().platform.clipboard.text, "https://vantorel.example/circle");
    EXPECT_FALSE(Popup().Visible());
    // Switched off, it has no banner, but its popup can still be shown.
    Popup().ShowEvent("off");
    Play("wait offText; tap closeEvent; gone eventPopup");
}

}  // namespace
