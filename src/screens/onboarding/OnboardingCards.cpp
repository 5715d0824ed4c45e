/*
 * Turns the onboarding configuration into lists of maps for the quiz's screens, joining translated
 * terms with pictures and catalogue titles. Nothing is cached: each call translates again, so the
 * lists follow the language at the time of the call.
 */
#include "screens/onboarding/OnboardingCards.h"

#include "device/Terms.h"

QVariantList OnboardingCards::Answers(int question) const {
    QVariantList answers;
    // An unknown question yields a default one without answers, and so an empty list.
    for (const OnboardingAnswer& answer : _configuration.questions.value(question).answerVariants) {
        answers.append(QVariantMap{{"title", Tr(answer.answerTextAlias)},
                                   {"description", Tr(answer.answerDescAlias)},
                                   {"icon", _pictures.Icon(answer.iconIndex)}});
    }
    return answers;
}

QString OnboardingCards::ShortLabel(int question, int answer) const {
    const QList<OnboardingAnswer> answers = _configuration.questions.value(question).answerVariants;
    // An answer out of range, such as -1, gives an empty label.
    return answer >= 0 && answer < answers.size() ? Tr(answers[answer].shortLabelAlias) : QString();
}

QVariantList OnboardingCards::Steps() const {
    QVariantList steps;
    for (const QString& term : _configuration.preparingStepBaseKeys) {
        steps.append(QVariantMap{{"label", Tr(term)}, {"summary", QString()}, {"done", false}});
    }
    return steps;
}

QVariantList OnboardingCards::Deck() const {
    QVariantList cards;
    for (const OnboardingNovelTags& entry : _configuration.novelTags) {
        if (!Holds(entry.storyId)) continue;
        cards.append(QVariantMap{{"cover", _pictures.Cover(entry.storyId)},
                                 {"title", _catalogue.FindStory(entry.storyId).title},
                                 {"firstTag", entry.tags.isEmpty() ? QString() : Tr(entry.tags.first())}});
    }
    return cards;
}

QVariantList OnboardingCards::Novels(const QList<int>& storyIds) const {
    QVariantList cards;
    // The limit counts ids, not cards: a skipped story is not replaced by a later one. "position"
    // is likewise the place in storyIds, so if the second of three is skipped the cards carry 0
    // and 2.
    for (int position = 0; position < std::min(int(storyIds.size()), kMostNovels); ++position) {
        const int id = storyIds[position];
        if (!Holds(id)) continue;
        QStringList tags;
        for (const QString& term : _configuration.GetTropeTags(id)) tags.append(Tr(term));
        cards.append(QVariantMap{{"storyId", id},
                                 {"position", position},
                                 {"topMatch", position == 0},
                                 {"cover", _pictures.Cover(id)},
                                 {"title", _catalogue.FindStory(id).title},
                                 {"description", Tr(_configuration.GetDescriptionKey(id))},
                                 {"tags", tags},
                                 {"primaryTag", 0}});
    }
    return cards;
}

// An empty term stays empty and is never looked up.
QString OnboardingCards::Tr(const QString& term) const {
    return term.isEmpty() ? QString() : _terms.Translate(term);
}
