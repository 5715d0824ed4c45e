// What the content and the code name must exist: pictures, terms, labels, and flags that are nobody else's.
#include <QDirIterator>

#include "LibraryTest.h"
#include "core/Files.h"
#include "novel/actors/choices/ChoiceHandlerManager.h"
#include "novel/commands/FlowCommands.h"
#include "novel/resources/LocalizationManager.h"
#include "novel/script/ScriptManager.h"
#include "screens/choices/buttons/ChoiceHandlerButtonWithCost.h"
#include "screens/playback/commands/StoryCommands.h"
#include "screens/wheel/FortuneWheelController.h"
#include "services/catalogue/NovelsStatsService.h"
#include "services/leagues/LeaderboardsConfiguration.h"
#include "services/messages/LocalNotificationsService.h"
#include "services/progress/achievements/AchievementsConfiguration.h"
#include "services/progress/events/HeartHuntService.h"
#include "services/progress/gallery/GalleryConfiguration.h"
#include "services/progress/profile/PlayerProfileConfiguration.h"

namespace {

// Icons and frames are both lists of PlayerIcon, so one search by id serves the two. It answers
// only whether the id is there; a test that needs the item itself does its own search.
bool Holds(const QList<PlayerIcon>& items, int id) {
    return std::ranges::find(items, id, &PlayerIcon::id) != items.end();
}

// The fixture's checks use EXPECT and not ASSERT, so a single run names all that is absent instead
// of stopping at the first gap.
class References : public LibraryTest {
protected:
    const Content& content = game.Device().content;
    const device::Terms& terms = game.Device().terms;

    // The name goes in with its folder but without an ending: Find tries those of kPictureEndings,
    // and an empty path means that none of them fits.
    void ExpectPicture(const QString& name) const {
        EXPECT_NE(content.Find(name, Content::kPictureEndings), "") << "there is no picture " << name.toStdString();
    }
    // The second argument changes nothing about the search. It only tells the reader of a failure
    // which data named the term.
    void ExpectTerm(const QString& term, const QString& where = "the catalogue") const {
        EXPECT_TRUE(terms.Has(term)) << Format("{0}: there is no term {1}", where, term).toStdString();
    }

