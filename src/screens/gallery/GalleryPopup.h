// The gallery tab: the art cards of one story at a time, in a block for each released episode. At most one block is
// expanded. The blocks exist only while the screen is shown.
#pragma once

#include "novel/uis/ManagedUI.h"
#include "screens/gallery/GalleryEpisodeBlock.h"
#include "screens/gallery/StorySelectionPopup.h"
#include "screens/home/HomeLinks.h"
#include "screens/shared/header/CurrencyToolbars.h"
#include "screens/shared/hearts/HeartViews.h"

namespace novel {
class Navigator;
}

class GalleryPopup : public novel::ManagedUI, public IGalleryTab {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(StorySelectionPopup* storySelection READ StorySelection CONSTANT)
    Q_PROPERTY(QString storyTitle READ StoryTitle NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER _progressText NOTIFY changed)
    Q_PROPERTY(double progressBar MEMBER _progressBar NOTIFY progressBarChanged)
    Q_PROPERTY(QList<QObject*> blocks READ Blocks NOTIFY blocksChanged)
    Q_PROPERTY(CurrencyToolbars* toolbars READ Toolbars CONSTANT)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
    // The screen's own heart hides in the gallery of one story.
    Q_PROPERTY(bool showsHeart READ ShowsHeart NOTIFY changed)
public:
    GalleryPopup(GalleryService& gallery, Wallet& wallet, RoundedCoversLoader& covers,
                 const novel::Navigator& navigator, CurrencyToolbars& toolbars, HeartViews& hearts);

    CurrencyToolbars* Toolbars() const { return &_toolbars; }
    HeartViews* Hearts() const { return &_hearts; }

    void Start() override;
    void Show() override;
    void Hide() override;

    // Expands the block, or collapses it when it is the expanded one.
    Q_INVOKABLE void ToggleBlock(GalleryEpisodeBlock* block);
    Q_INVOKABLE void OnClose();

signals:
    void changed();
    void progressBarChanged();
    void blocksChanged();

private:
    StorySelectionPopup* StorySelection() { return &_storySelection; }
    QString StoryTitle() const { return _currentStory.title; }
    bool ShowsHeart() const;
    QList<QObject*> Blocks() const { return {_activeBlocks.begin(), _activeBlocks.end()}; }

    void OnStoryChanged(int storyId);
    void ShowStory(Story story);
    void BuildBlocks();
    void AddBlock(const EpisodePtr& storyPart, const GalleryConfiguration::Episode& episode);
    void ReleaseBlocks();
    void UpdateProgress();
    void SetProgressBar(double value);
    void ShowArt(const ArtItem& card, const StoryPart& episode);

    GalleryService& _gallery;
    Wallet& _wallet;
    RoundedCoversLoader& _covers;
    const novel::Navigator& _navigator;
    CurrencyToolbars& _toolbars;
    HeartViews& _hearts;
    StorySelectionPopup _storySelection;
    Story _currentStory;
    QList<GalleryEpisodeBlock*> _activeBlocks;
    QString _progressText;
    double _progressBar = 0;
    Tween _progressTween;
    QMetaObject::Connection _artViewClosed;
};
