/*
 * Runs the device's services on a TestDevice, whose platform records what reaches it, such as
 * opened links and clipboard text. A test acts on a service and then checks its state, that
 * record, or the notices collected from a signal connected beforehand. Reopen plays a new launch,
 * so what is read after it has outlived the one before. The probe's test at the end needs no such
 * device: it uses a real local port and runs the event loop itself.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTcpServer>

#include "core/Log.h"
#include "device/BackendProbe.h"
#include "support/TestDevice.h"

using testing::ElementsAre;

namespace {
// Its terms, in the words that the player reads.
const QString kContent = TEST_FOLDER "/../../content";
}  // namespace

TEST(Preferences, KeepTheirTypesAcrossLaunches) {
    TestDevice device;
    device->preferences.SetInt("count", -3);
    device->preferences.SetFloat("volume", 1);
    device->preferences.SetString("name", "7");
    device.Reopen();

    EXPECT_EQ(device->preferences.GetInt("count"), -3);
    EXPECT_EQ(device->preferences.GetFloat("volume"), 1);
    EXPECT_EQ(device->preferences.GetString("name"), "7");
    // A value is given only for the type it was set with: the text 7 is not read as a number, and
    // the fallback 42 comes back.
    EXPECT_EQ(device->preferences.GetInt("name", 42), 42);
}

TEST(Preferences, ReachTheDiskUnaskedAndFallBackToTheCopyBefore) {
    TestDevice device;
    // Two settled writes are needed, as the second leaves the first behind as the copy before.
    // Once the file holds an array instead of an object, the count is 1 again and the newer 2 is
    // lost.
    for (const int value : {1, 2}) {
        device->preferences.SetInt("count", value);
        device.clock.Settle();
    }
    device.folder.Write("data/preferences.json", "[]");
    device.Reopen();

    EXPECT_EQ(device->preferences.GetInt("count"), 1);
}

TEST(Device, KeepsItsIdLanguageAndPermissionWhenThePreferencesAreCleared) {
    TestDevice device;
    const QString id = device->info.deviceId;
    device->terms.SetLanguage("tr");
    const Task<bool> request = device->notificationPermission.RequestAsync();
    ASSERT_TRUE(device->notificationPermission.IsAsking());
    device->notificationPermission.Answer(true);
    EXPECT_TRUE(Await(request));

    device->preferences.DeleteAll();
    device.Reopen();

    EXPECT_EQ(device->info.deviceId, id);
    EXPECT_EQ(device->terms.Language(), "tr");
    // Nobody calls Answer this time, so true can only be the answer kept from before, apart from
    // the preferences that were cleared.
    EXPECT_TRUE(Await(device->notificationPermission.RequestAsync()));
}

TEST(Terms, PreferThePlayersLanguageThenTheEarlierSource) {
    TestDevice device;
    device::Terms& terms = device->terms;
    terms.PrependSource({{"a", {{"en", "old"}, {"de", "alt"}}}, {"b", {{"en", "old"}}}});
    terms.PrependSource({{"a", {{"en", "new"}}}, {"b", {{"en", "{X} of {Y} {0}"}, {"de", ""}}}});
    terms.SetLanguage("de");
    terms.SetLanguage("xx");

    // The unknown language xx changed nothing, so German still holds. Language counts before the
    // order of sources: a has German only in the source behind, which wins over the English in
    // front. For b the German in front is empty, so the English beside it is taken.
    EXPECT_EQ(terms.Translate("a"), "alt");
    // Arguments are put in once: the {Y} that replaces {X} is not replaced in turn, and {0}, which
    // has no argument, stays.
    EXPECT_EQ(terms.Translate("b", {{"X", "{Y}"}, {"Y", "{X}"}}), "{Y} of {X} {0}");
    EXPECT_EQ(terms.Translate("missing"), "");
}

TEST(Terms, ReportEachMissingTermOnce) {
    TestDevice device;
    const Log::Collector log;
    for (const QString term : {"EpisodeNames/lost", "DescriptionNames/lost", "EpisodeNames/lost"}) {
        EXPECT_EQ(device->terms.Translate(term), "");
    }
    EXPECT_EQ(log.Lines(Log::Level::Warning), QStringList({"There is no text for the term 'EpisodeNames/lost'",
                                                           "There is no text for the term 'DescriptionNames/lost'"}));
}

// Each language groups, separates decimals, places the percent sign, shortens large counts and writes ranks its own
// way, and so does the interface.
TEST(Terms, WriteNumbersAsThePlayersLanguageDoes) {
    TestDevice device;
    // The escapes are no-break spaces, U+00A0 and the narrower U+202F. A plain space would look
    // much the same in a failure and not match.
    const struct {
        const char* language;
        const char* whole;
        const char* fixed;
        QString percent;
        QString thousands;
        QString millions;
        QStringList ordinals;  // of 1, 3 and 12
    } cases[] = {{"en", "12,345", "0.50", "50.25%", "15.3k", "1250m", {"1st", "3rd", "12th"}},
                 {"es", "12.345", "0,50", "50,25\u00A0%", "15,3\u00A0mil", "1250\u00A0M", {"1.º", "3.º", "12.º"}},
                 {"fr", "12\u202F345", "0,50", "50,25\u00A0%", "15,3\u202Fk", "1250\u202FM", {"1er", "3e", "12e"}},
                 {"pt", "12.345", "0,50", "50,25%", "15,3\u00A0mil", "1250\u00A0mi", {"1º", "3º", "12º"}},
                 {"de", "12.345", "0,50", "50,25\u00A0%", "15,3\u00A0Tsd.", "1250\u00A0Mio.", {"1.", "3.", "12."}},
                 {"tr", "12.345", "0,50", "%50,25", "15,3\u00A0B", "1250\u00A0Mn", {"1.", "3.", "12."}}};
    using Magnitude = device::NumberFormat::Magnitude;
    for (const auto& language : cases) {
        SCOPED_TRACE(language.language);
        device->terms.SetLanguage(language.language);
        const device::NumberFormat numbers = device->terms.Numbers();
        EXPECT_EQ(numbers.Whole(12345), QString::fromUtf8(language.whole));
        EXPECT_EQ(numbers.Fixed(0.5, 2), QString::fromUtf8(language.fixed));
        EXPECT_EQ(numbers.Percent(50.25, 2), language.percent);
        // Compact is given the count already divided, here 15.3 thousands, and groups no digits:
        // 1250 millions stay 1250, while Whole splits 12345.
        EXPECT_EQ(numbers.Compact(15.3, 1, Magnitude::Thousands), language.thousands);
        EXPECT_EQ(numbers.Compact(1250, 0, Magnitude::Millions), language.millions);
        EXPECT_EQ(QStringList({numbers.Ordinal(1), numbers.Ordinal(3), numbers.Ordinal(12)}), language.ordinals);
    }
}

TEST(Links, OpenOnlyWebPagesAndMail) {
    TestDevice device;
    for (const char* address : {"https://example.org/a", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "",
                                "http:///x", "mailto:help@example.org"}) {
        device->links.Open(address);
    }
    EXPECT_THAT(device.platform.links.opened, ElementsAre("https://example.org/a", "mailto:help@example.org"));
}

TEST(Sharing, OffersAPictureOnTheSheetAndSavesItOnlyWhenThePlayerChoosesTo) {
    TestDevice device({kContent});
    QStringList notices;
    QObject::connect(&device->sharing, &device::Sharing::OnNotice, [&](const QString& notice) { notices << notice; });
    auto& sharing = device->sharing;
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Finds what was saved. Of the subject ../../up only the last part, up, gets into the file
    // name, so the picture stays in its own folder.
    const auto pictures = [&] { return QDir(device.folder.Path("Pictures/Vantorel")).entryList({"up *.png"}); };

    // The task is done when its sheet goes, whether dismissed, copied, saved or replaced, so
    // share.IsDone() shows that the caller was let go each time.
    auto share = sharing.SharePictureAsync(picture, "Look!", "../../up");
    ASSERT_TRUE(sharing.Offering());
    EXPECT_EQ(sharing.Offered().picture, picture);
    EXPECT_EQ(sharing.Offered().subject, "../../up");
    sharing.DismissOffered();
    EXPECT_TRUE(share.IsDone());

    // Copying takes the text alone, and a second share replaces a sheet still open as if it had been closed.
    share = sharing.SharePictureAsync(picture, "Look!", "../../up");
    sharing.CopyOffered();
    EXPECT_TRUE(share.IsDone());
    share = sharing.SharePictureAsync(picture, "Look!", "../../up");
    const int first = sharing.Offered().number;
    auto second = sharing.SharePictureAsync(picture, "Look again!", "../../up");
    EXPECT_TRUE(share.IsDone());
    EXPECT_NE(sharing.Offered().number, first);
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_EQ(device.platform.clipboard.text, "Look!");
    EXPECT_THAT(notices, ElementsAre("Copied. Paste it wherever you want to share it."));

    sharing.SaveOffered();
    EXPECT_FALSE(sharing.Offering());
    // The sheet closes at once, but the folder, the clipboard and the notice are looked at only
    // after the task has ended.
    Await(second);
    EXPECT_EQ(pictures().size(), 1);
    EXPECT_EQ(device.platform.clipboard.text, "Look again!");
    EXPECT_EQ(notices.last(), "Message copied. The picture is in Pictures › Vantorel");

    // A text has no picture to save.
    sharing.ShareText("Join me", "Share By ORVEX");
    sharing.SaveOffered();
    EXPECT_TRUE(sharing.Offering());
    EXPECT_TRUE(sharing.Offered().picture.isNull());
}

TEST(Sharing, SaysSoWhenThePictureCannotBeSaved) {
    TestDevice device({kContent});
    QStringList notices;
    QObject::connect(&device->sharing, &device::Sharing::OnNotice, [&](const QString& notice) { notices << notice; });
    // QFile::open makes no folders, so Pictures has to exist before the blocking file can be put
    // in it. That empty file then takes the name that the picture's folder needs.
    QDir().mkpath(device.folder.Path("Pictures"));
    QFile blocking(device.folder.Path("Pictures/Vantorel"));  // a file where the folder should be
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);

    auto share = device->sharing.SharePictureAsync(picture, "Look!", "A card");
    device->sharing.SaveOffered();
    Await(share);
    EXPECT_EQ(device.platform.clipboard.text, "Look!");
    EXPECT_THAT(notices, ElementsAre("Message copied, but the picture could not be saved."));
}

TEST(Sharing, OffersTextWithItsSubjectAndCopiesItOnlyWhenThePlayerChoosesTo) {
    TestDevice device({kContent});
    QStringList notices;
    QObject::connect(&device->sharing, &device::Sharing::OnNotice, [&](const QString& notice) { notices << notice; });
    auto& sharing = device->sharing;
    sharing.ShareText("Join me", "Share By ORVEX");
    ASSERT_TRUE(sharing.Offering());
    EXPECT_EQ(sharing.Offered().subject, "Share By ORVEX");
    sharing.DismissOffered();
    EXPECT_FALSE(sharing.Offering());
    EXPECT_EQ(device.platform.clipboard.text, "");

    sharing.ShareText("Join me", "Share By ORVEX");
    sharing.CopyOffered();
    // The first copy closed the sheet; the second finds none and adds no second notice.
    sharing.CopyOffered();
    EXPECT_FALSE(sharing.Offering());
    EXPECT_EQ(device.platform.clipboard.text, "Join me");
    EXPECT_THAT(notices, ElementsAre("Copied. Paste it wherever you want to share it."));
}

TEST(Browser, CopiesAnAddressThatNoProgramOpensAndSaysWhereThePageIs) {
    TestDevice device({kContent});
    QStringList notices;
    QObject::connect(&device->browser, &device::Browser::OnNotice, [&](const QString& notice) { notices << notice; });
    device->browser.Open("https://example.org/terms");
    device.platform.links.hasBrowser = false;
    // A refused address gives neither a notice nor a copy, even with no browser. The web page
    // below is of an allowed kind and only lacks a program, so its address is copied.
    device->browser.Open("javascript:alert(1)");
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(device.platform.clipboard.text, "");

    device->browser.Open("https://example.org/privacy");
    EXPECT_THAT(device.platform.links.opened, ElementsAre("https://example.org/terms"));
    EXPECT_THAT(notices,
                ElementsAre("No browser could open the page. Its address is copied:\nhttps://example.org/privacy"));
    EXPECT_EQ(device.platform.clipboard.text, "https://example.org/privacy");
}

TEST(Browser, CopiesAMailThatNoProgramOpensAsWrittenAndSaysToWhomItGoes) {
    TestDevice device({kContent});
    device.platform.links.hasBrowser = false;
    QStringList notices;
    QObject::connect(&device->browser, &device::Browser::OnNotice, [&](const QString& notice) { notices << notice; });
    device->browser.Open("mailto:help@example.org?subject=Lost%20key%3F&body=%0AIt%20was%20here%2B2%26more");

    EXPECT_THAT(notices, ElementsAre("No mail program could open your mail to help@example.org. It is ready and "
                                     "copied: paste it into a new mail."));
    // An escaped %26 becomes & in the body without starting a new field, and %2B becomes +. Of the
    // three line breaks one ends the subject, one leaves an empty line and one is the body's own
    // %0A.
    EXPECT_EQ(device.platform.clipboard.text, "To: help@example.org\nSubject: Lost key?\n\n\nIt was here+2&more");
}

TEST(Scenes, LetTheOldPresenterFinishTheFlowThatLeftIt) {
    TestDevice device;
    device->scenes.Register("Start", [] { return std::make_unique<QObject>(); });
    device->scenes.Register("Home");
    device->scenes.Load("Start");
    const QPointer start = device->scenes.Presenter();

    // The load inside this flow replaces the very presenter that is passed to it. The flow must
    // still come back from co_await and name the new scene. The QPointer start turns null when the
    // old presenter is deleted, which has to have happened by the time Await returns.
    const auto leave = [](QObject&, device::Scenes& scenes) -> Task<QString> {
        co_await scenes.LoadAsync("Home");
        co_return scenes.Active();
    };
    EXPECT_EQ(Await(leave(*start, device->scenes)), "Home");
    EXPECT_TRUE(start.isNull());
}

TEST(BackendProbe, TellsAnOpenPortFromAClosedOne) {
    QTcpServer backend;
    // No port is given, so the system picks a free one, and the address is built from it.
    ASSERT_TRUE(backend.listen(QHostAddress::LocalHost));
    const QUrl url("http://127.0.0.1:" + QString::number(backend.serverPort()));

    for (const bool open : {true, false}) {
        if (!open) backend.close();
        device::Reachability reachability;
        // Each round starts from the opposite state, so the probe has to change it; one that did
        // nothing would not pass.
        reachability.SetReachable(!open);
        const device::BackendProbe probe(url, reachability);
        // The probe's answer arrives through the event loop, so events are processed until the
        // state turns, with a limit of 30 seconds looked at between them.
        for (const QDeadlineTimer limit(30'000); reachability.IsReachable() != open && !limit.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        EXPECT_EQ(reachability.IsReachable(), open);
    }
}