    // A name with a dot is a translation, not a script: "Intro" is loaded and "Intro.de" is passed
    // over. The scripts are loaded one after another, each awaited before the next is asked for.
    std::vector<novel::ScriptPtr> LoadScripts() {
        std::vector<novel::ScriptPtr> scripts;
        for (const QString& name : content.List("Scripts", {"story"})) {
            if (!name.contains('.')) scripts.push_back(Await(game.Get<novel::ScriptManager>().LoadScriptAsync(name)));
        }
        return scripts;
    }
};

TEST_F(References, TheCatalogueHasItsPicturesAndTerms) {
    // The aliases are bare names to which the folder and any suffix are added here. A coverAlias
    // of "rain" needs both "NovelCovers/rain" and "RoundedCovers/rain_256_rounded".
    for (const Story& story : Catalogue().stories) {
        SCOPED_TRACE(story.title.toStdString());
        ExpectPicture("NovelCovers/" + story.coverAlias);
        ExpectPicture("RoundedCovers/" + story.coverAlias + "_256_rounded");
        ExpectPicture("Covers/" + story.loadingCoverAlias);
        // A story that is off the billboard may name a cover that does not exist. Switching it on
        // makes the picture a requirement.
        if (story.isActiveOnBillboard) ExpectPicture("Covers/" + story.billboardCoverAlias);
        for (const QString& tip : story.tips) ExpectTerm("NovelTips/" + tip);
        // One stat name leads to an icon and to a term, so renaming a stat means renaming both.
        for (const QString& stat : story.allStats) {
            ExpectPicture("StatIcons/" + stat);
            ExpectTerm("StatIncrease/" + stat);
        }
        for (const LocalNotificationData& reminder : story.localNotificationsData) {
            ExpectTerm("NovelsRetention/" + reminder.titleTextAlias);
            ExpectTerm("NovelsRetention/" + reminder.messageTextAlias);
        }
        // The title's alias also finds the description: an episode needs a term of that name in
        // each of the two groups.
        for (const EpisodePtr& episode : story.episodes) {
            ExpectPicture("Covers/" + episode->coverAlias);
            ExpectTerm("EpisodeNames/" + episode->titleAlias);
            ExpectTerm("DescriptionNames/" + episode->titleAlias);
        }
    }
}

TEST_F(References, TheWheelsTableFillsACycleOnItsOwnSectorsAndItsPicturesExist) {
    const auto& wheel = game.Get<const FortuneWheelConfiguration>();
    // The table may be longer than a cycle but not shorter, or some spin of the cycle would have
    // no row of its own.
    EXPECT_GE(wheel.simpleWheelPrize.size(), FortuneWheelController::SpinsCountCycle);
    for (const WheelPrize& prize : wheel.simpleWheelPrize) {
        // Sectors are counted from 1, unlike the list that holds them: with eight sectors, 1 and 8
        // pass while 0 and 9 fail.
        EXPECT_THAT(prize.wheelNum, testing::AllOf(testing::Ge(1), testing::Le(wheel.sectors.size())));
        // Another currency in the table fails here until it is added to this list.
        EXPECT_THAT(prize.type, testing::AnyOf(CurrencyType::Diamonds, CurrencyType::Keys));
        EXPECT_GT(prize.count, 0);
    }
    const WheelSkin& skin = wheel.freeSkin;
    for (const QString& picture : {skin.wheelBase, skin.wheel, skin.spinButton, skin.activeSector, skin.manHand}) {
        ExpectPicture(picture);
    }
}

TEST_F(References, EveryReminderOfATimerHasItsWords) {
    // An alias of "gift" needs the terms "LocalNotifications/gift_title" and
    // "LocalNotifications/gift_message".
    for (const auto& reminder : game.Get<LocalNotificationsService>().Configuration().data) {
        ExpectTerm("LocalNotifications/" + reminder.alias + "_title", "the reminders");
        ExpectTerm("LocalNotifications/" + reminder.alias + "_message", "the reminders");
    }
}

TEST_F(References, ScriptsLoadWithoutComplaintInEveryLanguage) {
    for (const QString& language : device::Terms::Languages()) {
        // The language is chosen and the scripts of the round before are unloaded ahead of the
        // load, so that each round loads them afresh in its own language.
        game.Get<novel::LocalizationManager>().SelectLocale(language);
        game.Get<novel::ScriptManager>().UnloadAllScripts();
        // Made anew in each round, the collector holds the lines of one language only, and the
        // failure can name that language.
        const Log::Collector log;
        // With no script loaded nothing would be logged, and the check for warnings would pass
        // without having tested anything.
        EXPECT_FALSE(LoadScripts().empty());
        EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty()) << language.toStdString();
    }
}

