// The referral screen's progress bar. Entry i of its table is the bar's position at i + 1 referrals: the layout sets
// the entries of the milestones, and the entries between two milestones become even steps.
#pragma once

#include <QList>

#include "services/progress/referral/ReferralCodeAPI.h"

class ReferralProgress {
public:
    // Milestone views spread evenly along the bar, the last at its end; the table reaches the last milestone.
    static QList<double> LaidOutFor(const QList<ReferralRewardItem>& rewardItems);

    explicit ReferralProgress(QList<double> progressValues = {}) : _progressValues(std::move(progressValues)) {}

    void SetValueReferralsCount(int referralsCount, const QList<ReferralRewardItem>& rewardItems);
    double Value() const { return _value; }

private:
    void FillBetween(int start, int end);

    QList<double> _progressValues;
    double _value = 0;  // 0 until a count is set
};
