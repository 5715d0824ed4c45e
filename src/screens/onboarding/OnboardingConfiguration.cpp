/*
 * Looks up the stories for a set of answers and the texts for one story, giving the fallback list
 * or an empty value where a table has no entry.
 */
#include "screens/onboarding/OnboardingConfiguration.h"

#include <algorithm>

QList<int> OnboardingConfiguration::MatchNovels(const QList<int>& answers) const {
    const auto answer = [&answers](int question) { return answers.value(question, 0); };
    const auto within = [](const auto& list, int index) { return index >= 0 && index < list.size(); };
    // Each level is checked by itself, since rows may differ in length: answers {1, 0, 2} read
    // matchingMatrix[1].q2Rows[0].q3Cells[2].
    if (!within(matchingMatrix, answer(0))) return fallbackNovelIds;
    const OnboardingQ1Row& byFirst = matchingMatrix[answer(0)];
    if (!within(byFirst.q2Rows, answer(1))) return fallbackNovelIds;
    const OnboardingQ2Row& bySecond = byFirst.q2Rows[answer(1)];
    if (!within(bySecond.q3Cells, answer(2))) return fallbackNovelIds;
    // A cell that exists but lists no stories gives an empty list, not the fallback.
    return bySecond.q3Cells[answer(2)].novelIds;
}

QString OnboardingConfiguration::GetDescriptionKey(int storyId) const {
    const auto found = std::ranges::find(novelDescriptions, storyId, &OnboardingNovelDescription::storyId);
    return found == novelDescriptions.end() ? QString() : found->termKey;
}

QStringList OnboardingConfiguration::GetTropeTags(int storyId) const {
    const auto found = std::ranges::find(novelTags, storyId, &OnboardingNovelTags::storyId);
    return found == novelTags.end() ? QStringList() : found->tags;
}
