// One achievement as a tile: its icon, title, progress and the decorations of its state. It follows the progress and
// the unlock of its achievement and the language, and a tap opens the details popup. A tile of another player's
// profile carries an unlock override and shows that player's state instead of the local one.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Tween.h"
#include "screens/achievements/SpritePicture.h"
#include "services/progress/achievements/AchievementsService.h"

namespace device {
class Terms;
}
namespace novel {
class Navigator;
}

class AchievePreviewButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made in C++.")
    Q_PROPERTY(bool bound READ Bound NOTIFY changed)
    Q_PROPERTY(int achieveId READ AchieveId NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(SpritePicture* icon READ Icon CONSTANT)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    // From 0 to 1, and never quite 0, so that the bar shows where it starts.
    Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressText MEMBER _progressText NOTIFY changed)
    Q_PROPERTY(QString progressInPercentText MEMBER _progressInPercentText NOTIFY changed)
public:
    static constexpr double FillAmountTime = 0.5;

    AchievePreviewButton(AchievementsService& achievements, device::Terms& terms, const novel::Navigator& navigator,
                         QObject* parent = nullptr);

    // Without an achievement the tile hides.
    void Init(std::optional<Achieve> achieve, std::optional<bool> isUnlockedOverride = {});
    void UpdateUI();
    const std::optional<Achieve>& Achievement() const { return _achieve; }

    Q_INVOKABLE void ShowPopup();

signals:
    void changed();
    void progressChanged();

private:
    bool Bound() const { return _achieve.has_value(); }
    int AchieveId() const { return _achieve ? _achieve->id : 0; }
    QString Title() const { return _achieve ? _achieve->Title() : QString(); }
    bool IsUnlocked() const;

    SpritePicture* Icon() { return &_icon; }
    void FillProgress();

    AchievementsService& _achievements;
    const novel::Navigator& _navigator;
    SpritePicture _icon{_achievements, this};
    std::optional<Achieve> _achieve;
    std::optional<bool> _isUnlockedOverride;
    double _progress = 0;
    Tween _progressTween;
    QString _progressText;
    QString _progressInPercentText;
};
