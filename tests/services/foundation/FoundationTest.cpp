/*
 * Checks the shared helpers for versions, times, texts, colours and sizes, and how configurations
 * are read, replaced or left at their defaults. Most tests walk through a table of inputs and
 * expected results that sits on the edges of a rule. Where a configuration matters, its file is
 * written before the game is launched or recreated. Language, wall time and preferences are set on
 * the running game's device or clock just before the call that depends on them.
 */
#include "novel/Configuration.h"
#include "novel/actors/stage/CharactersConfiguration.h"
#include "services/ServicesTest.h"
#include "services/abtests/AbTestsService.h"
#include "services/ads/QZAdsSettings.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/AppVersionComparer.h"
#include "services/foundation/Constants.h"
#include "services/foundation/Gradient.h"
#include "services/foundation/HumanSize.h"
#include "services/foundation/SceneNames.h"
#include "services/foundation/StringExtensions.h"
#include "services/foundation/TimeFormatter.h"
#include "services/foundation/ValidDateTime.h"

using Foundation = ServicesTest;

TEST_F(Foundation, ComparesVersionsPartByPart) {
    // Parts are compared as numbers, so 1.10 is newer than 1.9.9. With equal parts the longer
    // version is the newer: 1.2 is behind 1.2.0, but not the other way round. A latest version
    // that is empty or no number counts as up to date.
    const std::tuple<QByteArray, QString, bool> cases[] = {{"1.10", "1.9.9", false},
                                                           {"1.2.0", "1.2", false},
                                                           {"1.2", "1.2.0", true},
                                                           {"", "1.0", true},
                                                           {"soon", "1.0", true}};
    for (const auto& [latest, current, upToDate] : cases) {
        content.Write("backend/remote-config.json", R"({"LatestAppVersion": ")" + latest + "\"}");
        // The game is made anew for each case, so that it takes up the file just written and not
        // the version of the case before.
        game.Recreate();
        AppVersionComparer comparer(game.Get<IRemoteConfigManager>(), current);
        EXPECT_EQ(Await(comparer.CompareAppVersion()), upToDate) << latest.toStdString();
    }
}

TEST_F(Foundation, ABadDeliveredConfigurationLeavesTheBuiltInOne) {
    // Broken text, a list in place of an object, and an object that brings no stories: each must
    // leave the built-in stories, of which story 2 is looked up.
    for (const char* asset : {"{broken", "[]", R"({"statIncreaseDataItems": []})"}) {
        content.Write("Configurations/StoriesStateConfiguration.json", asset);
        Launch();
        EXPECT_EQ(game.Get<StoriesStateService>().Configuration().FindStory(2).id, 2) << asset;
    }
}

TEST_F(Foundation, TheValidTimeIgnoresTheDeviceClockUntilAResume) {
    Launch();
    const QDateTime start = ValidDateTime::NowCached();
    // The device's clock jumps a day ahead while the game runs; the valid time must not follow.
    game.clock.SetWallTime(start.addDays(1));
    game.clock.Advance(25);
    // After 25 seconds the cached time has moved by 20, so it may trail the running clock, but the
    // added day is not in it.
    EXPECT_EQ(start.secsTo(ValidDateTime::NowCached()), 20);

    game.Device().lifecycle.Pause();
    // Coming back from a pause is what lets the day's jump in, within the 4 seconds that follow.
    game.Device().lifecycle.Resume();
    game.clock.Advance(4);
    EXPECT_GE(ValidDateTime::NowCached(), start.addDays(1));
}

TEST_F(Foundation, FormatsAgesInThePlayersLanguage) {
    const QDateTime then(QDate(2024, 3, 5), QTime(15, 7), Qt::UTC);
    constexpr int kDay = 86400;
    // A time in the future counts as one second ago. Seconds and minutes pass to the next unit at
    // 59 already, while hours are cut down: a minute short of a day is still 23 hours. From the
    // seventh day the date is written out.
    const std::tuple<QString, int, QString> cases[] = {{"en", -5, "1 second ago"},
                                                       {"en", 58, "58 seconds ago"},
                                                       {"en", 59, "1 minute ago"},
                                                       {"en", 59 * 60, "1 hour ago"},
                                                       {"de", kDay - 60, "vor 23 Stunden"},
                                                       {"de", kDay, "vor 1 Tag"},
                                                       {"en", 7 * kDay, "Mar 05 2024 at 03:07 PM"},
                                                       {"de", 3 * kDay, "vor 3 Tagen"},
                                                       {"tr", 3 * kDay, "3 gün önce"}};
    for (const auto& [language, age, text] : cases) {
        game.Device().terms.SetLanguage(language);
        game.clock.SetWallTime(then.addSecs(age));
        // The time zone is given as UTC, so the written hour does not depend on the machine that
        // runs the test.
        EXPECT_EQ(TimeFormatter::FormatTimestamp(then.toMSecsSinceEpoch(), QTimeZone::utc()), text);
    }
}

