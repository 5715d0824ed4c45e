/*
 * Feeds hand-written catalogues to the game and checks which stories, episodes and list entries
 * survive the reading, and what the log says of the rest. A test writes its files first and then
 * launches, as the launched game reads what lies there by then. The path returned by the writing
 * helper is the start of each expected log line. The last test looks at the global save instead.
 */
#include "novel/state/StateManager.h"
#include "services/ServicesTest.h"
#include "services/catalogue/StoriesStateService.h"

namespace {

class Catalogue : public ServicesTest {
protected:
    // Lays the catalogue over the built-in one, and gives the path that the log names.
    QString WriteCatalogue(const QByteArray& text) {
        content.Write("Configs/StoriesStateConfiguration.json", text);
        return QDir(content.Path()).absoluteFilePath("Configs/StoriesStateConfiguration.json");
    }

    const StoriesStateConfiguration& Read() { return game.Get<StoriesStateService>().Configuration(); }

    QList<int> StoryIds() {
        QList<int> ids;
        for (const Story& story : Read().stories) ids << story.id;
        return ids;
    }

    // The path and the rest of the line are matched as one text, so a right message about another
    // file does not pass.
    void ExpectLogged(const QString& file, const QStringList& lines) const {
        for (const QString& line : lines) EXPECT_TRUE(game.log.Contains(file + line)) << line.toStdString();
    }
};

TEST_F(Catalogue, AnEntryThatCannotBeReadIsLeftOutAndTheRestIsKept) {
    const QString file = WriteCatalogue(R"({
  "stories": [
    {"id": 1, "title": "A", "sorting": {"genres": ["Mystery", "Mysteries"], "tropes": ["SlowBurn",]}},
    {"id": 2, "title": "B", "progress": "Finished"},
    {"id": 3, "title": "C", "episodes": [{"id": 1, "time": "five"}]},
    {"id": 4, "title": "D"},
  ],
  "genres": ["Drama", "Dramas"],
  "tropeGroups": [{"titleAlias": "Chemistry", "tropes": ["SlowBurn"]}, {"titleAlias": 7}]
})");
    Launch();

    // An unknown genre costs just that genre, but an unknown progress costs story 2, and one bad
    // time inside an episode costs the whole of story 3.
    EXPECT_EQ(StoryIds(), QList({1, 4}));
    EXPECT_EQ(Read().stories[0].sorting.genres, QList({Genre::Mystery}));
    EXPECT_EQ(Read().stories[0].sorting.tropes, QList({Trope::SlowBurn}));
    EXPECT_EQ(Read().genres, QList({Genre::Drama}));
    EXPECT_EQ(Read().tropeGroups.size(), 1);
    ExpectLogged(file, {", line 3: stories[0].sorting.genres[1]: unknown value 'Mysteries'; it is left out",
                        ", line 4: stories[1].progress: unknown value 'Finished'; it is left out",
                        ", line 5: stories[2].episodes[0].time: expected a whole number; it is left out",
                        ", line 8: genres[1]: unknown value 'Dramas'; it is left out",
                        ", line 9: tropeGroups[1].titleAlias: expected a text; it is left out",
                        ", line 3: the comma before the closing bracket is ignored",
                        ", line 6: the comma before the closing bracket is ignored"});
}

TEST_F(Catalogue, AStoryOrEpisodeWhoseScriptIsMissingIsNotOffered) {
    // Story 2 asks for 'One' while the file is one.story, so the case of a name matters. Episodes
    // marked as coming soon, or in a story so marked, need no script, and story 5 stays without
    // any episodes.
    const QString file = WriteCatalogue(R"({"stories": [
        {"id": 1, "episodes": [{"id": 1, "scriptName": "lost"}]},
        {"id": 2, "episodes": [{"id": 1, "scriptName": "one"}, {"id": 2, "scriptName": "One"},
                               {"id": 3, "scriptName": "one"}]},
        {"id": 3, "isComingSoon": true, "episodes": [{"id": 1, "scriptName": "later"}]},
        {"id": 4, "episodes": [{"id": 1, "scriptName": "one"}, {"id": 2, "isComingSoon": true}]},
        {"id": 5}]})");
    content.Write("Scripts/one.story", "@stop\n");
    Launch();

    EXPECT_EQ(StoryIds(), QList({2, 3, 4, 5}));
    // Episode 3 has its script but follows the missing one, so it goes too and episode 1 is left
    // alone.
    EXPECT_EQ(Read().FindStory(2).episodes.size(), 1);
    EXPECT_EQ(Read().FindStory(4).episodes.size(), 2);
    ExpectLogged(file, {": story 1, episode 1: there is no script 'lost' (Scripts/lost.story); the story is left out",
                        ": story 2, episode 2: there is no script 'One' (Scripts/One.story); it and the episodes "
                        "after it are left out"});
}

// The global save keeps a place for the catalogue: an empty record under its name.
TEST_F(Catalogue, TheGlobalSaveHoldsTheCataloguesEmptyRecord) {
    Launch();
    Await(game.Get<novel::StateManager>().SaveGlobalAsync());
    game.clock.Advance(0.1);
    QByteArray saved;
    game.Device().data.Read("saves/GlobalSave.json", [&](const QByteArray& bytes) {
        saved = bytes;
        return true;
    });
    // A missing key would read as null, which does not equal an empty object, so this also proves
    // that the record was written.
    EXPECT_EQ(ParseJson(saved)["StoriesStateService"], Json::object());
}

}  // namespace
