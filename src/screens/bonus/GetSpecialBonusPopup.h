// Offers the backend's special bonus at the start, one currency at a time: the diamonds, then the keys, each panel
// fading in and, when claimed, out again. Closing it asks the service to confirm and credit the bonus.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/Tween.h"
#include "novel/uis/ManagedUI.h"
#include "screens/shared/StartPopups.h"
#include "services/foundation/CurrencyType.h"

class SpecialBonusService;
namespace device {
class Terms;
}

class GetSpecialBonusPopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString diamondsBonusText READ DiamondsBonusText NOTIFY changed)
    Q_PROPERTY(QString keysBonusText READ KeysBonusText NOTIFY changed)
    // "diamonds" or "keys": the sub-panel on show.
    Q_PROPERTY(QString current READ Current NOTIFY changed)
    // The term of the panel's words, which for the keys depend on whether diamonds came before.
    Q_PROPERTY(QString bodyTerm READ BodyTerm NOTIFY changed)
    Q_PROPERTY(double panelAlpha MEMBER _panelAlpha NOTIFY faded)
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY faded)
public:
    static constexpr double FadeSeconds = 0.3;

    GetSpecialBonusPopup(SpecialBonusService& bonus, device::Terms& terms);

    bool CanBeShown() override;
    void Show() override;
    // Every claim button's; a tap during a fade does nothing.
    Q_INVOKABLE void OnClaimPressed();
    void Close();

signals:
    void changed();
    void faded();

private:
    QString DiamondsBonusText() const { return _diamondsBonusText; }
    QString KeysBonusText() const { return _keysBonusText; }
    QString Current() const;
    QString BodyTerm() const;
    Task<> ShowPanelAsync();
    Task<> ClaimAsync();
    void SetFade(double alpha, bool interactable);

    SpecialBonusService& _bonus;
    device::Terms& _terms;
    QString _diamondsBonusText;
    QString _keysBonusText;
    std::vector<CurrencyType> _popups;
    size_t _currentIndex = 0;
    Tween _fade;
    double _panelAlpha = 0;
    bool _interactable = false;
};