// The backend's sample players show them in their showcases and wear them, and the screens draw them from the game's
// configuration.
TEST_F(References, TheSamplePlayersShowCardsAndAchievementsAndWearLooksThatExist) {
    const auto file = ReadFile(content.Find("backend/players", {"json"}));
    // This has to be an ASSERT, since the file's content is dereferenced below.
    ASSERT_TRUE(file);
    const auto& gallery = game.Get<const GalleryConfiguration>();
    const auto& achievements = game.Get<const AchievementsConfiguration>();
    const auto& looks = game.Get<const PlayerProfileConfiguration>();
    const Json samples = ParseJson(*file);
    // Counts the cards and achievements that were looked up. If no sample player showed any, both
    // inner loops would be empty, and the last check makes the test fail in that case.
    int shown = 0;
    for (const Json& player : samples["players"]) {
        if (!player.contains("profile")) continue;
        const Json& profile = player["profile"];
        SCOPED_TRACE(profile["username"].dump());
        // A profile without an avatar or a frame counts as wearing item 0, so that item must be
        // among the looks too.
        EXPECT_TRUE(Holds(looks.icons, profile.value("avatarId", 0))) << "avatar " << profile.value("avatarId", 0);
        EXPECT_TRUE(Holds(looks.frames, profile.value("frameId", 0))) << "frame " << profile.value("frameId", 0);
        for (const Json& card : profile.value("recentCards", Json::array())) {
            // An unknown story or episode becomes an empty list, so its card fails the search like
            // an unknown card. The list is kept in a variable because the iterator found and end()
            // must belong to the same living list.
            const auto cards = gallery.GetListArtItems(card["storyId"], card["episodeId"]).value_or(QList<ArtItem>());
            EXPECT_NE(std::ranges::find(cards, int(card["cardId"]), &ArtItem::id), cards.end()) << card.dump();
            ++shown;
        }
        for (const Json& achievement : profile.value("recentAchievements", Json::array())) {
            EXPECT_TRUE(achievements.Find(achievement["achievementId"])) << achievement.dump();
            ++shown;
        }
        // The samples own everything there is, so adding an art or an achievement to the game
        // means raising these totals in the players' file. A total left out counts as 0.
        EXPECT_EQ(profile.value("totalCardsCount", 0), gallery.allArtsCount);
        EXPECT_EQ(profile.value("totalAchievementsCount", 0), achievements.achievements.size());
    }
    EXPECT_GT(shown, 0);
}

// The editor previews item 0 for a look it cannot find, and a league's reward that no league gives could be neither
// bought nor won.
TEST_F(References, TheProfileLooksHaveTheirPicturesAndEachLeaguesRewardItsFrame) {
    const auto& looks = game.Get<const PlayerProfileConfiguration>();
    EXPECT_TRUE(Holds(looks.icons, 0));
    EXPECT_TRUE(Holds(looks.frames, 0));
    // Pointers let the loop visit both lists without copying them. The set of ids starts empty for
    // each list, so an icon and a frame may share an id, but two frames may not.
    for (const QList<PlayerIcon>* items : {&looks.icons, &looks.frames}) {
        QSet<int> ids;
        for (const PlayerIcon& item : *items) {
            // Frames are drawn from the same folder as icons, and their picture is also named by
            // iconAlias.
            ExpectPicture(QString(PlayerProfileConfiguration::DefaultPathPrefix) + "/" + item.iconAlias);
            EXPECT_FALSE(ids.contains(item.id)) << "look " << item.id << " is there twice";
            ids << item.id;
        }
    }
    const auto& leagues = game.Get<const LeaderboardsConfiguration>();
    for (const LeaderboardLeagueConfig& league : leagues.Leagues) {
        const auto frame = std::ranges::find(looks.frames, league.FrameId, &PlayerIcon::id);
        // The frame is dereferenced next, so the test ends at a league whose frame is unknown.
        ASSERT_NE(frame, looks.frames.end()) << league.Id.toStdString();
        EXPECT_TRUE(frame->isLeagueReward) << league.Id.toStdString();
        ExpectTerm("Leaderboards/" + league.Id, "the leagues");
    }
    // The loop above goes from league to frame, this one from frame to league. Between them, a
    // frame marked as a reward without a league fails, and so does a league whose frame is not
    // marked.
    for (const PlayerIcon& frame : looks.frames) {
        if (frame.isLeagueReward) EXPECT_TRUE(leagues.LeagueOfFrame(frame.id)) << "frame " << frame.id;
    }
}

