// The first-launch quiz's content: whatever a reader answers, it offers stories that can be started from it, and every
// picture and text that its configuration names exists, in every language.
#include <nlohmann/json.hpp>

#include "LibraryTest.h"
#include "core/Files.h"

namespace {

class QuizContent : public LibraryTest {
protected:
    // The members below are set before this body runs, so content can already be asked for the
    // file; quiz is filled only here. A file that cannot be read becomes empty text for the
    // parser.
    QuizContent() {
        const QString file = content.Find("Configs/OnboardingConfiguration", {"json"});
        quiz = ParseJson(ReadFile(file).value_or(""), file);
    }

    bool HasPicture(const QString& name) const { return !content.Find(name, Content::kPictureEndings).isEmpty(); }
    static QString Text(const Json& value) { return QString::fromStdString(value.get<std::string>()); }

    // The languages must match exactly, in any order: one too many fails as well as one missing. A
    // term that no file has gives an empty list, and so fails too.
    void ExpectInEveryLanguage(const QString& term, const QString& where) const {
        EXPECT_THAT(terms.value(term).keys(), testing::UnorderedElementsAreArray(device::Terms::Languages()))
            << Format("{0}: the term '{1}'", where, term).toStdString();
    }

    // The quiz opens the first episode itself, past the launcher's checks, so a story that is announced, is read only
    // after another, or has lost its first episode must not be offered.
    static void ExpectStartable(int storyId, const QString& where) {
        const Story story = Catalogue().FindStory(storyId);
        SCOPED_TRACE(Format("{0}: story {1}", where, storyId).toStdString());
        // FindStory is used as if it answers for an unknown id too, so the id is compared before
        // the rest of the story is looked at.
        ASSERT_EQ(story.id, storyId) << "it is not in the catalogue";
        EXPECT_FALSE(story.isComingSoon);
        EXPECT_FALSE(story.isAlternativeNovel);
        const QList<EpisodePtr> episodes = PlayableEpisodes(story);
        ASSERT_FALSE(episodes.isEmpty());
        // Episodes that cannot be played are left out of the list. If the first is one of them,
        // the list begins with a later episode and this fails.
        EXPECT_EQ(episodes.first(), story.episodes.first());
    }

    const Content& content = game.Device().content;
    Json quiz;
    // Gathered anew for each test, so a term that stands in two files fails every test of this
    // fixture.
    const device::TermSource terms = AllTerms();
};

// A missing cell would quietly give every such reader the fallback stories instead of their own.
TEST_F(QuizContent, EveryCombinationOfAnswersHasACellOfStoriesThatTheQuizCanStart) {
    const Json& questions = quiz.at("questions");
    ASSERT_EQ(questions.size(), 3);
    const Json& matrix = quiz.at("matchingMatrix");
    // The matrix has one level for each question, and each level has to be as long as that
    // question's list of answers: 4, 3 and 3 answers, for example, need 36 cells.
    ASSERT_EQ(matrix.size(), questions[0].at("answerVariants").size());
    for (size_t first = 0; first < matrix.size(); ++first) {
        const Json& rows = matrix[first].at("q2Rows");
        ASSERT_EQ(rows.size(), questions[1].at("answerVariants").size()) << first;
        for (size_t second = 0; second < rows.size(); ++second) {
            const Json& cells = rows[second].at("q3Cells");
            ASSERT_EQ(cells.size(), questions[2].at("answerVariants").size()) << first << ", " << second;
            for (size_t third = 0; third < cells.size(); ++third) {
                const QString where = Format("cell {0}, {1}, {2}", first, second, third);
                const auto ids = cells[third].at("novelIds").get<std::vector<int>>();
                EXPECT_FALSE(ids.empty()) << where.toStdString();
                // The set drops repeats: the ids 3, 5, 3 leave two of three, and the sizes differ.
                EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size()) << where.toStdString() << " repeats";
                for (const int id : ids) ExpectStartable(id, where);
            }
        }
    }
    for (const Json& id : quiz.at("fallbackNovelIds")) ExpectStartable(id.get<int>(), "the fallback");
}

TEST_F(QuizContent, EveryStoryHasTagsADescriptionAndACover) {
    // Gives null for a story without an entry, which the is_object check on the description
    // catches before its fields are read.
    const auto entryOf = [this](const char* list, int storyId) {
        const Json& entries = quiz.at(list);
        const auto found =
            std::ranges::find_if(entries, [&](const Json& entry) { return entry.at("storyId") == storyId; });
        return found == entries.end() ? Json() : *found;
    };
    // The fallback cover has to exist, but it excuses no story: each is asked below for a cover
    // under its own id.
    EXPECT_TRUE(HasPicture("OnboardingContent/covers/fallback"));
    for (const Story& story : Catalogue().stories) {
        const QString where = Format("story {0}", story.id);
        SCOPED_TRACE(where.toStdString());
        // An entry that has no tags counts as an empty list, so the check below reports the story
        // by its trace.
        const Json tags = entryOf("novelTags", story.id).value("tags", Json::array());
        EXPECT_FALSE(tags.empty());
        for (const Json& tag : tags) {
            EXPECT_TRUE(Text(tag).contains('/')) << "its tags are sent to the analytics by the part after the slash";
            ExpectInEveryLanguage(Text(tag), where);
        }
        const Json description = entryOf("novelDescriptions", story.id);
        ASSERT_TRUE(description.is_object());
        ExpectInEveryLanguage(Text(description.at("termKey")), where);
        EXPECT_TRUE(HasPicture(Format("OnboardingContent/covers/{0}", story.id))) << "it has no cover of its own";
    }
}

TEST_F(QuizContent, EveryAnswerHasAnIconOfThePoolAndEveryTextReadsInEveryLanguage) {
    // Counts up to the first gap: with icons 0, 1 and 3 the pool is 2, and an answer with icon 3
    // fails. The numbers therefore have to follow each other from 0.
    int pool = 0;
    while (HasPicture(Format("OnboardingContent/icons/{0}", pool))) ++pool;

    const Json& questions = quiz.at("questions");
    // Step k of the preparing screen completes with the answer to question k.
    const Json& steps = quiz.at("preparingStepBaseKeys");
    EXPECT_EQ(steps.size(), questions.size());
    for (const Json& step : steps) ExpectInEveryLanguage(Text(step), "a preparing step");
    for (size_t index = 0; index < questions.size(); ++index) {
        const QString where = Format("question {0}", index + 1);
        ExpectInEveryLanguage(Text(questions[index].at("questionTextAlias")), where);
        EXPECT_FALSE(Text(questions[index].at("questionAnalyticsAlias")).isEmpty()) << where.toStdString();
        const Json& answers = questions[index].at("answerVariants");
        EXPECT_THAT(answers.size(), testing::AllOf(testing::Ge(3), testing::Le(4))) << where.toStdString();
        for (const Json& answer : answers) {
            for (const char* term : {"answerTextAlias", "answerDescAlias", "shortLabelAlias"}) {
                ExpectInEveryLanguage(Text(answer.at(term)), where);
            }
            EXPECT_THAT(answer.at("iconIndex").get<int>(), testing::AllOf(testing::Ge(0), testing::Lt(pool)))
                << where.toStdString() << ": there are " << pool << " icons";
        }
    }
    // The screens' own texts too: the intro, the picked screen and the buttons.
    for (const QString& term : device::ReadTermSource(content.Find("Terms/onboarding", {"json"})).keys()) {
        // Only the names come from this one file; their languages are looked up in what the
        // fixture gathered from all of them.
        ExpectInEveryLanguage(term, "Terms/onboarding.json");
    }
}

}  // namespace
