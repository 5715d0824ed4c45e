/*
 * Drives the real window with the driver's lines, such as taps and keys, and checks what the UI
 * objects behind it report, then tests the text conversion and the content pictures without the
 * game. Two small UI classes serve as subjects: the tests set them up in C++, QML shows them, and
 * a tap or a key comes back as a change of visibility or text. Time passes on the game's clock, so
 * a change that takes a while needs a line that waits or advances before it is checked.
 */
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>

#include "core/Markup.h"
#include "drive/Commands.h"
#include "support/Testing.h"
#include "ui/images/ContentImages.h"
#include "ui/text/RichText.h"

// Shown by PanelView.qml.
class Panel : public novel::ManagedUI {
    Q_OBJECT
    Q_PROPERTY(int buttonY MEMBER buttonY CONSTANT)
    Q_PROPERTY(bool answersBack MEMBER answersBack CONSTANT)
public:
    using ManagedUI::ManagedUI;
    // Both properties are CONSTANT, so QML isn't told of later changes and they have to be set
    // before the panel is shown.
    int buttonY = 0;
    // Whether the back key closes this panel. One that leaves it false lets the key pass to the
    // next, unless it is modal.
    bool answersBack = false;
};

// Shown by EmojiFormView.qml: a field for a player's text, what it holds, and that text as shown.
class EmojiForm : public novel::ManagedUI {
    Q_OBJECT
    Q_PROPERTY(QString typed MEMBER typed NOTIFY typedChanged)
public:
    using ManagedUI::ManagedUI;
    QString typed;

signals:
    // The property's generated setter emits this when QML writes a new value. Assigning the member
    // from C++ does not.
    void typedChanged();
};

namespace {

// Each test gets its own Playthrough and so its own game and window. Panels belong to the UI
// manager, and the references handed out hold until RemoveUI.
class Window : public testing::Test {
protected:
    // Runs once before the first test of the suite, and so before any Playthrough is built.
    static void SetUpTestSuite() { ui::GameWindow::PrepareProcess(); }

    // Takes several lines separated by semicolons, and throws an Error when one isn't met.
    void Play(const QString& lines) { drive::ExecuteAll(play, lines); }

    // The engine is only begun, which is enough for its services to exist.
    Panel& ShowPanel(const QString& name, novel::UIOptions options, int buttonY = 0, bool answersBack = false) {
        // A second panel in the same test must not begin the engine again, so that it joins the
        // first in the same manager.
        if (!play.Stepped().Find<novel::UIManager>()) play.Stepped().TheGame().Engine().InitializeAsync();
        Panel& panel = play.Stepped().Get<novel::UIManager>().AddUI(std::make_unique<Panel>(options));
        // The button is found by this name: "back" gives "backButton", and a panel without a name
        // gives plain "Button".
        panel.setObjectName(name);
        // Set before Show, as the view reads both values once.
        panel.buttonY = buttonY;
        panel.answersBack = answersBack;
        panel.Show();
        return panel;
    }

    EmojiForm& ShowForm() {
        play.Stepped().TheGame().Engine().InitializeAsync();
        EmojiForm& form = play.Stepped().Get<novel::UIManager>().AddUI(std::make_unique<EmojiForm>());
        form.Show();
        return form;
    }

    // Twice the design's scale, and wider than any phone: taps have to find their way through the scaling.
    drive::Playthrough play{{}, {1200, 1536}};
};

}  // namespace

