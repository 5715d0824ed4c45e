/*
 * Supplies an achievement's translated texts, decides which stories count towards it, and finds
 * one by its id.
 */
#include "services/progress/achievements/AchievementsConfiguration.h"

#include "device/Device.h"

QString Achieve::Title() const {
    return device::Current().terms.Translate("Achievements/" + alias);
}

QString Achieve::Description() const {
    return device::Current().terms.Translate("Achievements/" + descriptionAlias);
}

bool Achieve::Accepts(const Story& story) const {
    if (specificNovelId && novelId == story.id) return true;
    // With only story 5 named, story 6 is refused here; without any filter each story passes.
    return specificGenre ? story.sorting.genres.contains(genre) : !specificNovelId;
}

const Achieve* AchievementsConfiguration::Find(int achieveId) const {
    const auto found = std::ranges::find(achievements, achieveId, &Achieve::id);
    // Points into the list, so it holds only while the list is unchanged.
    return found == achievements.end() ? nullptr : &*found;
}