TEST_F(Foundation, AnAnnouncedDayIsItsNextOccurrence) {
    const QDateTime now(QDate(2027, 3, 5), QTime(23, 0));
    // Today still counts at 23:00, while yesterday moves to next year. The next 29 February after
    // March 2027 is in 2028, and days or months that do not exist give no date.
    const std::tuple<int, int, std::optional<QDate>> cases[] = {{3, 5, QDate(2027, 3, 5)},
                                                                {3, 4, QDate(2028, 3, 4)},
                                                                {2, 29, QDate(2028, 2, 29)},
                                                                {4, 31, std::nullopt},
                                                                {13, 1, std::nullopt}};
    for (const auto& [month, day, date] : cases) {
        EXPECT_EQ(TimeFormatter::TryBuildNearestFutureDate(true, month, day, now), date) << month << '/' << day;
    }
}

TEST_F(Foundation, AnAnnouncedDayIsWrittenInTheOrderOfItsLanguage) {
    // English puts the month first and the other languages the day, each with its own points and
    // joining words.
    const std::pair<QString, QString> cases[] = {{"en", "Mar 21"},     {"es", "21 mar."},  {"fr", "21 mars"},
                                                 {"pt", "21 de mar."}, {"de", "21. März"}, {"tr", "21 Mar"}};
    for (const auto& [language, text] : cases) {
        game.Device().terms.SetLanguage(language);
        EXPECT_EQ(TimeFormatter::FormatShortMonthDay(3, 21), text);
    }
}