TEST_F(Window, AsksAboutNotificationsInTheLanguageOfTheMoment) {
    // The task stays open until a button is tapped, so the language can change while the question
    // is on screen.
    const Task<bool> allowed = play.Device().notificationPermission.RequestAsync();
    Play(R"(wait "Don't allow" 1)");
    play.Device().terms.SetLanguage("de");
    // The English label has to be gone with no time allowed, which shows that the open question is
    // translated in place and not asked again.
    Play(R"(gone "Don't allow" 0; tap "Erlauben"; gone notificationQuestion 1)");

    ASSERT_TRUE(allowed.IsDone());
    EXPECT_TRUE(allowed.Result());
}

TEST_F(Window, RunsQmlTimersAndAnimationsOnTheClock) {
    play.Device().sharing.ShareText("Look!", "A subject");
    Play("tap shareCopy; advance 3.5; wait systemNotice 0");
    // The notice is still up 3.5 seconds after the tap, so the game must not count as idle.
    EXPECT_THROW(Play("expect idle"), Error);
    Play("gone systemNotice 0");
}

TEST_F(Window, GivesATapToTheFrontmostUiThatTakesInput) {
    // The three buttons share one spot, and the panel meant to be in front is shown first, so the
    // layer has to decide and not the order of showing. The tap aimed at the back panel's button
    // therefore reaches the front one, passing through the overlay that takes no input.
    const Panel& front = ShowPanel("front", {.layer = novel::UILayer::Popup});
    const Panel& back = ShowPanel("back", {.layer = novel::UILayer::Page});
    Panel& inert = ShowPanel("inert", {.layer = novel::UILayer::Overlay});
    inert.SetInteractable(false);

    Play("tap backButton");
    EXPECT_FALSE(front.Visible());
    EXPECT_TRUE(back.Visible() && inert.Visible());
    // Visible() is already false, while the button stays on screen a little longer and goes within
    // a second.
    Play("wait frontButton 0; gone frontButton 1");
}

TEST_F(Window, KeepsInputFromWhatLiesBehindAModalUi) {
    const Panel& page = ShowPanel("page", {});
    // Its button sits at 400, clear of the page's at 0, so only being modal can keep the tap from
    // the page.
    Panel& popup = ShowPanel("popup", {.modal = true}, 400);
    Play("tap pageButton");
    EXPECT_TRUE(page.Visible());

    play.Stepped().Get<novel::UIManager>().RemoveUI(&popup);
    Play("tap pageButton");
    EXPECT_FALSE(page.Visible());
}

TEST_F(Window, GivesTheBackKeyToTheFrontmostWayBackAndNoneBehindAModalUi) {
    const Panel& page = ShowPanel("page", {.layer = novel::UILayer::Page}, 0, true);
    const Panel& popup = ShowPanel("popup", {.layer = novel::UILayer::Popup}, 200, true);
    // This panel doesn't answer the back key, and must neither close nor swallow it.
    const Panel& overlay = ShowPanel("overlay", {.layer = novel::UILayer::Overlay}, 400);
    Play("key Escape");
    EXPECT_FALSE(popup.Visible());
    EXPECT_TRUE(page.Visible() && overlay.Visible());

    // Modal, but with no way back of its own: Escape must stop here and not reach the page behind.
    Panel& loading = ShowPanel("loading", {.layer = novel::UILayer::Loading, .modal = true}, 600);
    Play("key Escape");
    EXPECT_TRUE(page.Visible());

    play.Stepped().Get<novel::UIManager>().RemoveUI(&loading);
    // The first Escape closes the page. The second finds nothing that answers it and must leave
    // the overlay alone.
    Play("key Escape; key Escape");
    EXPECT_FALSE(page.Visible());
    EXPECT_TRUE(overlay.Visible());
}

// What is stored is what was typed, tags and all, also while a test plays, when nothing is drawn.
TEST_F(Window, AFieldForAPlayersTextHoldsItAsTypedAndShowsItsEmojiOnceLeft) {
    EmojiForm& form = ShowForm();
    const QString typed = "<color=red>Mia " + QString::fromUcs4(U"\U0001F600");
    for (const bool testPlays : {false, true}) {
        play.Stepped().TheGame().Engine().IsPlayingTest = testPlays;
        // Ctrl+A and Backspace clear what the round before left in the field, and the tap
        // elsewhere makes the field lose focus, which is when its emoji are drawn.
        Play(R"(tap emojiField; key Ctrl+A; key Backspace; type "<color=red>Mia 😀"; tap elsewhere; advance 0.1)");
        EXPECT_EQ(form.typed, typed) << testPlays;
    }
}

// A Backspace takes an emoji with its variation selector, or a span that the game wrote, whole, and the field's
// listeners hear of it as of any edit.
TEST_F(Window, ABackspaceTakesAnEmojiOrAWrittenSpanWhole) {
    EmojiForm& form = ShowForm();
    // The cases build on each other. The first Backspace takes the heart together with its
    // selector, the next takes the emoji, which is two UTF-16 units, and leaves "a". In the other
    // field three of them take " hi" letter by letter, and one more takes the whole coloured span.
    const std::pair<QString, QString> cases[] = {
        {R"(tap emojiField; type "a😀❤️"; key Backspace)", "a" + QString::fromUcs4(U"\U0001F600")},
        {"key Backspace", "a"},
        {R"(tap mentionField; type " hi"; key Backspace; key Backspace; key Backspace)", "<color=#E18D9B>Mia</color>"},
        {"key Backspace", ""},
    };
    for (const auto& [lines, stored] : cases) {
        Play(lines);
        EXPECT_EQ(form.typed, stored) << lines.toStdString();
    }
}

TEST_F(Window, LetsASceneBeLeftFromItsOwnView) {
    device::Scenes& scenes = play.Device().scenes;
    scenes.Register("Empty");
    scenes.Register("Panel", [&scenes] {
        auto panel = std::make_unique<Panel>();
        panel->SetVisibility(true);
        // Connected after the panel became visible, as that change would otherwise load the other
        // scene at once. The handler runs inside the panel's own signal, so the scene is replaced
        // while its view is still handling the tap.
        QObject::connect(panel.get(), &Panel::OnVisibilityChanged, [&scenes] { scenes.Load("Empty"); });
        return panel;
    });
    scenes.Load("Panel");

    Play("tap Button; gone Button 0");
    EXPECT_EQ(scenes.Active(), "Empty");
}

TEST_F(Window, PausesWhileMinimisedAndQuitsWhenClosed) {
    QWindow* window = QGuiApplication::topLevelWindows().first();
    window->showMinimized();
    // The window system reports the new state through events, so the game needs a moment to run
    // before it can notice.
    Play("advance 0.1");
    EXPECT_TRUE(play.Device().lifecycle.IsPaused() && play.Stepped().platform.audio.paused);

    window->showNormal();
    Play("advance 0.1");
    EXPECT_FALSE(play.Device().lifecycle.IsPaused());

    window->close();
    EXPECT_TRUE(play.Device().lifecycle.IsQuitting());
}

TEST(RichText, ConvertsOurTagsAndShowsEverythingElseAsWritten) {
    // Our colours end with the alpha and Qt's begin with it, so #11223380 becomes #80112233. A
    // sprite name without a folder is looked up in Sprites, one with a folder is kept, and 1f339
    // goes to the emoji pictures. Tags we don't know, such as img, come out as text, so a player's
    // text can't load a picture. Of two spaces the second becomes &nbsp;, as styled text would
    // merge them.
    const std::pair<QString, QString> cases[] = {
        {"<color #E18D9B>2</color> / 9", R"(<font color="#E18D9B">2</font> / 9)"},
        {"<color=#11223380><b>a</b>\n<i>b</i>", R"(<font color="#80112233"><b>a</b><br><i>b</i>)"},
        {R"(<sprite name="gem">)", R"(<img src="image://content/Sprites/gem" width="16" height="16" align="middle">)"},
        {R"(<sprite name="Interface/key">)",
         R"(<img src="image://content/Interface/key" width="16" height="16" align="middle">)"},
        {R"(<sprite name="1f339">)", R"(<img src="image://emoji/1f339" width="16" height="16" align="middle">)"},
        {"1 < 2 &  3", "1 &lt; 2 &amp; &nbsp;3"},
        {R"(<img src="http://x">)", R"(&lt;img src="http://x"&gt;)"},
        {EscapeMarkup("<b>&lt;"), "&lt;b&gt;&amp;lt;"},
        {QString::fromUtf8("«\u00A0Oui\u202F»"), QString::fromUtf8("«&nbsp;Oui&nbsp;»")},
    };
    for (const auto& [markup, styled] : cases) EXPECT_EQ(ui::RichText::ToStyled(markup), styled);
}

TEST(RichText, KeepsAGuillemetOnTheLineOfItsWord) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // A width of 1 makes the text wrap wherever it may, so a single line means that there was no
    // place to break between the guillemets and the word.
    component.setData("import QtQuick\nText { width: 1; wrapMode: Text.WordWrap; textFormat: Text.StyledText }", {});
    const std::unique_ptr<QObject> text(component.create());
    ASSERT_TRUE(text) << component.errorString().toStdString();
    for (const QChar blank : {QChar(0x00A0), QChar(0x202F)}) {
        const QString quoted = QChar(0x00AB) + (blank + QString("Oui") + blank) + QChar(0x00BB);
        text->setProperty("text", ui::RichText::ToStyled(quoted));
        EXPECT_EQ(text->property("lineCount").toInt(), 1);
    }
}

// Without a place to break, laying out a long run takes time that grows with its square.
TEST(RichText, GivesEveryLongRunAnInvisiblePlaceToBreak) {
    const QString run(64, 'a');
    const QString words = QString("A very long word: ") + QString(63, 'e') + " ends here.";
    const QChar gap(0x200B);
    // As it is laid out: in pieces of four that may go to the next line.
    const auto broken = [&](qsizetype length) {
        QStringList pieces;
        for (qsizetype from = 0; from < length; from += 4)
            pieces << QString(std::min<qsizetype>(4, length - from), 'a');
        return pieces.join(gap);
    };
    // A run of 64 stays whole and one of 66 is broken. A space or a line break starts a new run,
    // but a tag doesn't: 40 letters before <b> and 40 after it make 80. An escaped character
    // counts as one, so 63 letters and & make 64, and the gap comes before the <.
    const std::pair<QString, QString> cases[] = {
        {words, words},
        {run, run},
        {run + "aa", broken(66)},
        {run + ' ' + run, run + ' ' + run},
        {" \t" + QString(40, 'a') + "<b>" + QString(40, 'a') + "</b>",
         " \t" + QString(40, 'a') + "<b>" + broken(40) + "</b>"},
        {QString(63, 'a') + "&<", QString(63, 'a') + "&amp;" + gap + "&lt;"},
        {run + '\n' + run, run + "<br>" + run},
    };
    for (const auto& [markup, styled] : cases) EXPECT_EQ(ui::RichText::ToStyled(markup), styled);
}

TEST(ContentImages, ComeJustLargeEnoughToCoverWhatIsAskedFor) {
    const ScratchFolder folder;
    QImage picture(100, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.Path("tall.png")));
    ui::ContentImages images(Content({folder.Path()}));

    // The picture is 100 by 200. To cover 50 by 50 it is halved to 50 by 100, and a width of 0
    // leaves the height to decide, giving 25 by 50. With no size asked for it comes whole, and it
    // is never enlarged, as 400 by 400 shows.
    const std::pair<QSize, QSize> cases[] = {
        {{50, 50}, {50, 100}}, {{0, 50}, {25, 50}}, {{-1, -1}, {100, 200}}, {{400, 400}, {100, 200}}};
    for (const auto& [asked, given] : cases) {
        const std::unique_ptr<QQuickImageResponse> response(images.requestImageResponse("tall", asked));
        QEventLoop loop;
        // Connected before the loop starts, as a finish that nobody hears would leave exec waiting
        // for good.
        QObject::connect(response.get(), &QQuickImageResponse::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // The caller owns the factory that textureFactory returns, hence the unique_ptr.
        EXPECT_EQ(std::unique_ptr<QQuickTextureFactory>(response->textureFactory())->textureSize(), given);
    }
}

#include "WindowTest.moc"