// A bought flag is named after the choice's variable alone, so only the options of one branch point may share one.
TEST_F(References, PricedChoicesHaveFlagsOfTheirOwn) {
    // Maps each variable to the place that first claimed it, written as the script's name and a
    // number.
    QHash<QString, QString> owners;
    for (const novel::ScriptPtr& script : LoadScripts()) {
        // Counts the stops passed so far in this script. Priced options between the same two stops
        // get the same number, and with it the same owner.
        int branchPoint = 0;
        for (const auto& command : script->Commands()) {
            if (dynamic_cast<const novel::Stop*>(command.get())) ++branchPoint;
            const auto* price = command->FindParameter(u"costAmount");
            if (!price || !price->HasValue()) continue;

            SCOPED_TRACE(Format("{0}, line {1}", script->Name(), command->LineIndex() + 1).toStdString());
            // A command type that takes costAmount is expected to declare these four as well. What
            // is tested is that the script's line gives each of them a value.
            for (const auto* needed : {u"set", u"costType", u"buyType", u"buyAmount"}) {
                EXPECT_TRUE(command->FindParameter(needed)->HasValue()) << QString::fromUtf16(needed).toStdString();
            }
            // Only the part before the first equals sign is the name: "rose = true" gives "rose".
            const QString variable = command->FindParameter(u"set")->Raw().section('=', 0, 0).trimmed();
            // A name that ends in an underscore and digits belongs to one line, not to a branch
            // point. Two options at line indexes 14 and 15 after the third stop may both set
            // "rose", owned by "Intro #3", but "rose_2" would be owned by "Intro #14" and then
            // "Intro #15", and fails.
            const bool ignoresPosition = variable.contains(QRegularExpression(R"(_\d+$)"));
            const QString owner =
                Format("{0} #{1}", script->Name(), ignoresPosition ? command->LineIndex() : branchPoint);
            // For a variable not seen before, value() falls back on the owner being compared, so a
            // first use passes.
            EXPECT_EQ(owners.value(variable, owner), owner) << variable.toStdString() << " is used twice";
            owners.insert(variable, owner);
        }
    }
    EXPECT_FALSE(owners.isEmpty());
}

// A choice whose button template is missing is left without a button.
TEST_F(References, TheButtonTemplatesThatChoicesNameExist) {
    // The folder is read from the loader's configuration, so the test follows if the templates are
    // moved.
    const QString folder = game.Get<const novel::ChoiceHandlersConfiguration>().ButtonLoader.PathPrefix;
    int named = 0;
    for (const novel::ScriptPtr& script : LoadScripts()) {
        for (const auto& command : script->Commands()) {
            const auto* button = command->FindParameter(u"button");
            // Naming no button is allowed; only a name that is given has to lead somewhere.
            if (!button || !button->HasValue()) continue;
            ++named;
            const QString path = button->Raw().trimmed();
            // A built-in template has no need of a file. For any other, the name is a path below
            // the folder, without its "qml" ending.
            EXPECT_TRUE(ChoiceButtonTemplate::kBuiltIn.contains(path) ||
                        !content.Find(folder + "/" + path, {"qml"}).isEmpty())
                << Format("{0}, line {1}: {2}", script->Name(), command->LineIndex() + 1, path).toStdString();
        }
    }
    EXPECT_GT(named, 0);
}

