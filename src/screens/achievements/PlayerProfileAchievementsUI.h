// Every configured achievement as a grid of tiles, the furthest along first, under a header with the share unlocked
// and the reward for collecting enough of them. Opened from the player's profile.
#pragma once

#include "novel/uis/ManagedUI.h"
#include "screens/achievements/AchievePreviewButton.h"

class PlayerProfileAchievementsUI : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(QList<QObject*> tiles READ Tiles NOTIFY tilesChanged)
    // Hidden for good once the main reward is paid.
    Q_PROPERTY(bool mainRewardShown MEMBER _mainRewardShown NOTIFY changed)
    Q_PROPERTY(bool mainRewardReady MEMBER _mainRewardReady NOTIFY changed)
    Q_PROPERTY(int total MEMBER _total NOTIFY changed)
    // How many must be unlocked for the main reward.
    Q_PROPERTY(int needed READ Needed NOTIFY changed)
    Q_PROPERTY(int mainRewardDiamonds READ MainRewardDiamonds NOTIFY changed)
    Q_PROPERTY(int mainRewardKeys READ MainRewardKeys NOTIFY changed)
    Q_PROPERTY(QString claimTextDiamonds MEMBER _claimTextDiamonds NOTIFY changed)
    Q_PROPERTY(QString claimTextKeys MEMBER _claimTextKeys NOTIFY changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY changed)
    Q_PROPERTY(QString totalProgressText MEMBER _totalProgressText NOTIFY changed)
    Q_PROPERTY(QString totalProgressInPercentText MEMBER _totalProgressInPercentText NOTIFY changed)
public:
    PlayerProfileAchievementsUI(AchievementsService& achievements, device::Terms& terms,
                                const novel::Navigator& navigator);
    void Start() override;
    void Show() override;

    Q_INVOKABLE void UpdateUI();
    // The claim button: pays the main reward once, and the header shows it paid at once.
    Q_INVOKABLE void GetReward();
    Q_INVOKABLE void OnClose() { Hide(); }

signals:
    void changed();
    void tilesChanged();

private:
    QList<QObject*> Tiles() const { return {_tiles.begin(), _tiles.end()}; }
    int Needed() const { return _achievements.Configuration().numAchievementsForMainReward; }
    int MainRewardDiamonds() const { return _achievements.Configuration().mainRewardDiamonds; }
    int MainRewardKeys() const { return _achievements.Configuration().mainRewardKeys; }

    void UpdateHeader();
    void RebuildGrid();

    AchievementsService& _achievements;
    device::Terms& _terms;
    const novel::Navigator& _navigator;
    // Tiles are kept and bound again, never made twice.
    QList<AchievePreviewButton*> _pool;
    QList<AchievePreviewButton*> _tiles;
    bool _mainRewardShown = true;
    bool _mainRewardReady = false;
    int _total = 0;
    QString _claimTextDiamonds;
    QString _claimTextKeys;
    double _progress = 0;
    QString _totalProgressText;
    QString _totalProgressInPercentText;
};
