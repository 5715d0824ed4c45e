/*
 * Checks how a text settles on its font and size from two sources: its own defaults, set as
 * properties on the changer, and the pick held in the settings. The fixture links the two, so a
 * test changes the settings and then reads the outcome from the changer. The pick is a name for
 * the font and an index into the text's own list for the size. Where a pick cannot be used, the
 * default stands.
 */
#include "core/Log.h"
#include "novel/uis/FontSettings.h"
#include "support/Testing.h"
#include "ui/story/FontChanger.h"

namespace {

class FontChangerTest : public testing::Test {
protected:
    FontChangerTest() {
        owner.setObjectName("DialogueBox");
        changer.setParent(&owner);
        changer.setProperty("defaultFont", "Inter");
        changer.setProperty("defaultSize", 16);
        changer.setProperty("fontSizes", QVariant::fromValue(QList<int>{13, 16, 20}));
        changer.SetSettings(&settings);
    }

    // The order matters: settings is built from configuration, and changer, a child of owner, has
    // to be destroyed before it. The other way round, owner would delete a member that was not
    // made with new.
    novel::UIConfiguration configuration{.FontOptions = {{"Book", "Noto Serif"}}};
    novel::FontSettings settings{configuration};
    QObject owner;
    ui::FontChanger changer;
    Log::Collector log;
};

TEST_F(FontChangerTest, ATextTakesThePickedSizeOrElseItsOwn) {
    const std::pair<int, int> cases[] = {{novel::FontSettings::kOwnSize, 16}, {0, 13}, {2, 20}, {1, 16}};
    for (const auto& [index, size] : cases) {
        settings.SetFontSize(index);
        EXPECT_EQ(changer.Size(), size) << index;
    }
    EXPECT_TRUE(log.Lines(Log::Level::Error).isEmpty());

    // A list shorter than the picked index keeps the text's own size and says which text it was.
    int changes = 0;
    QObject::connect(&changer, &ui::FontChanger::changed, [&] { ++changes; });
    // The list ends at index 2, so 3 finds no size, yet the change is still signalled once.
    settings.SetFontSize(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(changer.Size(), 16);
    EXPECT_TRUE(log.Contains("index (`3`) to `DialogueBox` UI: index is not available in `Font Sizes` list."));
}

TEST_F(FontChangerTest, ATextTakesThePickedFontUnlessItKeepsItsOwn) {
    settings.SetFontName("Book");
    EXPECT_EQ(changer.Font(), "Noto Serif");
    changer.setProperty("allowFontChange", false);
    EXPECT_EQ(changer.Font(), "Inter");
    // It still follows the size.
    settings.SetFontSize(2);
    EXPECT_EQ(changer.Size(), 20);

    changer.setProperty("allowFontChange", true);
    settings.SetFontName("A font nobody offers");
    EXPECT_EQ(changer.Font(), "Inter");
}

TEST_F(FontChangerTest, ThePickLastsThroughTheSettingsAndATextWithoutThemKeepsItsOwn) {
    settings.SetFontName("Book");
    settings.SetFontSize(0);
    novel::StateMap saved;
    settings.SaveSettings(saved);
    // A second settings object shows that the pick comes from the saved state alone.
    novel::FontSettings restored{configuration};
    restored.LoadSettings(saved);
    changer.SetSettings(&restored);
    EXPECT_EQ(std::pair(changer.Font(), changer.Size()), std::pair(QString("Noto Serif"), 13));

    changer.SetSettings(nullptr);
    EXPECT_EQ(std::pair(changer.Font(), changer.Size()), std::pair(QString("Inter"), 16));
}

}  // namespace