TEST_F(Foundation, ShortTextsHoldAtTheirLimits) {
    using namespace StringExtensions;
    using HumanSize::FormatBytes, HumanSize::UnitSystem;
    // The longest title that stays whole has 23 characters. One more is cut back to 23 and given
    // three points, which makes the result longer than the text it replaces.
    const QString longest(23, 'x');
    // Of "a=b=c" the name ends at the first equals sign, and without a command in front there is
    // no name. A digit or a run of capitals does not start a new word, so "ABTest" becomes
    // "abtest". Byte units change at 1024 for IEC and 1000 for SI, and decimals that are zero are
    // not written.
    const std::pair<QString, QString> cases[] = {{TimeFormatter::FormatShortMonthDay(12, 5), "Dec 5"},
                                                 {TimeFormatter::FormatShortMonthDay(0, 5), ""},
                                                 {TimeFormatter::FormatShortMonthDay(13, 5), ""},
                                                 {PullVariableNameFromCommand("@SetCustomVariable a=b=c"), "a"},
                                                 {PullVariableNameFromCommand("a=b c"), ""},
                                                 {OptimizedSizeTitle(longest), longest},
                                                 {OptimizedSizeTitle(longest + 'y'), longest + "..."},
                                                 {ToSnakeCase("Level2UpABTest"), "level2_up_abtest"},
                                                 {FormatBytes(1023, UnitSystem::IEC, 2), "1023 B"},
                                                 {FormatBytes(1024, UnitSystem::IEC, 2), "1 KiB"},
                                                 {FormatBytes(1500, UnitSystem::SI, 2), "1.5 kB"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// A character's name in a Turkish story starts with a Turkish capital; the same name in English with a plain one.
TEST_F(Foundation, AFirstCapitalIsThePlayersLanguages) {
    using StringExtensions::FirstCharToUpper, StringExtensions::FirstCharToLower;
    // Runs before the language is changed, so the plain capital comes from the language the test
    // starts with.
    EXPECT_EQ(FirstCharToUpper("ilayda"), "Ilayda");
    EXPECT_EQ(FirstCharToUpper(""), "");
    game.Device().terms.SetLanguage("tr");
    EXPECT_EQ(FirstCharToUpper("ilayda"), "İlayda");
    EXPECT_EQ(FirstCharToLower("Irmak"), "ırmak");
    // Both Turkish pairs appear in one text: the dotless letter in the second word becomes a plain
    // I, and the dotted one in the third keeps its dot.
    EXPECT_EQ(game.Device().terms.Upper("Öne çıkan hikâyeler"), "ÖNE ÇIKAN HİKÂYELER");
}

TEST_F(Foundation, AColourThatCannotBeReadIsWhite) {
    // Colours are written as eight capital digits without a hash, the opacity last. Three digits
    // are doubled and made opaque, so "#0f0" becomes 00FF00FF. A colour's name is not read, which
    // gives white.
    const std::pair<QByteArray, QString> cases[] = {
        {R"("ff000080")", R"("FF000080")"}, {R"("#0f0")", R"("00FF00FF")"}, {R"("red")", R"("FFFFFFFF")"}};
    for (const auto& [text, written] : cases) EXPECT_EQ(ToJsonText(FromJsonText<Color>(text, "colour")), written);
}

TEST_F(Foundation, ANullGradientIsNoneAndOneLeftOutIsTheDefault) {
    // The key names its red part alone; as the colour comes out as plain red, the missing green
    // and blue count as 0.
    const QByteArray red = R"({"colorKeys": [{"time": 0, "color": {"r": 1}}], "alphaKeys": [{"time": 0}]})";
    // Each case: the stat's document, whether it has a gradient, and the colour of its first key.
    const std::tuple<QByteArray, bool, QColor> cases[] = {
        {R"({"particleColor": null})", false, {}},
        {"{}", true, Qt::white},
        {R"({"particleColor": )" + red + "}", true, Qt::red},
        {R"({"particleColor": {"mode": 1, "colorKeys": []}})", true, Qt::white}};
    for (const auto& [document, present, first] : cases) {
        const auto stat = FromJsonText<StatIncreaseDataItem>(document, "stat");
        // Stops the test on a mismatch, as the next line reads the gradient and must not do so
        // when there is none.
        ASSERT_EQ(stat.particleColor.has_value(), present) << document.toStdString();
        // A gradient whose list of colour keys is empty also ends up with a white first key, so
        // first() has something to give.
        if (present) EXPECT_EQ(stat.particleColor->colorKeys.first().color.ToQColor(), first) << document.toStdString();
    }
}

TEST_F(Foundation, TheEngineKeepsItsCastUnlessASoundOneIsDelivered) {
    // The first document is sound JSON but holds no characters, so it must not replace the cast;
    // the second does, and is known by its Guest.
    const std::pair<QByteArray, bool> cases[] = {{R"({"stories": []})", false},
                                                 {R"({"UngroupedMetadata": {"Guest": {}}})", true}};
    for (const auto& [asset, replaced] : cases) {
        content.Write("Configurations/CharactersConfiguration.json", asset);
        Launch();
        game.clock.Advance(1);
        const auto& cast = game.TheGame().Engine().Configuration<novel::CharactersConfiguration>().ActorMetadataMap();
        // Holds in both cases: a delivered document without characters must not leave the engine
        // with an empty cast.
        EXPECT_FALSE(cast.isEmpty());
        EXPECT_EQ(cast.contains("Guest"), replaced);
    }
}

TEST_F(Foundation, OfStoriesWithOneIdTheLastStandsInThePlaceOfTheFirst) {
    // Story C repeats the id of A, so it takes A's place at the front and the order is C, B. The
    // log names the title that was lost, not the one that stays.
    content.Write("Configurations/StoriesStateConfiguration.json", R"({"stories": [
        {"id": 1, "title": "A", "isActiveOnBillboard": true, "billboardCoverAlias": "lost"},
        {"id": 2, "title": "B"}, {"id": 1, "title": "C"}]})");
    Launch();
    QString titles;
    for (const Story& story : game.Get<StoriesStateService>().Configuration().stories) titles += story.title;
    EXPECT_EQ(titles, "CB");
    EXPECT_TRUE(game.log.Contains("Novel duplicates in Config: A"));
}

TEST_F(Foundation, OnlyTheHomeScreenIgnoresTheSavingFrameRate) {
    Launch();
    auto& scenes = game.Device().scenes;
    // Each case gives the scene, the player's setting for unlimited frames and the rate expected.
    // With the setting off, Home alone of these scenes runs at 60; with it on, the game scene does
    // too.
    const std::tuple<SceneNames, int, int> cases[] = {
        {SceneNames::Game, 0, 30}, {SceneNames::Home, 0, 60}, {SceneNames::Start, 0, 30}, {SceneNames::Game, 1, 60}};
    for (const auto& [scene, unlimited, fps] : cases) {
        game.Device().preferences.SetInt(Constants::UnlimitedFpsEnabled, unlimited);
        scenes.Load(EnumName(scene));
        // The rate is read a moment after the scene is loaded, with the preference already set
        // before the load.
        game.clock.Advance(0.1);
        EXPECT_EQ(Clock::Current().TargetFrameRate(), fps) << EnumName(scene).toStdString() << unlimited;
    }
}

TEST_F(Foundation, AMissingSettingsFileIsWarnedOfAndAMissingConfigurationIsNot) {
    // Must exist before the files are read, as it gathers the warnings that the last line
    // compares.
    const Log::Collector log;
    // Holds the test's own folder and nothing else, so neither of the two files can be found.
    const Content bare({content.Path()});
    EXPECT_EQ(novel::ReadBuiltInConfiguration<QZAdsSettings>(bare).rewardedId, QZAdsSettings().rewardedId);
    novel::ReadBuiltInConfiguration<AbTestsConfiguration>(bare);
    // The whole list is compared, so a warning about the missing AbTestsConfiguration would fail
    // the test as well.
    EXPECT_EQ(log.Lines(Log::Level::Warning), QStringList{"No instance of QZAdsSettings found, using default values"});
}
