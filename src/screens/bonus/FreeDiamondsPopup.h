// Offers the diamonds that the re-engagement reminder promised, once per player, when a tap on that reminder started
// the game. Asking whether it can show uses the offer up: a player who leaves before claiming is not asked again.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/JsonRecord.h"
#include "novel/uis/ManagedUI.h"
#include "screens/shared/StartPopups.h"

class LocalNotificationsService;
class PlayerProfileService;
class Wallet;

struct FreeDiamondsConfiguration {
    static constexpr auto kName = "FreeDiamondsConfiguration";
    // The diamonds granted.
    int retentionBonusAmount = 0;
    JSON_MEMBERS(retentionBonusAmount)
};

class FreeDiamondsPopup : public novel::ManagedUI, public IDisplayableOnStart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++.")
    // What every text that shows the amount shows.
    Q_PROPERTY(QString bonusAmountText READ BonusAmountText NOTIFY changed)
public:
    FreeDiamondsPopup(const FreeDiamondsConfiguration& configuration, LocalNotificationsService& notifications,
                      PlayerProfileService& profile, Wallet& wallet);

    bool CanBeShown() override;
    void Show() override;
    // The claim button's; a second tap while the popup fades out pays nothing.
    Q_INVOKABLE void Claim();

    QString BonusAmountText() const { return _bonusAmountText; }

signals:
    void changed();

private:
    // With the reminder's text when a reminder that has one started the game.
    void SendEvent(const QString& eventName) const;

    const FreeDiamondsConfiguration& _configuration;
    LocalNotificationsService& _notifications;
    PlayerProfileService& _profile;
    Wallet& _wallet;
    QString _bonusAmountText;
};
