/*
 * Prepares the story catalogue for use and notes in the preferences where the reader left off.
 * Initialisation loads the configuration, listens to the app's lifecycle, loads the billboard
 * covers and the script of an episode to resume, and cleans up the catalogue last. Leaving the app
 * during an episode stores a flag and the time, from which the next start decides whether there is
 * something to resume. The clean-up first merges stories that share an id and then cuts episodes
 * that have no script.
 */
#include "services/catalogue/StoriesStateService.h"

#include "core/Clock.h"
#include "device/Device.h"
#include "novel/script/ScriptManager.h"
#include "services/foundation/AppLifecycle.h"
#include "services/foundation/Constants.h"
#include "services/foundation/SceneNames.h"

namespace {

// These keys name values that are kept between runs; after a renaming, what was stored under the
// old key is no longer found.
constexpr auto kLastPlayedEpisode = "StoriesState_LastPlayedEpisode";
constexpr auto kAppQuitInEpisode = "StoriesState_AppQuitInEpisode";
constexpr auto kAppQuitDate = "StoriesState_AppQuitDate";
constexpr double kResumeWithinHours = 24;

// It has no members.
struct GlobalState {
    void VisitMembers(auto&& visitor) const { visitor(""); }
};

}  // namespace

StoriesStateService::StoriesStateService(StoriesStateConfiguration& configuration, CloudConfigHolderService& delivery,
                                         device::Device& device, AppLifecycle& lifecycle, novel::ScriptManager& scripts)
    : ServiceWithCloudConfig(configuration, delivery),
      _content(device.content),
      _preferences(device.preferences),
      _lifecycle(lifecycle),
      _scripts(scripts),
      _covers(device.content, "Covers") {}

Task<> StoriesStateService::InitializeServiceAsync() {
    co_await ServiceWithCloudConfig::InitializeServiceAsync();
    connect(&_lifecycle, &AppLifecycle::OnAppPause, this, &StoriesStateService::MarkLeaving);
    connect(&_lifecycle, &AppLifecycle::OnAppQuit, this, &StoriesStateService::MarkLeaving);
    // Once the reader is back in the running game there is nothing to resume, so the mark that the
    // pause set is cleared. It stays set when the app ends while paused.
    connect(&_lifecycle, &AppLifecycle::OnAppUnPause, this, [this] { SetAppQuitInEpisode(false); });

    QStringList billboardCovers;
    for (const Story& story : Configuration().stories) {
        if (story.isActiveOnBillboard) billboardCovers << story.billboardCoverAlias;
    }
    co_await PreloadCoversAsync(billboardCovers);
    co_await PreloadEpisodeToResumeAsync();
    ValidateConfiguration();
}

void StoriesStateService::SaveGlobalState(novel::StateMap& state) const {
    state.Set("StoriesStateService", GlobalState());
}

QString StoriesStateService::LastOpenedEpisode() const {
    return _preferences.GetString(kLastPlayedEpisode);
}

void StoriesStateService::SetLastOpenedEpisode(const QString& scriptName) {
    _preferences.SetString(kLastPlayedEpisode, scriptName);
}

bool StoriesStateService::AppQuitInEpisode() const {
    return _preferences.GetInt(kAppQuitInEpisode) == 1;
}

void StoriesStateService::SetAppQuitInEpisode(bool inEpisode) {
    _preferences.SetInt(kAppQuitInEpisode, inEpisode ? 1 : 0);
}

QDateTime StoriesStateService::AppQuitDate() const {
    // A date that is absent or cannot be parsed counts as now, so HoursSinceQuit gives about 0 and
    // the flag and the script name alone decide about resuming.
    return ParseDate(_preferences.GetString(kAppQuitDate)).value_or(Clock::Current().WallTime());
}

bool StoriesStateService::HasEpisodeToResume() const {
    // An episode left at 20:00 can be resumed at 19:00 the next day, after 23 hours, but not at
    // 21:00, after 25. Exactly 24 hours still count.
    return !LastOpenedEpisode().isEmpty() && AppQuitInEpisode() && HoursSinceQuit() <= kResumeWithinHours;
}

void StoriesStateService::ReleaseResourcesWithException(const QString& exceptCover, bool releaseBillboardCovers) {
    for (const QString& name : _covers.LoadedNames()) {
        if (name == exceptCover || name.contains(Constants::RoundedCoversPostfix)) continue;
        // Billboard covers are known only by the lower-case word "billboard" in their name, so a
        // cover named otherwise is released even when they are to stay.
        if (releaseBillboardCovers || !name.contains("billboard")) _covers.Unload(name);
    }
}

