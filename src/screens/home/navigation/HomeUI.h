// The navigation bar at the bottom of the home scene: which tab is current, and which screens each tab opens and
// closes.
#pragma once

#include <QQmlEngine>

#include "novel/uis/ManagedUI.h"
#include "screens/episode/EpisodeLinks.h"
#include "services/analytics/CommonEventsData.h"

struct IGalleryTab;
class MainMenuUI;
namespace novel {
class UIManager;
}

class HomeUI : public novel::ManagedUI, public INavigationBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QString currentHomeMenu READ CurrentHomeMenu NOTIFY changed)
    // The Home button offers the way back to the top of the discover page.
    Q_PROPERTY(bool scrollUpActive MEMBER _scrollUpActive NOTIFY changed)
    Q_PROPERTY(bool hasGallery READ HasGallery CONSTANT)
    Q_PROPERTY(bool galleryRewardReady MEMBER _galleryRewardReady NOTIFY changed)
public:
    using FromType = CommonEventsData::FromType;

    explicit HomeUI(novel::UIManager& uis);

    void Start() override;
    // Only in the home scene.
    void Show() override;

    Q_INVOKABLE void OpenHome();
    Q_INVOKABLE void OpenGallery();
    // Highlights the tab and reports it, without opening a screen.
    void SetTag(FromType tag);
    void SetGalleryRewardReady(bool ready);

    FromType CurrentTag() const { return _currentMenuTag; }
    QString CurrentHomeMenu() const { return EnumName(_currentMenuTag); }
    bool HasGallery() const { return Gallery(); }

signals:
    void changed();
    void OnMenuButtonPressed(CommonEventsData::FromType tag);

private:
    IGalleryTab* Gallery() const;
    void OnDiscoverScrollPositionChanged();
    void OnMainMenuPageChanged(double page);
    void SetHomeScrollUpActive(bool active);

    novel::UIManager& _uis;
    MainMenuUI* _mainMenuUI = nullptr;
    FromType _currentMenuTag = FromType::Home;
    bool _scrollUpActive = false;
    bool _galleryRewardReady = false;
};
