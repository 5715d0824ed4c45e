// What the quiz's screens list, in the current language: a question's answers, the preparing steps, the cards of the
// preparing deck and the recommended stories. Only stories of the catalogue get a card.
#pragma once

#include <QVariantList>

#include "screens/onboarding/OnboardingConfiguration.h"
#include "screens/onboarding/OnboardingPictures.h"
#include "services/catalogue/StoriesStateConfiguration.h"

namespace device {
class Terms;
}

class OnboardingCards {
public:
    // At most this many stories are recommended.
    static constexpr int kMostNovels = 3;

    OnboardingCards(const OnboardingConfiguration& configuration, const StoriesStateConfiguration& catalogue,
                    const Content& content, const device::Terms& terms)
        : _configuration(configuration), _catalogue(catalogue), _pictures(content), _terms(terms) {}

    // Each {title, description, icon}.
    QVariantList Answers(int question) const;
    // What the preparing screen says of an answer once its step is done; empty for no such answer.
    QString ShortLabel(int question, int answer) const;
    // Each {label, summary, done}, none done yet.
    QVariantList Steps() const;
    // Each {cover, title, firstTag}, in the order of the stories' tags.
    QVariantList Deck() const;
    // Each {storyId, position, topMatch, cover, title, description, tags, primaryTag}, for the first few ids; an id
    // that the catalogue lacks keeps its position but gets no card.
    QVariantList Novels(const QList<int>& storyIds) const;

private:
    bool Holds(int storyId) const { return _catalogue.FindStory(storyId).id == storyId; }
    QString Tr(const QString& term) const;

    const OnboardingConfiguration& _configuration;
    const StoriesStateConfiguration& _catalogue;
    OnboardingPictures _pictures;
    const device::Terms& _terms;
};
