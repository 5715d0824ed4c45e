// The fortune wheel of the reward menu: once every 24 hours an advert watched to its end buys a spin. The spin is not
// random: the prize table is walked in order, one entry a spin, and the wheel stops on the sector the entry names. The
// prize is paid when the wheel stops, a panel shows it, and a reminder is scheduled for when the next spin is due.
//
// Callers may rely on this: a watched advert pays exactly one prize. The spin is recorded in the same global save as
// the timer that it uses up, and paid in the same save as the position that moves on; a spin that hiding, quitting or
// a kill cut short is paid when the screen goes, when the game quits, or at the next start.
#pragma once

#include "core/Timer.h"
#include "novel/uis/ManagedUI.h"
#include "screens/shared/header/CurrencyToolbars.h"
#include "screens/wheel/CongratulationScreen.h"
#include "screens/wheel/WheelControl.h"
#include "screens/wheel/WheelSkinSelector.h"
#include "services/foundation/TimerExtensions.h"

class AppLifecycle;
class IAdsManager;
class ICustomSaves;
class LocalNotificationsService;
class Wallet;
namespace novel {
class Navigator;
}

class FortuneWheelController : public novel::ManagedUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    Q_PROPERTY(WheelControl* wheelControl READ Wheel CONSTANT)
    Q_PROPERTY(WheelSkinSelector* skinSelector READ SkinSelector CONSTANT)
    Q_PROPERTY(CongratulationScreen* congratulationScreen READ Congratulation CONSTANT)
    Q_PROPERTY(CurrencyToolbars* toolbars READ Toolbars CONSTANT)
    // The sign over the wheel glows while the screen is shown.
    Q_PROPERTY(bool bonusSignAnim MEMBER _bonusSignAnim NOTIFY changed)
    Q_PROPERTY(QString spinButtonText MEMBER _spinButtonText NOTIFY changed)
    Q_PROPERTY(bool spinButtonInteractable MEMBER _spinButtonInteractable NOTIFY changed)
    Q_PROPERTY(bool adSpinReady READ AdSpinReady NOTIFY changed)
public:
    // A cycle of spins: the table's entries after this many are never used.
    static constexpr int SpinsCountCycle = 21;

    FortuneWheelController(const FortuneWheelConfiguration& configuration, Wallet& wallet, ICustomSaves& saves,
                           IAdsManager& ads, LocalNotificationsService& notifications,
                           const novel::Navigator& navigator, AppLifecycle& lifecycle, CurrencyToolbars& toolbars);

    void Start() override;
    void Show() override;
    void Hide() override;

    // The 1-based position in the prize table of the next spin; 1 when none or none within the cycle is stored.
    int DefaultSpinCount() const;
    bool AdSpinReady() const;

    Q_INVOKABLE void OnCloseClick();
    Q_INVOKABLE void SpinForAds();

    WheelControl* Wheel() { return &_wheelControl; }
    CongratulationScreen* Congratulation() { return &_congratulationScreen; }

signals:
    void changed();

private:
    WheelSkinSelector* SkinSelector() { return &_skinSelector; }
    CurrencyToolbars* Toolbars() const { return &_toolbars; }

    void Initialize();
    void SpinAdsGrant();
    void OnSpinFinished();
    void OnCloseCongratulationScreen();
    // Pays the recorded spin, if one is recorded, and moves the position on.
    std::optional<WheelPrize> SettleSpin();
    // Stops the wheel where it was going and pays what it was going to.
    void FinishSpin();
    void ScheduleNotification(TimerType type);
    WheelPrize PrizeAt(int position) const;
    void UpdateSpinButton();
    void SetSpinButtonInteractable(bool interactable);

    const FortuneWheelConfiguration& _configuration;
    Wallet& _wallet;
    ICustomSaves& _saves;
    IAdsManager& _ads;
    LocalNotificationsService& _notifications;
    const novel::Navigator& _navigator;
    AppLifecycle& _lifecycle;
    CurrencyToolbars& _toolbars;
    WheelControl _wheelControl;
    WheelSkinSelector _skinSelector;
    CongratulationScreen _congratulationScreen;
    QMetaObject::Connection _congratulationClosed;
    // Offers the spin again when the wait ends while the screen is open.
    ::Timer _spinDue{TimeKind::Real};
    bool _bonusSignAnim = false;
    QString _spinButtonText;
    bool _spinButtonInteractable = true;
};
