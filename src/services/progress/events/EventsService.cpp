/*
 * Answers for the live events from three stores: the configuration's list, filtered anew on each
 * call; the shown counts, which live in the global save; and a cache of popup templates, which
 * GetPrefabAsync fills and GetPrefab reads. The popup alias ties them together as the key of the
 * event, its count and its template. Counts are only kept here: none of the filters compares them
 * with the configured limit.
 */
#include "services/progress/events/EventsService.h"

#include <QUrl>

#include "core/Files.h"
#include "core/Log.h"
#include "services/player/ICustomSaves.h"

namespace {

constexpr auto kRecordName = "EventsService";
constexpr auto kTemplateEnding = "qml";

}  // namespace

// The base gets a copy of the remote handle and the member takes the original; bases are
// initialized first, so the move comes last.
EventsService::EventsService(EventsConfiguration& configuration, RemoteValues remote, const Content& content,
                             ICustomSaves& saves)
    : ServiceWithRemoteConfig(configuration, remote),
      _remote(std::move(remote)),
      _saves(saves),
      _loader(content, kPopupsFolder),
      _covers(content, kCoversFolder) {}

Task<> EventsService::InitializeServiceAsync() {
    // Connected before the first attempt, so that an update arriving during it is not missed. When
    // the remote values are late, TakeConfiguration runs now with the configuration at hand and
    // once more on the first update.
    if (!_remote->IsInitialized()) {
        connect(&*_remote, &IRemoteConfigManager::OnConfigUpdated, this, &EventsService::TakeConfiguration,
                Qt::SingleShotConnection);
    }
    return TakeConfiguration();
}

Task<> EventsService::TakeConfiguration() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    QStringList aliases;
    for (const EventDefinition& event : GetStartPopupEvents()) aliases << event.popupPrefabAlias;
    // So that the start popups open without loading.
    if (!aliases.isEmpty()) co_await PreloadPrefabsAsync(aliases);
}

void EventsService::SaveGlobalState(novel::StateMap& state) const {
    state.Set(kRecordName, _state);
}

void EventsService::LoadGlobalState(const novel::StateMap& state) {
    // A save without the record sets every count back to 0 rather than keeping the current ones.
    _state = state.Get<GlobalState>(kRecordName).value_or(GlobalState());
}

QList<EventDefinition> EventsService::GetActiveEvents() const {
    QList<EventDefinition> active;
    for (const EventDefinition& event : Configuration().events) {
        if (event.enabled) active << event;
    }
    return active;
}

QList<EventDefinition> EventsService::GetActiveRewardMenuBanners() const {
    QList<EventDefinition> banners = GetActiveEvents();
    banners.removeIf([](const EventDefinition& event) { return !event.showInRewardMenu; });
    return banners;
}

QList<EventDefinition> EventsService::GetStartPopupEvents() const {
    QList<EventDefinition> popups = GetActiveEvents();
    popups.removeIf(
        [](const EventDefinition& event) { return !event.showStartPopup || event.popupPrefabAlias.isEmpty(); });
    return popups;
}

std::optional<EventDefinition> EventsService::FindByAlias(const QString& popupAlias) const {
    const auto& events = Configuration().events;
    // Should two events share an alias, the first in the configuration wins.
    const auto found = std::ranges::find(events, popupAlias, &EventDefinition::popupPrefabAlias);
    return found == events.end() ? std::nullopt : std::optional(*found);
}

int EventsService::GetShownCount(const QString& popupAlias) const {
    const auto& records = _state.eventPopupData;
    const auto found = std::ranges::find(records, popupAlias, &EventPopupData::popupAlias);
    return found == records.end() ? 0 : found->shownCount;
}

void EventsService::IncrementShownCount(const QString& popupAlias) {
    SetShownCount(popupAlias, GetShownCount(popupAlias) + 1);
}

void EventsService::SetShownCount(const QString& popupAlias, int count) {
    RecordOf(popupAlias).shownCount = count;
    _saves.SaveGlobalAsync(false);
}

// Appends a record on the first use of an alias. The reference points into the list, so use it
// before the list grows or is loaded again.
EventsService::EventPopupData& EventsService::RecordOf(const QString& popupAlias) {
    auto& records = _state.eventPopupData;
    const auto found = std::ranges::find(records, popupAlias, &EventPopupData::popupAlias);
    if (found != records.end()) return *found;
    return records.emplace_back(EventPopupData{popupAlias, 0});
}

// The results are dropped, as each load leaves its template in the cache; an alias that gives
// nothing does not stop the others.
Task<> EventsService::PreloadPrefabsAsync(QStringList aliases) {
    std::vector<Task<std::optional<EventTemplate>>> loads;
    for (const QString& alias : aliases) loads.push_back(GetPrefabAsync(alias));
    co_await WhenAll(std::move(loads));
}

std::optional<EventTemplate> EventsService::GetPrefab(const QString& alias) const {
    const auto found = _templates.constFind(alias);
    return found == _templates.cend() ? std::nullopt : std::optional(*found);
}

Task<std::optional<EventTemplate>> EventsService::GetPrefabAsync(QString alias) {
    if (auto loaded = GetPrefab(alias)) co_return loaded;
    // The content's other folders are no templates, and the alias may come from a server.
    if (!IsSafeName(alias) || alias.contains('/')) {
        Log::Warning("An event's popup template is named outside its folder: " + alias);
        co_return std::nullopt;
    }
    const QString path = _loader.Locate(alias, {kTemplateEnding});
    std::optional<QByteArray> source = co_await _loader.LoadDataAsync(alias, kTemplateEnding);
    // A failure is not cached, so a later call for the alias looks for the file again.
    if (!source || path.isEmpty()) {
        Log::Warning("An event's popup template is missing: " + alias);
        co_return std::nullopt;
    }
    const EventTemplate loaded{*std::move(source), QUrl::fromLocalFile(path)};
    // Overlapping calls for one alias may each load it, since the cache is filled only here; the
    // later insert replaces the earlier.
    _templates.insert(alias, loaded);
    co_return loaded;
}
