// The navigation bar at the bottom of the home scene: which tab is current, and which screens each tab opens and
// closes.
#pragma once

#include <QQmlEngine>

#include "novel/uis/ManagedUI.h"
#include "screens/episode/EpisodeLinks.h"
#include "screens/settings/SettingsLinks.h"
#include "services/analytics/CommonEventsData.h"

class DailyTasksService;
class GalleryService;
class IAdsManager;
class MainMenuUI;
namespace novel {
class Navigator;
}

class HomeUI : public novel::ManagedUI, public INavigationBar, public IHomeTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QString currentHomeMenu READ CurrentHomeMenu NOTIFY changed)
    // The Home button offers the way back to the top of the discover page.
    Q_PROPERTY(bool scrollUpActive MEMBER _scrollUpActive NOTIFY changed)
    Q_PROPERTY(bool hasGallery READ HasGallery CONSTANT)
    Q_PROPERTY(bool galleryRewardReady MEMBER _galleryRewardReady NOTIFY changed)
    Q_PROPERTY(bool hasRewardMenu READ HasRewardMenu CONSTANT)
    // A daily task can be claimed, or an advert watched.
    Q_PROPERTY(bool rewardReady MEMBER _rewardReady NOTIFY changed)
    Q_PROPERTY(bool hasPlayerProfile READ HasPlayerProfile CONSTANT)
public:
    using FromType = CommonEventsData::FromType;

    HomeUI(const novel::Navigator& navigator, GalleryService& gallery, DailyTasksService& dailyTasks, IAdsManager& ads);

    void Start() override;
    // Only in the home scene.
    void Show() override;

    Q_INVOKABLE void OpenHome() override;
    Q_INVOKABLE void OpenGallery();
    // Opens the menu again after it was closed on its own, with the tab still on Rewards.
    Q_INVOKABLE void OpenRewardMenu();
    // Again after it was closed on its own, with the tab still on Profile.
    Q_INVOKABLE void OpenPlayerProfile();
    // Highlights the tab and reports it, without opening a screen.
    void SetTag(FromType tag);
    void SetGalleryRewardReady(bool ready);

    FromType CurrentTag() const { return _currentMenuTag; }
    // Whether the gallery, the reward menu or the profile lies over the discover page. The reward menu closes without
    // a change of tab, so the tag alone cannot tell.
    bool TabScreenShown() const;
    QString CurrentHomeMenu() const { return EnumName(_currentMenuTag); }
    bool HasGallery() const;
    bool HasRewardMenu() const;
    bool HasPlayerProfile() const;

signals:
    void changed();

private:
    void OnDiscoverScrollPositionChanged();
    void OnMainMenuPageChanged(double page);
    void SetHomeScrollUpActive(bool active);
    void OnUpdateRewardIndicator();

    const novel::Navigator& _navigator;
    GalleryService& _gallery;
    DailyTasksService& _dailyTasks;
    IAdsManager& _ads;
    MainMenuUI* _mainMenuUI = nullptr;
    FromType _currentMenuTag = FromType::Home;
    bool _scrollUpActive = false;
    bool _galleryRewardReady = false;
    bool _rewardReady = false;
};
