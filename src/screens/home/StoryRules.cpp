/*
 * Filters the catalogue into lists of story pointers and sorts them by a computed key. Most rules
 * pair Matching, which keeps the catalogue's order, with SortedBy, which leaves equals in that
 * order. GetStoriesByBlockType picks the rule for a block, and WithEpisodes then drops nulls and
 * stories without episodes. The results own nothing, so they are valid only as long as the
 * catalogue's list of stories is neither changed nor destroyed.
 */
#include "screens/home/StoryRules.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/Text.h"
#include "services/player/PlayerProgress.h"

namespace StoryRules {

namespace {

constexpr qsizetype kMyStoriesLimit = 6;

Stories Matching(const StoriesStateConfiguration& catalogue, auto matches) {
    Stories found;
    for (const Story& story : catalogue.stories) {
        if (matches(story)) found << &story;
    }
    return found;
}

// The key is computed once for each story.
Stories SortedBy(const Stories& stories, auto key) {
    // A multimap keeps entries with equal keys in the order of insertion, which makes the sort
    // stable. The key's type is deduced from a call that is never run. Each story is dereferenced,
    // so the input may hold no null.
    std::multimap<decltype(key(Story())), const Story*> ordered;
    for (const Story* story : stories) ordered.emplace(key(*story), story);
    Stories sorted;
    for (const auto& entry : ordered) sorted << entry.second;
    return sorted;
}

const Story* Find(const StoriesStateConfiguration& catalogue, int storyId) {
    const auto found = std::ranges::find(catalogue.stories, storyId, &Story::id);
    return found == catalogue.stories.end() ? nullptr : &*found;
}

// The first matching block wins. Without a genre any block of that type matches. No match gives an
// empty result, which differs from an asked position of 0.
std::optional<int> Placement(const Story& story, SortingBlockType type, std::optional<Genre> genre = {}) {
    for (const SortingBlock& block : story.sorting.sortingBlocks) {
        if (block.sortingBlockType == type && (!genre || block.genre == genre)) return block.numberPositionInBlock;
    }
    return std::nullopt;
}

// A story still to come cannot be opened, so it has no place among the most read ones.
bool IsReadable(const Story& story) {
    return !story.isComingSoon;
}

// A story still to come can count too, if one of its episodes is new and already out.
bool IsNewRelease(const Story& story) {
    const auto newlyReleased = [](const EpisodePtr& part) { return part->isNewEpisode && !part->isComingSoon; };
    return (story.isNewStoryFlag && !story.isComingSoon) || std::ranges::any_of(story.episodes, newlyReleased);
}

Stories ComingSoon(const StoriesStateConfiguration& catalogue) {
    const Stories announced = Matching(catalogue, [](const Story& story) {
        return story.isComingSoon || std::ranges::any_of(story.episodes, &StoryPart::isComingSoon);
    });
    // The time is read once, so all stories are measured against the same moment. The nearest date
    // comes first, and a story without a date gets the largest key and goes last.
    return SortedBy(announced, [now = Clock::Current().WallTime().toLocalTime()](const Story& story) {
        const auto date = story.GetNearestComingSoonDate(now);
        return date ? date->toJulianDay() : std::numeric_limits<qint64>::max();
    });
}

Stories MostPopular(const StoriesStateConfiguration& catalogue, const QList<TopChartsNovelData>& chart) {
    QHash<int, qint64> opens;
    for (const TopChartsNovelData& row : chart) {
        // Without this check the second row would silently overwrite the opens of the first.
        if (opens.contains(row.novelId))
            throw Error(Format("The weekly chart names the story {0} twice.", row.novelId));
        opens[row.novelId] = row.opens;
    }
    const Stories charted =
        Matching(catalogue, [&](const Story& story) { return opens.contains(story.id) && IsReadable(story); });
    // Negated to put the largest first: 500 opens give -500, which sorts before the -120 of 120
    // opens.
    return SortedBy(charted, [&](const Story& story) { return -opens.value(story.id); });
}

// The played ones, most recent first, then those only liked. An id that finds no story keeps its place, as null.
Stories PlayersStories(const StoriesStateConfiguration& catalogue) {
    const QList<int> history = PlayerState::GetPlayedStoriesHistory();
    Stories stories;
    for (const int storyId : history) {
        const Story* story = Find(catalogue, storyId);
        // A story that the history repeats becomes null as well, so it is shown once, at its first
        // place.
        stories << (stories.contains(story) ? nullptr : story);
    }
    return stories + Matching(catalogue, [&](const Story& story) {
               return !history.contains(story.id) && PlayerState::IsLike(story.id);
           });
}

Stories WithEpisodes(Stories stories) {
    // Null is tested first, because PlayersStories may contain nulls.
    stories.removeIf([](const Story* story) { return !story || story->episodes.isEmpty(); });
    return stories;
}

}  // namespace

Stories GetStoriesByBlockType(const StoriesStateConfiguration& catalogue, SortingBlockType type,
                              const QList<TopChartsNovelData>& weeklyChart) {
    switch (type) {
        case SortingBlockType::NewReleases: return WithEpisodes(Matching(catalogue, IsNewRelease));
        case SortingBlockType::MostPopular: return WithEpisodes(MostPopular(catalogue, weeklyChart));
        case SortingBlockType::Recommended: return WithEpisodes(Matching(catalogue, IsReadable));
        // The limit is applied before the nulls are dropped, so they use up places: six entries
        // with one unknown id leave five stories.
        case SortingBlockType::MyStories: return WithEpisodes(PlayersStories(catalogue).mid(0, kMyStoriesLimit));
        case SortingBlockType::ComingSoon: return WithEpisodes(ComingSoon(catalogue));
        case SortingBlockType::MyStoriesAll: return WithEpisodes(PlayersStories(catalogue));
        case SortingBlockType::FreeWeekends: return {};
        // Blocks placed by the catalogue skip WithEpisodes, so a story without episodes stays in.
        default: return Matching(catalogue, [type](const Story& story) { return Placement(story, type).has_value(); });
    }
}

// Stories placed at 2, nowhere and 1 come out as nowhere, 1, 2.
Stories InPlacementOrder(Stories stories, SortingBlockType type) {
    return SortedBy(stories, [type](const Story& story) { return Placement(story, type).value_or(0); });
}

// Unlike MostPopular it trusts the order of the rows and does not throw on a repeated id, which
// yields the story twice.
Stories OfChart(const StoriesStateConfiguration& catalogue, const QList<TopChartsNovelData>& chart) {
    Stories stories;
    for (const TopChartsNovelData& row : chart) {
        if (const Story* story = Find(catalogue, row.novelId); story && IsReadable(*story)) stories << story;
    }
    return stories;
}

Stories OfGenre(const StoriesStateConfiguration& catalogue, Genre genre) {
    const auto inGenre = [genre](const Story& story) { return story.sorting.genres.contains(genre); };
    return SortedBy(Matching(catalogue, inGenre), [genre](const Story& story) {
        // A story without any sorting block goes last, while one that has blocks but none for this
        // genre gets 0 and sorts ahead of position 1.
        if (story.sorting.sortingBlocks.isEmpty()) return std::numeric_limits<int>::max();
        return Placement(story, SortingBlockType::Genre, genre).value_or(0);
    });
}

Stories OfTrope(const StoriesStateConfiguration& catalogue, Trope trope) {
    return Matching(catalogue, [trope](const Story& story) { return story.sorting.tropes.contains(trope); });
}

}  // namespace StoryRules
