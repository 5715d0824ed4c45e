/*
 * Lets a tester pin a story to each recommendation slot. The choice is kept by story id, not by
 * position: Select turns a position into an id, and Chosen turns the ids back into positions in
 * the list that Titles gives. All three read the catalogue anew at each call and rely on its
 * order.
 */
#include "screens/debug/cheat/CheatRecommendations.h"

#include "services/catalogue/StoriesStateService.h"

CheatRecommendations::CheatRecommendations(const StoriesStateService& stories, device::Preferences& preferences)
    : _stories(stories), _overrides(preferences) {}

QStringList CheatRecommendations::Titles() const {
    QStringList titles;
    for (const Story& story : _stories.Configuration().stories) titles << story.title;
    return titles;
}

QList<int> CheatRecommendations::Chosen() const {
    const QList<Story>& stories = _stories.Configuration().stories;
    QList<int> chosen;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Two stories may share a title; an id that is not in the catalogue shows the first.
        const auto found = std::ranges::find(stories, _overrides.GetRecommendedNovel(slot), &Story::id);
        chosen << (found == stories.end() ? 0 : int(found - stories.begin()));
    }
    return chosen;
}

void CheatRecommendations::SetEnabled(bool on) {
    _overrides.SetTestRecommendationsEnabled(on);
    emit changed();
}

void CheatRecommendations::Select(int slot, int index) {
    const QList<Story>& stories = _stories.Configuration().stories;
    // Slots run from 0 to 3. A slot of 4, or an index of 10 in a catalogue of ten, stores nothing
    // and emits nothing.
    if (slot < 0 || slot >= kSlots || index < 0 || index >= stories.size()) return;
    _overrides.SelectRecommendedNovel(slot, stories[index].id);
    emit changed();
}
