// Posts the game's reminders, remembers those that it may have to replace, and holds the data of the one that started
// the game. On the first launch it posts nothing.
#pragma once

#include "services/messages/LocalNotificationsConfiguration.h"
#include "services/player/PlayerLinks.h"

class CheatOverrides;
class ICustomSaves;
class PlayerProfileService;
class StoriesStateService;
namespace device {
class Notifications;
}

class LocalNotificationsService : public ServiceWithRemoteConfig<LocalNotificationsConfiguration>,
                                  public IRetentionReminders {
    Q_OBJECT
public:
    using Data = QMap<QString, QString>;

    // What the first re-engagement reminder asks the game to offer when it is opened from it.
    static constexpr auto FreeDiamondsOfferId = "free_diamonds";

    LocalNotificationsService(LocalNotificationsConfiguration& configuration, RemoteValues remote,
                              novel::Engine& engine, device::Device& device, device::Notifications& notifications,
                              StoriesStateService& stories, PlayerProfileService& profile, ICustomSaves& saves);

    Task<> InitializeServiceAsync() override;
    void SaveGlobalState(novel::StateMap& state) const override;
    void LoadGlobalState(const novel::StateMap& state) override;

    // One with a `saveId` replaces the last one of that id; one without can never be cancelled.
    void ScheduleNotification(const QString& title, const QString& message, int seconds, bool silent,
                              const Data& props = {}, const QString& saveId = {});
    // The first configured reminder of that timer; null when there is none.
    const LocalNotificationsConfiguration::LocalNotificationData* FindReminder(TimerType type) const;
    // The configured reminder of that timer, with its own words, when there is one and it is enabled.
    void ScheduleTimerReminder(TimerType type, int seconds, bool silent);
    void CancelAllNotifications();
    void CancelNotificationByKey(const QString& key);
    // Replaces the reminders of the story played before.
    void ScheduleNovelRetention(int novelId) override;

    std::optional<int> TryGetNovelIdToLoad() const { return ParseInt(_deepLinkData.value("novel_id")); }
    std::optional<QString> TryGetOfferIdToShow() const { return FindDeepLinkValue("offer_id_to_show"); }
    std::optional<QString> TryGetDeeplinkBodyText() const { return FindDeepLinkValue("body"); }

    bool AreNotificationsEnabled() const { return _device.notificationPermission.IsGranted(); }
    void NotificationsGrantedEvent() { emit OnNotificationGranted(); }

signals:
    void OnNotificationGranted();

private:
    std::optional<QString> FindDeepLinkValue(const QString& key) const;
    void HandleDeepLink(const QString& intentData);
    void CancelById(const QString& id);
    void CancelReplaceable();
    void RefreshWeekly();
    void RefreshReEngagement();
    void SaveLocally();
    // A testers' switch counts only in a debug build.
    bool IsSwitchedOn(bool (CheatOverrides::*isOn)() const) const;

    novel::Engine& _engine;
    device::Device& _device;
    device::Notifications& _notifications;
    StoriesStateService& _stories;
    PlayerProfileService& _profile;
    ICustomSaves& _saves;
    // The ids of posted notifications by save key.
    Data _savedNotifications;
    Data _deepLinkData;
    bool _initialized = false;
};
