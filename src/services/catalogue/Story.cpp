/*
 * Turns the aliases in the catalogue's records into texts by asking for the translation at each
 * call, and answers questions about a story's episodes. The searches dereference the episodes, so
 * the list must hold no null.
 */
#include "services/catalogue/Story.h"

#include "device/Device.h"
#include "services/foundation/TimeFormatter.h"

namespace {

QString Translate(const QString& term) {
    return device::Current().terms.Translate(term);
}

}  // namespace

QString StoryPart::Title() const {
    return Translate("EpisodeNames/" + titleAlias);
}

QString StoryPart::Description() const {
    return Translate("DescriptionNames/" + titleAlias);
}

QString AlternativeNovelData::GoalIncompleteText() const {
    return Translate("Auto/" + goalIncompleteTextAlias);
}

QString LocalNotificationData::TitleText() const {
    return Translate("NovelsRetention/" + titleTextAlias);
}

QString LocalNotificationData::MessageText() const {
    return Translate("NovelsRetention/" + messageTextAlias);
}

EpisodePtr Story::FindEpisode(int episodeId) const {
    const auto found = std::ranges::find(episodes, episodeId, &StoryPart::id);
    return found == episodes.end() ? nullptr : *found;
}

int Story::PlayableEpisodeCount() const {
    return int(std::ranges::count_if(episodes, &StoryPart::IsPlayable));
}

std::optional<QDate> Story::GetNearestComingSoonDate(const QDateTime& now) const {
    std::optional<QDate> nearest;
    // Takes a Story or a StoryPart, which name their date fields alike. If the candidates come out
    // as 12 May and 3 April of the same year, 3 April is kept. With no usable date the result
    // stays empty.
    const auto consider = [&](const auto& announced) {
        const auto date =
            TimeFormatter::TryBuildNearestFutureDate(announced.hasComingSoonDate, announced.Month, announced.Day, now);
        if (date && (!nearest || *date < *nearest)) nearest = date;
    };
    if (isComingSoon) consider(*this);
    for (const EpisodePtr& episode : episodes) {
        // An episode's date counts only while the episode is marked as new.
        if (episode->isNewEpisode) consider(*episode);
    }
    return nearest;
}
