// The first-launch quiz as content writes it: the questions with their answers, the steps of the preparing screen,
// the table that matches the answers to stories, and what the quiz says of each story. The quiz reads only the copy
// built into the game, since it runs before anything could deliver another.
#pragma once

#include "core/JsonRecord.h"

struct OnboardingAnswer {
    // Terms. The title's term also goes to the analytics as it is.
    QString answerTextAlias;
    QString answerDescAlias;
    // What the preparing screen says of this answer once its step is done.
    QString shortLabelAlias;
    // Into the answer icons, from 0; none outside them.
    int iconIndex = 0;
    JSON_MEMBERS(answerTextAlias, answerDescAlias, shortLabelAlias, iconIndex)
};

struct OnboardingQuestion {
    QString questionTextAlias;
    // The question's name in the analytics.
    QString questionAnalyticsAlias;
    QList<OnboardingAnswer> answerVariants;
    JSON_MEMBERS(questionTextAlias, questionAnalyticsAlias, answerVariants)
};

// Story ids, best match first.
struct OnboardingMatch {
    QList<int> novelIds;
    JSON_MEMBERS(novelIds)
};

// By the answer to the third question.
struct OnboardingQ2Row {
    QList<OnboardingMatch> q3Cells;
    JSON_MEMBERS(q3Cells)
};

// By the answer to the second question.
struct OnboardingQ1Row {
    QList<OnboardingQ2Row> q2Rows;
    JSON_MEMBERS(q2Rows)
};

struct OnboardingNovelTags {
    int storyId = 0;
    // Terms, each a group, a slash and a tag ("Genres/Mystery").
    QStringList tags;
    JSON_MEMBERS(storyId, tags)
};

struct OnboardingNovelDescription {
    int storyId = 0;
    QString termKey;
    JSON_MEMBERS(storyId, termKey)
};

struct OnboardingConfiguration {
    static constexpr auto kName = "OnboardingConfiguration";

    // At most three: the matching table knows no more.
    QList<OnboardingQuestion> questions;
    QStringList preparingStepBaseKeys = {"Onboarding/preparing_reading", "Onboarding/preparing_choosing",
                                         "Onboarding/preparing_finding"};
    // By the answer to the first question.
    QList<OnboardingQ1Row> matchingMatrix;
    // Wherever the table has no cell for the answers.
    QList<int> fallbackNovelIds = {2, 3, 4};
    // Also the stories of the preparing screen's deck, in this order.
    QList<OnboardingNovelTags> novelTags;
    QList<OnboardingNovelDescription> novelDescriptions;
    // Goes with the quiz's events, to tell one set of questions from another.
    QString QuizVariantAlias = "q_variant";
    JSON_MEMBERS(questions, preparingStepBaseKeys, matchingMatrix, fallbackNovelIds, novelTags, novelDescriptions,
                 QuizVariantAlias)

    // The stories for these answers, one a question from 0; a question left out counts as its first answer.
    QList<int> MatchNovels(const QList<int>& answers) const;
    // Empty when the story has none.
    QString GetDescriptionKey(int storyId) const;
    QStringList GetTropeTags(int storyId) const;
};
