// The screen of the navigation bar's Rewards tab: every free way to earn diamonds and keys, in a daily tasks tab and
// an events tab, each with a dot while something waits there.
#pragma once

#include "novel/uis/ManagedUI.h"
#include "screens/home/HomeLinks.h"
#include "screens/rewards/DailyTasksServiceInvokeReset.h"
#include "screens/rewards/DailyTasksTab.h"
#include "screens/rewards/EventsTab.h"
#include "screens/shared/header/CurrencyToolbars.h"
#include "screens/shared/hearts/HeartViews.h"

class EventsService;
namespace device {
class Browser;
class Preferences;
class Terms;
}  // namespace device

class RewardMenuPopup : public novel::ManagedUI, public IRewardMenuTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(DailyTasksTab* dailyTasksTab READ Tasks CONSTANT)
    Q_PROPERTY(EventsTab* eventsTab READ Events CONSTANT)
    Q_PROPERTY(CurrencyToolbars* toolbars READ Toolbars CONSTANT)
    Q_PROPERTY(bool tasksNotificationIcon MEMBER _tasksNotification NOTIFY changed)
    Q_PROPERTY(bool eventsNotificationIcon MEMBER _eventsNotification NOTIFY changed)
    // The hidden heart of the hunt, once the reader has followed the Reddit link.
    Q_PROPERTY(bool heartView MEMBER _heartView NOTIFY changed)
    Q_PROPERTY(int heartId READ HeartId CONSTANT)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
    // The banners of the live events shown in this menu, made once at set-up; without any the area stays hidden.
    Q_PROPERTY(bool eventBanners READ EventBanners NOTIFY changed)
    Q_PROPERTY(QList<QObject*> eventBannerViews MEMBER _eventBannerViews NOTIFY changed)
public:
    RewardMenuPopup(AdRewards& adRewards, DailyTasksService& dailyTasks, PlayerProfileService& profile,
                    HeartHuntService& hunt, device::ILinks& links, device::Preferences& preferences,
                    AppLifecycle& lifecycle, CurrencyToolbars& toolbars, const novel::Navigator& navigator,
                    HeartViews& hearts, EventsService& events, device::Terms& terms, device::Browser& browser);

    DailyTasksTab* Tasks() { return &_dailyTasksTab; }
    EventsTab* Events() { return &_eventsTab; }
    CurrencyToolbars* Toolbars() const { return &_toolbars; }
    HeartViews* Hearts() const { return &_heartViews; }

    void Start() override;
    void Show() override;

    Q_INVOKABLE void Close();
    // The tab buttons.
    Q_INVOKABLE void OpenDailyTasks();
    Q_INVOKABLE void OpenEvents();
    // Leaves the menu for the leaderboards, over home.
    Q_INVOKABLE void OpenWeeklyCompetition();
    void ProcessReddit();
    void ProcessHeartView();
    void OnTabStateUpdated();

    bool IsRewardReady() override;
    bool UserProcessedRedditLink() const;
    void SetUserProcessedRedditLink(bool processed);

signals:
    void changed();
    // The view puts its lists at their tops.
    void scrolledToTop();

private:
    void OpenTab(TabBase& shown, TabBase& hidden, const char* event);
    int HeartId() const;
    bool EventBanners() const { return !_eventBannerViews.isEmpty(); }
    void SpawnEventBanners();

    DailyTasksService& _dailyTasksService;
    HeartHuntService& _hearts;
    device::Preferences& _preferences;
    CurrencyToolbars& _toolbars;
    HeartViews& _heartViews;
    EventsService& _events;
    device::Terms& _terms;
    device::Browser& _browser;
    const novel::Navigator& _navigator;
    QList<QObject*> _eventBannerViews;
    DailyTasksTab _dailyTasksTab;
    EventsTab _eventsTab;
    DailyTasksServiceInvokeReset _reset;
    bool _tasksNotification = false;
    bool _eventsNotification = false;
    bool _heartView = false;
};
