/*
 * Exercises the scanners and the story cycler of the debug menu. The scanners read the scripts of
 * a story's episodes and offer the variables found there one step at a time; a value set through
 * them goes to the variable selected last. The fixture writes its probe scripts before it launches
 * the game, and the tests move the clock after handing over a story, before they read any result.
 * The cycler tests use the game's own catalogue and the finished episodes in PlayerState.
 */
#include "novel/Engine.h"
#include "novel/script/ScriptManager.h"
#include "novel/script/ScriptPlayer.h"
#include "novel/state/VariableManager.h"
#include "services/ServicesTest.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/debug/DebugChoicesService.h"
#include "services/debug/DebugRelationsService.h"
#include "services/debug/DebugStoriesService.h"
#include "services/player/PlayerState.h"
#include "services/player/StoriesStateExtensions.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Looks, a choice that sets two variables, a value seen twice and a choice that sets nothing.
constexpr auto kLooks = R"(@choice Rose set:Look = "Rose" goto:end
@choice Work set:Look = "Work" goto:end
@choice Again set:Look = "Rose" goto:end
@choice Both set:a=1;b=2 goto:end
@choice Plain goto:end
@stop
== end
@stop
)";
constexpr auto kKiss = "@choice Kiss set:Kiss_1 = true goto:end\n@stop\n== end\n@stop\n";
// Of these, rel, G_Rel, a and b count as relations, in that order. The second change of rel adds
// no second entry, and the text, the true, Score2 and the function call are passed over.
constexpr auto kRelations = R"(@set rel += 1
@set G_Rel = 1
@set Score2 = 5
@set HairColor = "Red"
@set choiceMade = true
@set a = 1; b -= 2
@set SentLoadTime()
@set rel -= 1
@stop
)";

class DebugScannersTest : public ServicesTest {
protected:
    DebugScannersTest() {
        content.Write("Scripts/probe_looks.story", kLooks);
        content.Write("Scripts/probe_kiss.story", kKiss);
        content.Write("Scripts/probe_relations.story", kRelations);
        Launch();
    }

    // A story of these scripts; one that does not exist adds nothing.
    static Story StoryOf(int id, const QStringList& scripts) {
        Story story{.id = id, .title = "Probe"};
        for (const QString& script : scripts) {
            // The size is read before the episode is added, so the ids run 1, 2, 3 in the order of
            // the scripts.
            story.episodes << std::make_shared<const StoryPart>(
                StoryPart{.id = int(story.episodes.size()) + 1, .scriptName = script});
        }
        return story;
    }

    // Builds a new scanner on the running game's services, so each test starts with nothing
    // selected while variables are still shared with the game.
    template <class Scanner>
    std::unique_ptr<Scanner> Make() {
        return std::make_unique<Scanner>(game.Get<novel::VariableManager>(), game.Get<novel::ScriptManager>(),
                                         game.Get<novel::ScriptPlayer>());
    }

    QString Variable(const QString& name) { return game.Get<novel::VariableManager>().GetVariableValue(name); }
    bool Exists(const QString& name) { return game.Get<novel::VariableManager>().VariableExists(name); }
};

