/*
 * Schedules reminders through the device and maps each save key to the id of its posted
 * notification, so that a later run can cancel or replace it. The map travels in the global save:
 * SaveGlobalState writes it, and LoadGlobalState reads it and cancels what may be replaced.
 * Posting works only after InitializeServiceAsync has registered the channel, which it skips on
 * the first launch. Data attached to a notification goes out as JSON and comes back through
 * HandleDeepLink when that notification starts the game.
 */
#include "services/messages/LocalNotificationsService.h"

#include "device/Notifications.h"
#include "services/catalogue/StoriesStateService.h"
#include "services/foundation/CheatOverrides.h"
#include "services/foundation/Constants.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/profile/PlayerProfileService.h"

namespace {

constexpr auto kRecord = "LocalNotificationsService";
// CancelReplaceable leaves entries under this key and the next one alone.
constexpr auto kFreeKey = "FreeKey";
constexpr auto kWeeklyKey = "weekly_saturday_0700";
constexpr int kWeeklySaturdayNotificationId = 7001;

const device::NotificationChannel kChannel = {.id = "default_channel",
                                              .name = "Default Channel",
                                              .description = "Generic notifications",
                                              .importance = 3,
                                              .smallIcon = "icon_1",
                                              .largeIcon = "icon_0",
                                              .accentColor = "#A890FE"};

constexpr int kSecondsInHour = 3600;
// 3 days, or 259200 seconds.
constexpr int kReEngagementSeconds = 3 * 24 * kSecondsInHour;
constexpr int kTestReEngagementSeconds = 30;
constexpr int kTestSecondsInDay = 10;

struct NotificationEntry {
    QString key;
    QString value;
    JSON_MEMBERS(key, value)
};

// The saved form of the key-to-id map, as a list of pairs.
struct GlobalState {
    QList<NotificationEntry> savedNotificationsList;
    JSON_MEMBERS(savedNotificationsList)
};

}  // namespace

LocalNotificationsService::LocalNotificationsService(LocalNotificationsConfiguration& configuration,
                                                     RemoteValues remote, novel::Engine& engine, device::Device& device,
                                                     device::Notifications& notifications, StoriesStateService& stories,
                                                     PlayerProfileService& profile, ICustomSaves& saves)
    : ServiceWithRemoteConfig(configuration, std::move(remote)),
      _engine(engine),
      _device(device),
      _notifications(notifications),
      _stories(stories),
      _profile(profile),
      _saves(saves) {}

Task<> LocalNotificationsService::InitializeServiceAsync() {
    co_await ServiceWithRemoteConfig::InitializeServiceAsync();
    // Leaves _initialized false, so ScheduleNotification and CancelAllNotifications do nothing
    // during this run.
    if (_device.preferences.GetInt(Constants::LaunchesCount) < 2) co_return;

    // Comes before any post, since Android 8 and later show no notification whose channel does not
    // exist.
    _notifications.RegisterChannel(kChannel);
    // The notification that started the game has done its work: its data is kept for the TryGet
    // methods and the notification itself is removed.
    if (const auto& launching = _notifications.Launching()) {
        HandleDeepLink(launching->intentData);
        _notifications.Cancel(launching->id);
    }
    _initialized = true;
    // The refreshes wait for the whole engine, since they read the player's profile and start a
    // global save.
    _engine.WhenInitialized(this, [this] {
        RefreshWeekly();
        RefreshReEngagement();
    });
    Log::Info("LocalNotificationsService processed.");
}

void LocalNotificationsService::SaveGlobalState(novel::StateMap& state) const {
    GlobalState record;
    for (const auto& [key, id] : _savedNotifications.asKeyValueRange()) record.savedNotificationsList.append({key, id});
    state.Set(kRecord, record);
}