// A heart counts once for its id, so two hearts that share one would be found together. The screens' own hearts carry
// theirs in their views; a script may show its heart in more than one place.
TEST_F(References, EachHeartOfTheHuntHasAnIdOfItsOwnAndAPlaceThatExists) {
    QHash<int, QString> owners;
    // Claims an id for an owner. The same owner may claim it again, which lets a script show its
    // heart twice, while a second owner fails. Zero is refused, so a heart whose id was never
    // filled in does not pass.
    const auto own = [&owners](int heartId, const QString& owner) {
        EXPECT_NE(heartId, 0) << owner.toStdString();
        EXPECT_EQ(owners.value(heartId, owner), owner) << "heart " << heartId << " is used twice";
        owners.insert(heartId, owner);
    };
    const auto& placements = game.Get<HeartHuntConfiguration>().heartPlacements;
    for (qsizetype index = 0; index < placements.size(); ++index) {
        const HeartPlacement& placement = placements[index];
        // These two kinds of place belong to an episode. They alone go past the "continue" below,
        // where the story, the episode and the heart's id are checked.
        const bool onEpisode =
            placement.place == HeartPlaceType::FinalScreen || placement.place == HeartPlaceType::UnlockArts;
        // The lookup is done for each placement, whatever its kind. Whether it found the story is
        // seen by comparing ids, and only for kinds that need one.
        const Story story = Catalogue().FindStory(placement.novelId);
        if (placement.place == HeartPlaceType::ArtGallery) EXPECT_EQ(story.id, placement.novelId) << index;
        if (placement.place == HeartPlaceType::AchieveGranted) {
            const auto& achievements = game.Get<AchievementsConfiguration>().achievements;
            EXPECT_NE(std::ranges::find(achievements, placement.achieveId, &Achieve::id), achievements.end())
                << "placement " << index;
        }
        // The reward menu and the achievement popups take their hearts' ids from their placements.
        if (placement.place == HeartPlaceType::AchieveGranted ||
            placement.place == HeartPlaceType::RedditCommunityClick)
            own(placement.heartId, Format("placement {0}", index));
        if (!onEpisode) continue;
        EXPECT_EQ(story.id, placement.novelId) << "placement " << index;
        EXPECT_TRUE(story.FindEpisode(placement.episodeId)) << "placement " << index;
        own(placement.heartId, Format("placement {0}", index));
    }
    for (const novel::ScriptPtr& script : LoadScripts()) {
        for (const auto& command : script->Commands()) {
            if (const auto* heart = dynamic_cast<const ShowHeartCommand*>(command.get())) {
                // The owner is the script and not the line, so one id in two scripts fails.
                own(heart->HeartId.Get(), script->Name());
            }
        }
    }
    // Takes only a line that is nothing but a literal number, such as "heartId: 7". A view that
    // binds its id to some expression is not matched.
    const QRegularExpression fixed(R"(^heartId: (\d+)$)");
    for (QDirIterator files(TEST_FOLDER "/../../src", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString file = files.next();
        for (const QString& line : QString(ReadFile(file).value()).split('\n')) {
            const QRegularExpressionMatch match = fixed.match(line.trimmed());
            if (match.hasMatch()) own(match.captured(1).toInt(), QFileInfo(file).fileName());
        }
    }
    // Guards against a search that quietly finds nothing: placements, scripts and views must yield
    // at least nine different ids together.
    EXPECT_GE(owners.size(), 9);

    // The episode screen of this story hides a heart, and the Horror genre shows it.
    const Story horror = Catalogue().FindStory(10);
    // Shows that the story was really found before its genre is judged.
    EXPECT_EQ(horror.id, 10);
    EXPECT_TRUE(horror.sorting.genres.contains(Genre::Horror));
}

TEST_F(References, TheTermsThatTheCodeNamesExistInEveryLanguage) {
    // Holds each term with its texts by language. A term that is unknown has no languages at all,
    // so it fails the comparison below just as one that lacks a single language does.
    const device::TermSource all = AllTerms();
    // The term must be a whole literal with text on both sides of a slash, followed by a comma or
    // a closing bracket. A name put together at run time, as in Translate("Menu/" + id), is
    // therefore passed over.
    const QRegularExpression use(R"re((?:Terms\.tr|Translate)\("([^"]+/[^"]+)"[,)])re");
    for (QDirIterator files(TEST_FOLDER "/../../src", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const QStringList lines = QString(ReadFile(file).value()).split('\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            // Skips lines that are wholly a comment; a comment that follows code is still
            // searched.
            if (lines[line].trimmed().startsWith("//")) continue;
            // One line may name several terms. Each line is searched by itself, so a call and its
            // term have to stand on the same line to be checked.
            for (const QRegularExpressionMatch& match : use.globalMatch(lines[line])) {
                EXPECT_THAT(all.value(match.captured(1)).keys(),
                            testing::UnorderedElementsAreArray(device::Terms::Languages()))
                    << Format("{0}, line {1}: {2}", file, line + 1, match.captured(1)).toStdString();
            }
        }
    }
}

}  // namespace