TEST_F(DebugScannersTest, ChoicesAreListedByPartWithTheirValuesAndSubmittedWithoutQuotes) {
    const auto choices = Make<DebugChoicesService>();
    // Before any story is handed over there is no part to step to, and the answer is empty.
    EXPECT_EQ(choices->GetPartNext(), "");
    choices->InitPartsStory(StoryOf(77, {"probe_looks", "probe_kiss", "probe_gone"}));
    game.clock.Advance(1);

    // The parts in the order of the episodes; the first step shows the second, and the steps wrap.
    QStringList parts;
    // The missing probe_gone leaves two parts, so the third step is back at the first answer.
    for (int i = 0; i < 3; ++i) parts << choices->GetPartNext();
    EXPECT_THAT(parts, ElementsAre("probe_kiss", "probe_looks", "probe_kiss"));
    EXPECT_EQ(choices->GetPartPrev(), "probe_looks");
    // With a part shown but no choice selected yet, the value reads "0"; once a variable without a
    // value is selected it reads as empty.
    EXPECT_EQ(choices->CurrentChoiceValue(), "0");

    QStringList names;
    // Unlike the parts, the first step gives the first name. One choice that sets a and b yields
    // two names, the choice that sets nothing yields none, and the fourth step wraps.
    for (int i = 0; i < 4; ++i) names << choices->GetChoiceNext();
    EXPECT_THAT(names, ElementsAre("Look", "a", "b", "Look"));
    EXPECT_EQ(choices->CurrentChoiceValue(), "");

    // Each value once, with its quotes, and the steps wrap.
    QStringList values;
    for (int i = 0; i < 3; ++i) values << choices->GetChoiceNextVariant();
    EXPECT_THAT(values.mid(0, 2), UnorderedElementsAre("\"Rose\"", "\"Work\""));
    EXPECT_EQ(values[2], values[0]);
    EXPECT_EQ(choices->CurrentChoiceValue(), values[2]);
    // Hands over the value with its quotes, as in "Rose" from the script; the variable must then
    // hold the bare text.
    choices->SetCurrentChoiceValue(choices->CurrentChoiceValue());
    const QString unquoted = QString(values[2]).remove('"');
    EXPECT_EQ(Variable("Look"), unquoted);
    EXPECT_EQ(choices->CurrentChoiceValue(), unquoted);

    // The selection stood on Look after its wrap, so the next name is a.
    EXPECT_EQ(choices->GetChoiceNext(), "a");
    EXPECT_EQ(choices->GetChoiceNextVariant(), "1");
    // A reset empties the variable but does not remove it, so it still exists afterwards.
    choices->ResetCurrentChoiceValue();
    EXPECT_TRUE(Exists("a"));
    EXPECT_EQ(Variable("a"), "");
    EXPECT_EQ(choices->CurrentChoiceValue(), "");
}

TEST_F(DebugScannersTest, AStoryIsScannedOncePerRun) {
    const auto choices = Make<DebugChoicesService>();
    const Story story = StoryOf(78, {"probe_kiss"});
    choices->InitPartsStory(story);
    game.clock.Advance(1);
    // The script now sets Hug_1, so finding Kiss_1 below shows that the second call used the first
    // scan and did not read the file again.
    content.Write("Scripts/probe_kiss.story", "@choice Hug set:Hug_1 = true goto:end\n@stop\n== end\n@stop\n");
    choices->InitPartsStory(story);
    game.clock.Advance(1);
    EXPECT_EQ(choices->GetPartNext(), "probe_kiss");
    EXPECT_EQ(choices->GetChoiceNext(), "Kiss_1");
}

TEST_F(DebugScannersTest, RelationsAreTheVariablesThatAssignmentsChange) {
    const auto relations = Make<DebugRelationsService>();
    relations->InitRelationsStory(StoryOf(80, {"probe_relations", "probe_gone"}));
    relations->InitRelationsStory(StoryOf(81, {"probe_looks"}));
    game.clock.Advance(1);
    // Set after the scan, so the 4 read below comes from the variable itself and not from the
    // script, which assigns 1.
    game.Get<novel::VariableManager>().SetVariableValue("G_Rel", "4");

    EXPECT_EQ(relations->GetRelationNext(80, true), "rel");
    // The scripts are scanned and not played, so rel has no value yet and counts as 0.
    EXPECT_EQ(relations->CurrentRelationValue(), 0);
    EXPECT_EQ(relations->GetRelationNext(80, false), "G_Rel");
    EXPECT_EQ(relations->CurrentRelationValue(), 4);
    relations->SetCurrentRelationValue(9);
    EXPECT_EQ(Variable("G_Rel"), "9");
    // The script has a space between the name and the operator; had it stayed in the name, the
    // value would have gone to a second variable.
    EXPECT_FALSE(Exists("G_Rel "));

    QStringList names;
    // Goes on from G_Rel through a and b and wraps to rel; the step back from there wraps the
    // other way, to b.
    for (int i = 0; i < 3; ++i) names << relations->GetRelationNext(80, false);
    EXPECT_THAT(names, ElementsAre("a", "b", "rel"));
    EXPECT_EQ(relations->GetRelationPrev(80), "b");

    // Another story starts before its first name, and one that was never scanned gives nothing.
    EXPECT_EQ(relations->GetRelationNext(81, false), DebugRelationsService::NoRelations);
    EXPECT_EQ(relations->GetRelationPrev(404), "");
    // The name selected last in story 80 was b. Were it still selected, this would create the
    // variable.
    relations->SetCurrentRelationValue(1);
    EXPECT_FALSE(Exists("b"));
}