Task<> StoriesStateService::PreloadCoversAsync(QStringList covers) {
    co_await _covers.PreloadPicturesAsync(covers);
    // The exchange yields the old value, so the signal goes out after the first successful load
    // and not again. The flag is already true when receivers run. If the load throws, neither
    // happens.
    if (!std::exchange(_coversPreloaded, true)) emit OnCoversPreloaded();
}

double StoriesStateService::HoursSinceQuit() const {
    // The cast comes before the division to keep the fraction: 5400 seconds give 1.5 hours.
    return double(AppQuitDate().secsTo(Clock::Current().WallTime())) / 3600;
}

// Serves both pause and quit. Outside an episode only the flag is cleared; the older date stays,
// but HasEpisodeToResume needs the flag as well.
void StoriesStateService::MarkLeaving() {
    const bool inEpisode = IsSceneActive(SceneNames::Game);
    SetAppQuitInEpisode(inEpisode);
    if (inEpisode) _preferences.SetString(kAppQuitDate, ToText(Clock::Current().WallTime()));
}

Task<> StoriesStateService::PreloadEpisodeToResumeAsync() {
    Log::Info(Format("Hours since an episode was left: {0:0.##}", HoursSinceQuit()));
    if (!HasEpisodeToResume()) co_return;
    try {
        co_await _scripts.LoadScriptAsync(LastOpenedEpisode());
    } catch (const std::exception& error) {
        // Preloading only saves time later, so a failure is logged and initialisation goes on to
        // validate the catalogue.
        Log::Warning(Format("The episode to resume was not preloaded: {0}", error));
    }
}

// Of the stories that share an id the last one is kept, in the place of the first.
void StoriesStateService::ValidateConfiguration() {
    // With the ids 3, 7, 3 the result is the second story 3, followed by 7. A third story 3 would
    // replace it again, but the error is logged once for each id.
    QList<Story> unique;
    QSet<int> reported;
    for (Story story : std::as_const(_configuration.stories)) {
        // Nulls go before anything else looks at the episodes, because the script check below and
        // the methods of Story dereference them. The loop works on a copy of the story, so the
        // configuration is untouched until the end.
        story.episodes.removeAll(nullptr);
        const auto earlier = std::ranges::find(unique, story.id, &Story::id);
        if (earlier == unique.end()) {
            unique << story;
            continue;
        }
        if (!reported.contains(story.id)) Log::Error("Novel duplicates in Config: " + earlier->title);
        reported << story.id;
        *earlier = story;
    }
    _configuration.stories = unique;
    // Comes after the merging, so that scripts are looked for only in the stories that were kept.
    LeaveOutEpisodesWithoutScripts();
}

// Such an episode would only lead back home, and the reader reaches those after it only through it.
void StoriesStateService::LeaveOutEpisodesWithoutScripts() {
    // The path is used only in the log messages, to show which file needs the correction.
    const QString file = _content.Find(QString("Configs/") + StoriesStateConfiguration::kName, {"json"});
    QList<Story> offered;
    for (Story story : std::as_const(_configuration.stories)) {
        // Finds the first episode that should be playable but has no script. Stories still to come
        // and episodes that are not playable may lack one.
        const auto missing = std::ranges::find_if(story.episodes, [&](const EpisodePtr& episode) {
            return !story.isComingSoon && episode->IsPlayable() && !_scripts.Exists(episode->scriptName);
        });
        if (missing == story.episodes.end()) {
            offered << story;
            continue;
        }
        // The distance from the start is the number of episodes before the gap. When the third of
        // five has no script, 2 are kept and the last three go; when it is the first, 0 are kept
        // and the whole story goes. The message must be built before the resize, which makes the
        // iterator invalid.
        const qsizetype kept = missing - story.episodes.begin();
        Log::Error(Format("{0}: story {1}, episode {2}: there is no script '{3}' (Scripts/{3}.story); {4}", file,
                          story.id, (*missing)->id, (*missing)->scriptName,
                          kept == 0 ? "the story is left out" : "it and the episodes after it are left out"));
        story.episodes.resize(kept);
        if (kept > 0) offered << story;
    }
    _configuration.stories = offered;
}
