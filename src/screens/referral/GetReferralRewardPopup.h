// Offers the referral programme's bonus: the diamonds that other players' use of the own code has earned.
#pragma once

#include <QtQml/qqmlregistration.h>

#include "novel/uis/ManagedUI.h"
#include "screens/episode/EpisodeLinks.h"

// The bonus and its button text are set through SetRewardInfo, and the action through OnGetReward;
// the two are independent, and only the action is reset by Show.
class GetReferralRewardPopup : public novel::ManagedUI, public IReferralRewardPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString getButtonText MEMBER _getButtonText NOTIFY changed)
    Q_PROPERTY(int bonus MEMBER _bonus NOTIFY changed)
public:
    GetReferralRewardPopup()
        : ManagedUI({.layer = novel::UILayer::Popup, .role = novel::StoryRole::Independent, .modal = true}) {}

    void SetRewardInfo(int referralBonus) override;
    void OnGetReward(std::function<void()> onGetReward) override { _onGetReward = std::move(onGetReward); }
    void Show() override;

    Q_INVOKABLE void GetReward();
    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    QString _getButtonText;
    int _bonus = 0;
    // Runs at most once for each time it is set, as GetReward takes it out before calling it.
    // Close leaves it unused.
    std::function<void()> _onGetReward;
};
