// One achievement at full size: its large icon, title, description, reward and progress, the day it was unlocked and
// the share of players who hold it, with a share button. Opened from a tile. For another player's achievement (an
// unlock override) it shows neither the date nor the share button.
//
// Each `Init` replaces what is shown, and an answer that arrives for an achievement no longer shown is dropped.
#pragma once

#include <QQuickItem>

#include "novel/uis/ManagedUI.h"
#include "screens/achievements/AchievePreviewButton.h"
#include "screens/achievements/AchieveShare.h"
#include "screens/shared/hearts/HeartViews.h"

class AchieveDetailsPopup : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // Bound to the shown achievement, always with the local player's state. Its icon is the popup's.
    Q_PROPERTY(AchievePreviewButton* preview READ Preview CONSTANT)
    Q_PROPERTY(AchieveShare* share READ Share CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString rewardText READ RewardText NOTIFY changed)
    Q_PROPERTY(bool unlocked MEMBER _unlocked NOTIFY changed)
    // Empty when there is no date to show.
    Q_PROPERTY(QString unlockedDateText MEMBER _unlockedDateText NOTIFY changed)
    // 0 while unknown: the share is then not shown.
    Q_PROPERTY(int globalStats MEMBER _globalStats NOTIFY changed)
    Q_PROPERTY(bool shareShown READ ShareShown NOTIFY changed)
    Q_PROPERTY(HeartViews* hearts READ Hearts CONSTANT)
    // The hidden heart of the hunt, for an unlocked achievement of the local player that has one; 0 for none.
    Q_PROPERTY(int heartId MEMBER _heartId NOTIFY changed)
public:
    AchieveDetailsPopup(AchievementsService& achievements, device::Terms& terms, const novel::Navigator& navigator,
                        HeartViews& hearts);

    Task<> Init(Achieve achieve, std::optional<bool> isUnlockedOverride = {});
    const std::optional<Achieve>& Achievement() const { return _currentAchieve; }

    // Shares what the window shows in the area of `screenShotFrame`.
    Q_INVOKABLE void ShareButton(QQuickItem* screenShotFrame);
    Q_INVOKABLE void OnClose();

signals:
    void changed();

private:
    AchievePreviewButton* Preview() { return &_preview; }
    AchieveShare* Share() { return &_share; }
    QString Title() const { return _currentAchieve ? _currentAchieve->Title() : QString(); }
    QString Description() const { return _currentAchieve ? _currentAchieve->Description() : QString(); }
    QString RewardText() const;
    bool ShareShown() const { return !_isUnlockedOverride; }
    HeartViews* Hearts() const { return &_hearts; }

    void SendEvent(const QString& eventName) const;

    AchievementsService& _achievements;
    HeartViews& _hearts;
    AchievePreviewButton _preview;
    AchieveShare _share{_achievements, this};
    CancellationSource _request;
    std::optional<Achieve> _currentAchieve;
    std::optional<bool> _isUnlockedOverride;
    bool _unlocked = false;
    QString _unlockedDateText;
    int _globalStats = 0;
    int _heartId = 0;
};
