/*
 * Checks the text conversions around emojis and colour spans. Emojis become sprite tags for
 * display and turn back into characters for editing, and both directions depend on the sheet of
 * sprite names given to Init. Text from a player is escaped as well, so that only tags made by the
 * helper take effect. The input tests treat a colour span as one unit: an edit or a backspace that
 * touches it removes it whole.
 */
#include "core/Log.h"
#include "novel/Engine.h"
#include "support/Testing.h"
#include "ui/text/EmojiHelper.h"
#include "ui/text/RichText.h"
#include "ui/text/TextInputHandlers.h"

using ui::EmojiHelper;

namespace {

QString Emoji(std::u32string_view codePoints) {
    return QString::fromUcs4(codePoints.data(), qsizetype(codePoints.size()));
}

QString Tag(const QString& name) {
    return "<sprite name=\"" + name + "\">";
}

// The helper is called through static functions, so each test hands it the same sheet again before
// using it.
class Emojis : public testing::Test {
protected:
    // Names in either case, one that is two code points, and one that is none.
    void SetUp() override { EmojiHelper::Init({.sprites = {"1f600", "2764", "2B50-FE0F", "1F469", "heart"}}); }

    Log::Collector log;
};

TEST_F(Emojis, BecomeTheSpritesThatTheSheetNamesByTheirLeadingCodePoints) {
    const std::pair<QString, QString> cases[] = {
        {"Hi " + Emoji(U"\U0001F600") + "!", "Hi " + Tag("1F600") + "!"},
        // The sheet has only the heart itself: the variation selector goes with the match.
        {Emoji(U"\u2764\uFE0F") + "x", Tag("2764") + "x"},
        {Emoji(U"\u2B50\uFE0F"), Tag("2B50-FE0F")},
        // Without a variation selector a character of the first 65536 is no emoji.
        {Emoji(U"\u2764 \u2B50"), Emoji(U"\u2764 \u2B50")},
        {Emoji(U"\U0001F47B"), Emoji(U"\U0001F47B")},
        // A sequence joined by U+200D goes piece by piece.
        {Emoji(U"\U0001F469\u200D\U0001F469"), Tag("1F469") + Emoji(U"\u200D") + Tag("1F469")},
        {Emoji(U"\n\uFE0F"), Emoji(U"\n\uFE0F")},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(EmojiHelper::ReplaceEmojisWithSpriteTags(text), shown) << text.toStdString();
}

TEST_F(Emojis, ComeBackFromTheTagsOfTheSheet) {
    // A name matches in either case and with extra white space. The tag of 1F47B stays because the
    // sheet lacks it, and that of heart because its name is no code point, which is also logged.
    const std::pair<QString, QString> cases[] = {
        {"a" + Tag("1F600") + "b", "a" + Emoji(U"\U0001F600") + "b"},
        {R"(<sprite  name="2b50-fe0f" >)", Emoji(U"\u2B50\uFE0F")},
        {Tag("1F47B") + Tag("heart"), Tag("1F47B") + Tag("heart")},
    };
    for (const auto& [text, edited] : cases)
        EXPECT_EQ(EmojiHelper::ReplaceSpriteTagsWithEmojis(text), edited) << text.toStdString();
    EXPECT_TRUE(log.Contains("'heart' is not named by its code points"));
}

// Whatever a player writes is shown as written: only our own tags are drawn.
TEST_F(Emojis, OfAPlayerAreDrawnInTextThatIsNeverReadAsMarkup) {
    const QString written = "<b>Mia</b> & " + Tag("1F600") + " " + Emoji(U"\U0001F600");
    // The typed tag is escaped while the emoji turns into a real one, so escaping has to come
    // before the helper's own tags are put in; afterwards, it would spoil them too.
    EXPECT_EQ(EmojiHelper::PlayerMarkup(written),
              "&lt;b&gt;Mia&lt;/b&gt; &amp; &lt;sprite name=\"1F600\"&gt; " + Tag("1F600"));
    EXPECT_EQ(ui::RichText::FromPlayer("<color=#FF0000>x " + Emoji(U"\U0001F600"), 20),
              R"(&lt;color=#FF0000&gt;x <img src="image://emoji/1F600" width="20" height="20" align="middle">)");
}

TEST_F(Emojis, GiveNothingToShowWhileATestPlays) {
    novel::Engine engine{Content()};
    engine.IsPlayingTest = true;
    const QString text = "Mia " + Emoji(U"\U0001F600");
    // The whole text is dropped, the plain "Mia " included, not just the emoji.
    EXPECT_EQ(EmojiHelper::ReplaceEmojisWithSpriteTags(text), "");
    EXPECT_EQ(EmojiHelper::ReplaceSpriteTagsWithEmojis(Tag("1F600")), "");
    EXPECT_EQ(EmojiHelper::PlayerMarkup(text), "");
}

// 26 characters long: 15 for the opening tag, 3 for the name and 8 for the closing tag.
const QString kSpan = "<color=#E18D9B>Mia</color>";

TEST(TextInput, AnEditInsideAColourSpanTakesTheWholeSpan) {
    const QString both = kSpan + " and <color=#FFFFFF>Leo</color>";
    // The span after "Hi " runs from 3 to 29. A caret at 20 is inside and removes it, while one at
    // either edge leaves it alone. With two spans, only the one around the caret goes.
    const std::tuple<QString, int, QString> cases[] = {
        {"Hi " + kSpan + " there", 20, "Hi  there"},
        {"Hi " + kSpan + " there", 3, "Hi " + kSpan + " there"},
        {"Hi " + kSpan, int(3 + kSpan.size()), "Hi " + kSpan},
        {both, int(both.size()) - 10, kSpan + " and "},
        // The ">" of the closing tag was deleted: from the last opening tag on, all goes.
        {"Hi <color=#E18D9B>Mia</color", 29, "Hi "},
        {"<color=#E18D9B>", 15, ""},
        {"plain < and >", 5, "plain < and >"},
    };
    for (const auto& [text, caret, mended] : cases) {
        EXPECT_EQ(ui::MobileTextInputHandler::AfterEdit(text, caret), mended) << text.toStdString() << " at " << caret;
    }
}

TEST(TextInput, ABackspaceAtOrInAColourSpanTakesTheWholeSpan) {
    const QString text = "Hi " + kSpan + "!";
    const int end = int(3 + kSpan.size());
    // Here a caret right behind the span, at 29, does count, since a backspace there would eat the
    // ">" of its closing tag. The answer holds the new text and puts the caret where the span
    // began. An empty map means that no whole span was hit: the caret is past the "!", before the
    // span or at the start, or the span has no closing tag.
    const std::tuple<QString, int, QVariantMap> cases[] = {
        {text, end, {{"text", "Hi !"}, {"caret", 3}}},
        {text, 10, {{"text", "Hi !"}, {"caret", 3}}},
        {text, end + 1, {}},
        {text, 2, {}},
        {text, 0, {}},
        {"Hi <color=#E18D9B>Mia", 10, {}},
    };
    for (const auto& [before, caret, after] : cases) {
        EXPECT_EQ(ui::TagBackspaceHandler::Backspace(before, caret), after) << before.toStdString() << " at " << caret;
    }
}

}  // namespace
