/*
 * Turns a referral count into a bar position between 0 and 1 by way of a table with one entry per
 * count. Milestones get their entries first, then the gaps between neighbours are filled.
 */
#include "screens/referral/ReferralProgress.h"

QList<double> ReferralProgress::LaidOutFor(const QList<ReferralRewardItem>& rewardItems) {
    if (rewardItems.isEmpty()) return {};
    QList<double> table(std::max(1, rewardItems.last().ReferralsCount), 0.0);
    for (qsizetype i = 0; i < rewardItems.size(); ++i) {
        const int count = rewardItems[i].ReferralsCount;
        // Milestones at 1, 3 and 5 give a table of five: 1/3, 0, 2/3, 0, 1.
        if (count >= 1 && count <= table.size()) table[count - 1] = double(i + 1) / double(rewardItems.size());
    }
    return table;
}

void ReferralProgress::SetValueReferralsCount(int referralsCount, const QList<ReferralRewardItem>& rewardItems) {
    for (qsizetype i = 0; i + 1 < rewardItems.size(); ++i)
        FillBetween(rewardItems[i].ReferralsCount, rewardItems[i + 1].ReferralsCount);
    if (referralsCount < 1) {
        // Counts below the first milestone also give 0, as their entries are never filled.
        _value = 0;
    } else if (referralsCount > _progressValues.size()) {
        _value = 1;
    } else {
        _value = _progressValues[referralsCount - 1];
    }
}

// Pairs that lie outside the table are left as they are.
void ReferralProgress::FillBetween(int start, int end) {
    if (end <= start || start < 1 || end > _progressValues.size()) return;
    const double from = _progressValues[start - 1];
    // From 1/3 at count 1 to 2/3 at count 3 the step is 1/6, so count 2 gets 1/2.
    const double step = (_progressValues[end - 1] - from) / double(end - start);
    for (int i = 0; i < end - start - 1; ++i) _progressValues[start + i] = from + step * double(i + 1);
}
