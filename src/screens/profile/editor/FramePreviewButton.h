// A frame in the editor's grid. A priced frame that the player has not bought is locked, and so is a league's reward
// until the player wins it: that one has no price, and says instead which league gives it, or that it was won there.
#pragma once

#include "screens/profile/editor/PreviewButton.h"

struct LeaderboardLeagueConfig;
class LeaderboardsService;
namespace device {
class Terms;
}

class FramePreviewButton : public PreviewButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made in C++.")
    // Open: not a league's reward, or won. Each of the shown flags is for one part of the tile.
    Q_PROPERTY(bool open READ Open NOTIFY changed)
    Q_PROPERTY(bool priceBlockShown READ PriceBlockShown NOTIFY changed)
    Q_PROPERTY(bool outlineLockedShown READ OutlineLockedShown NOTIFY changed)
    Q_PROPERTY(QString tipText READ TipText NOTIFY changed)
    Q_PROPERTY(bool wonShown READ WonShown NOTIFY changed)
    Q_PROPERTY(QString wonText READ WonText NOTIFY changed)
public:
    FramePreviewButton(PlayerProfileService& profile, const LeaderboardsService& leagues, device::Terms& terms,
                       QObject* parent);

    bool Owned() const override;
    bool Locked() const override;
    // The league whose first place wins the frame; null for a frame that no league gives.
    const LeaderboardLeagueConfig* RewardLeague() const;
    // How to win it, while a league keeps it.
    QString TipText() const;

protected:
    QString ItemType() const override { return "frame"; }
    QString PriceText() const override;

private:
    bool LeagueFrame() const { return Item().isLeagueReward && RewardLeague(); }
    bool Open() const { return !LeagueFrame() || Owned(); }
    bool PriceBlockShown() const { return !LeagueFrame() && Item().price > 0 && !Owned(); }
    bool OutlineLockedShown() const { return Locked() && !LeagueFrame(); }
    bool WonShown() const { return LeagueFrame() && Owned(); }
    QString WonText() const;
    QString AboutLeague(const QString& term) const;

    const LeaderboardsService& _leagues;
};
