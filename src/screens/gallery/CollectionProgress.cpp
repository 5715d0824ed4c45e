/*
 * Counts a story's opened cards against all its cards, and turns the two numbers into a bar and a
 * text.
 */
#include "screens/gallery/CollectionProgress.h"

#include "core/Text.h"
#include "screens/shared/Translate.h"

CollectionProgress CollectionProgress::Of(const GalleryService& gallery, int storyId) {
    // A story that the gallery does not know gives 0 of 0, which Fill turns into an empty bar.
    if (!gallery.Configuration().FindStory(storyId)) return {};
    return {gallery.GetOpenedArtsCount(storyId), int(gallery.Configuration().GetListArtItems(storyId).size())};
}

double CollectionProgress::Fill() const {
    if (collected == 0 || total == 0) return 0;
    // 1 of 50 would be 0.02 and is raised to 0.03; a count above the total stays at 1.
    return std::clamp(double(collected) / total, kLeastFill, 1.0);
}

QString CollectionProgress::Text() const {
    return CountText(collected, total, "Auto/memories_collected");
}

QString CollectionProgress::CountText(int collected, int total, const QString& term) {
    // The total picks the form, not the collected count: 1 of 7 keeps the plain term.
    return Format("{0} / {1} {2}", collected, total, Translate(total == 1 ? term + "_one" : term));
}