TEST(DebugRelationsNames, AnAssignmentIsNamedByItsFirstOperator) {
    // The name ends where the operator begins, so "G_Rel+=1" gives "G_Rel" and not "G_Rel+". An
    // increment without an assignment, or an assignment without a name, gives nothing.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"G_Rel+=1", "G_Rel"},
        {"G_Rel = 1", "G_Rel"},
        {"trust -= 2", "trust"},
        {"Score2=5", std::nullopt},
        {"HairColor = \"Red\"", std::nullopt},
        {"choiceMade = true", std::nullopt},
        {"G_Rel++", std::nullopt},
        {"= 3", std::nullopt},
    };
    for (const auto& [statement, name] : cases) {
        EXPECT_EQ(DebugRelationsService::AssignedName(statement), name) << statement.toStdString();
    }
    // Statements are split at each semicolon and trimmed, and the empty ones between or after
    // semicolons are dropped.
    EXPECT_THAT(DebugScriptScanner::Statements(" a = 1 ;; b=2; "), ElementsAre("a = 1", "b=2"));
}

TEST_F(DebugScannersTest, TheCyclerWrapsAndStartsOnTheFirstStoryOfAFreshGame) {
    const QList<Story>& catalogue = game.Get<StoriesStateService>().Configuration().stories;
    // The first, second and last stories must differ, or a step in the wrong direction could land
    // on the expected one.
    ASSERT_GE(catalogue.size(), 3);
    auto& engine = game.TheGame().Engine();
    const auto& service = game.Get<StoriesStateService>();

    DebugStoriesService automatic(engine, service, true);
    EXPECT_EQ(automatic.CurrentStory().id, catalogue[0].id);
    EXPECT_EQ(automatic.GetNextStory().id, catalogue[1].id);

    DebugStoriesService none(engine, service, false);
    // Without the automatic start the cycler stands on an empty story with id 0; a step back from
    // there gives the last story.
    EXPECT_EQ(none.CurrentStory().id, 0);
    EXPECT_EQ(none.GetPrevStory().id, catalogue.back().id);
    EXPECT_EQ(none.GetNextStory().id, catalogue[0].id);

    PlayerState::SetCurrentLoadedBook(catalogue.back().id);
    // The cycler stood on the first story, and -1 moves it to the loaded book. The next step
    // therefore wraps to the first story instead of going to the second.
    EXPECT_EQ(none.GetCurrentStory(-1).id, catalogue.back().id);
    EXPECT_EQ(none.GetNextStory().id, catalogue[0].id);
    EXPECT_EQ(none.GetCurrentStory(404).id, catalogue[0].id);
}

TEST_F(DebugScannersTest, TheEpisodeToSubmitFollowsTheLastFinishedIntoThoseStillToCome) {
    Story story;
    story.id = 77;
    for (const int id : {1, 2, 3}) {
        auto episode = std::make_shared<StoryPart>();
        episode->id = id;
        // The third episode is still to come: the debug choice may land on it, while the one in
        // StoriesStateExtensions stays at 2.
        episode->isComingSoon = id == 3;
        story.episodes << episode;
    }
    EXPECT_EQ(DebugStoriesService::GetLastOpenedEpisodeInStory(story)->id, 1);
    PlayerState::SetBookPartFinished(true, 77, 2);
    EXPECT_EQ(DebugStoriesService::GetLastOpenedEpisodeInStory(story)->id, 3);
    EXPECT_EQ(StoriesStateExtensions::GetLastOpenedEpisodeInStory(story)->id, 2);
    PlayerState::SetBookPartFinished(true, 77, 3);
    // With the last episode finished there is none to follow, so the answer stays on 3. A story
    // without episodes gives null, which a caller must expect.
    EXPECT_EQ(DebugStoriesService::GetLastOpenedEpisodeInStory(story)->id, 3);
    EXPECT_EQ(DebugStoriesService::GetLastOpenedEpisodeInStory(Story()), nullptr);
}

}  // namespace
