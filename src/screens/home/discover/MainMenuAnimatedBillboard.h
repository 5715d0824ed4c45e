// The large banner at the top of the discover page. It shows the stories marked for it in turn, and moves on by itself
// while the player can see it.
#pragma once

#include <QVariantList>

#include "core/Flow.h"
#include "core/Timer.h"
#include "services/catalogue/Story.h"
#include "ui/paging/MultiScreenUI.h"

class StoriesStateService;

class MainMenuAnimatedBillboard : public ui::MultiScreenUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a presenter.")
    // For each story {cover, title, genres, isComingSoon}; genres are terms.
    Q_PROPERTY(QVariantList screens MEMBER _screens NOTIFY screensChanged)
public:
    MainMenuAnimatedBillboard(StoriesStateService& stories, std::function<bool()> isInSight)
        : _stories(stories), _isInSight(std::move(isInSight)) {}

    Task<> InitializeAsync();
    // The old covers stay until all new ones are there.
    Task<> UpdateCovers();

    int ScreensCount() const override { return int(_screens.size()); }
    void OnEndDrag(double share) override;
    Q_INVOKABLE void OpenEpisodeScreen();

signals:
    void screensChanged();
    void OnStoryChosen(int storyId);

private:
    Task<> LoadScreensAsync();
    void InitAutoSwipe(double firstSeconds);

    StoriesStateService& _stories;
    std::function<bool()> _isInSight;
    QList<Story> _billboardStories;
    QVariantList _screens;
    Flow _updatingCovers;
    Timer _autoSwipe;
};