void LocalNotificationsService::LoadGlobalState(const novel::StateMap& state) {
    const auto record = state.Get<GlobalState>(kRecord);
    // Without a record the ids of this run stay as they are.
    if (!record) return;

    // When an account's save replaces this one, nothing else would remember this run's reminders.
    CancelReplaceable();
    // Clears the two kept keys as well, so that the map then holds just what the record says.
    _savedNotifications.clear();
    for (const auto& [key, id] : record->savedNotificationsList) _savedNotifications.insert(key, id);
    if (_device.debugBuild) {
        Log::Info(Format("Saved Notifications count on load {0}:", _savedNotifications.size()));
        for (const auto& [key, id] : _savedNotifications.asKeyValueRange()) Log::Info(key + ": " + id);
    }
    // The loaded reminders were posted by an earlier run, and the player is now back. After this
    // only the two kept keys can remain in the map.
    CancelReplaceable();
}

void LocalNotificationsService::ScheduleNotification(const QString& title, const QString& message, int seconds,
                                                     bool silent, const Data& props, const QString& saveId) {
    if (!_initialized) return;
    // The former notification goes before the new one is posted; the insert below would overwrite
    // its id, and then it could not be cancelled.
    CancelNotificationByKey(saveId);
    // The fire time counts from now on the device's clock. Without props the intent data stays
    // empty, which HandleDeepLink ignores.
    const int id = _notifications.Post({
        .title = title,
        .text = message,
        .fireTime = Clock::Current().WallTime().addSecs(seconds),
        .silent = silent,
        .intentData = props.isEmpty() ? QString() : QString::fromUtf8(ToJsonText(props)),
    });
    // The id is stored as text, which CancelById parses back, and saved at once, so that it is not
    // lost if the game is closed before another save.
    if (!saveId.isEmpty()) {
        _savedNotifications.insert(saveId, ToText(id));
        SaveLocally();
    }
    Log::Info(Format("ScheduleNotification called. fireTime: {0} title: {1} msg: {2}", seconds, title, message));
}

// The pointer leads into the configuration's list, so use it at once and don't keep it across a
// change of that list.
const LocalNotificationsConfiguration::LocalNotificationData* LocalNotificationsService::FindReminder(
    TimerType type) const {
    const auto& reminders = _configuration.data;
    const auto found =
        std::ranges::find(reminders, type, &LocalNotificationsConfiguration::LocalNotificationData::type);
    return found == reminders.end() ? nullptr : &*found;
}

void LocalNotificationsService::ScheduleTimerReminder(TimerType type, int seconds, bool silent) {
    const auto* reminder = FindReminder(type);
    if (!reminder || !reminder->enabled) return;
    // No save id is passed, so a second call for the same timer adds a reminder and does not
    // replace the first.
    ScheduleNotification(reminder->Title(), reminder->Message(), seconds, silent);
}

void LocalNotificationsService::CancelAllNotifications() {
    if (_initialized) _notifications.CancelAllScheduled();
}

void LocalNotificationsService::CancelNotificationByKey(const QString& key) {
    // take() removes the entry as it reads the id. An unknown key does nothing, and saving the
    // changed map is left to the caller.
    if (_savedNotifications.contains(key)) CancelById(_savedNotifications.take(key));
}

void LocalNotificationsService::ScheduleNovelRetention(int novelId) {
    // Clears every saved reminder outside the two kept keys, whichever story or purpose it was
    // posted for.
    CancelReplaceable();
    const Story story = _stories.Configuration().FindStory(novelId);
    const bool hurried = IsSwitchedOn(&CheatOverrides::NotificationDeeplinkTestEnabled);
    const Data data = {{"type", "continue_novel"}, {"novel_id", ToText(novelId)}};
    int index = 0;
    for (const auto& reminder : story.localNotificationsData) {
        const int hours = reminder.scheduleHours;
        // In the testers' mode a day lasts 10 seconds: 48 hours become 48 * 10 / 24 = 20 seconds.
        // Multiplying first matters, since 12 / 24 would already be 0 in integers, where 12 * 10 /
        // 24 gives 5.
        const int seconds = hurried ? hours * kTestSecondsInDay / 24 : hours * kSecondsInHour;
        // The index keeps the keys of one story apart: novel 12 gets "12_0", "12_1" and so on.
        // With a shared key each reminder would cancel the one before it.
        const QString key = Format("{0}_{1}", novelId, index++);
        ScheduleNotification(reminder.TitleText(), reminder.MessageText(), seconds, false, data, key);
    }
}

std::optional<QString> LocalNotificationsService::FindDeepLinkValue(const QString& key) const {
    return _deepLinkData.contains(key) ? std::optional(_deepLinkData[key]) : std::nullopt;
}

void LocalNotificationsService::HandleDeepLink(const QString& intentData) {
    if (intentData.isEmpty()) return;
    // Unreadable data must not stop the service's start, so it ends as a warning and _deepLinkData
    // keeps its former content.
    try {
        _deepLinkData = FromJsonText<Data>(intentData.toUtf8(), "The notification's data");
    } catch (const JsonError& error) {
        Log::Warning(error.Message());
    }
    Log::Info("Handling DeepLink: " + intentData);
    // Only logs. The story is opened by whoever asks TryGetNovelIdToLoad().
    if (_deepLinkData.value("type") == "continue_novel") {
        Log::Info("Opening Novel with ID #" + _deepLinkData.value("novel_id"));
    }
}

void LocalNotificationsService::CancelById(const QString& id) {
    const auto number = ParseInt(id);
    // A saved id that is not a number cannot be cancelled here, so it is skipped with a warning.
    if (!number) return Log::Warning("Skipped canceling notification with non-Android ID: " + id);
    _notifications.Cancel(*number);
    Log::Info("Canceled Notification ID: " + id);
}

void LocalNotificationsService::CancelReplaceable() {
    // keys() returns a separate list, so entries can be removed inside the loop; iterating the map
    // itself would break when take() erases the current entry.
    for (const QString& key : _savedNotifications.keys()) {
        if (key != kFreeKey && key != kWeeklyKey) CancelNotificationByKey(key);
    }
}

// Cancels by the fixed id, so it works even when the map has no entry, and posts nothing in its
// place. The entry is removed by hand because CancelReplaceable passes over this key.
void LocalNotificationsService::RefreshWeekly() {
    _notifications.Cancel(kWeeklySaturdayNotificationId);
    _savedNotifications.remove(kWeeklyKey);
    SaveLocally();
    Log::Info("Weekly Saturday notification cancelled.");
}

// Restarts the countdown at each start of the game, so the reminder comes only after three days
// away. Without the permission it returns before touching the earlier one.
void LocalNotificationsService::RefreshReEngagement() {
    if (!AreNotificationsEnabled()) return Log::Info("Re-engagement notifications skipped: notifications disabled.");
    CancelNotificationByKey(Constants::ReEngagementPush1Key);
    SaveLocally();
    Log::Info("Re-engagement notifications cancelled.");

    // Once the popup has been shown, the old reminder stays cancelled and no new one follows.
    if (!_profile.FreeDiamondsPopupShown()) {
        const bool hurried = IsSwitchedOn(&CheatOverrides::NotificationDeeplinkOffersTestEnabled);
        const Data data = {{"offer_id_to_show", FreeDiamondsOfferId}, {"body", "re_engagement_push1_body"}};
        ScheduleNotification(_device.terms.Translate("Auto/re_engagement_push1_title"),
                             _device.terms.Translate("Auto/re_engagement_push1_body"),
                             hurried ? kTestReEngagementSeconds : kReEngagementSeconds, false, data,
                             Constants::ReEngagementPush1Key);
    }
    Log::Info("Re-engagement notifications scheduled.");
}

void LocalNotificationsService::SaveLocally() {
    // Started and not awaited, so callers go on before the save is done.
    _saves.SaveGlobalAsync(false);
}

bool LocalNotificationsService::IsSwitchedOn(bool (CheatOverrides::*isOn)() const) const {
    // The build is checked first, so a release build does not even read the switch. The overrides
    // object is made anew for each question.
    return _device.debugBuild && (CheatOverrides(_device.preferences).*isOn)();
}
