/*
 * Keeps two tables, one of who used whose code and one of the bonus each code's owner has pending.
 * Redeeming a code stores the referral and, if the owner's new count equals a milestone, raises
 * the pending amount. Asking for the data copies pending into reported, and the later delete
 * subtracts just the reported part, so diamonds earned between the two calls stay pending. The
 * milestones are read once, at construction.
 */
#include "server/topics/Referrals.h"

#include <algorithm>

namespace server {
namespace {

constexpr size_t kMaxCodeLength = 64;

// In rising order of referrals, each count at most once.
std::vector<Referrals::Milestone> MilestonesOf(const Json& configuration) {
    std::vector<Referrals::Milestone> milestones;
    for (const Json& entry : Fields(configuration).List("ConfigRewards")) {
        const Fields item(entry);
        milestones.push_back({item.Integer("ReferralsCount", 1), item.Integer("RewardAmount", 0)});
    }
    // Sorting first puts equal counts side by side, the only repeats that unique finds: counts of
    // 5, 1, 5 become 1, 5.
    std::ranges::sort(milestones, {}, &Referrals::Milestone::referrals);
    const auto repeated = std::ranges::unique(milestones, {}, &Referrals::Milestone::referrals);
    milestones.erase(repeated.begin(), repeated.end());
    return milestones;
}

// A refused code is an ordinary result with errorDetails, not an exception; an accepted one gives
// null.
Json Refused(const std::string& reason) {
    return {{"errorDetails", reason}};
}

}  // namespace

Referrals::Referrals(Context& context)
    : _database(context.database), _milestones(context.ReadContent("Configs/ReferralConfiguration", MilestonesOf, {})) {
    // The player is the key of referrals, so each player can be referred once at most. The index
    // serves the count by owner, which both reading and redeeming need.
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS referrals (player TEXT PRIMARY KEY, owner TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS referrals_of_owner ON referrals (owner);
        CREATE TABLE IF NOT EXISTS referral_bonuses (
            player TEXT PRIMARY KEY, pending INTEGER NOT NULL, reported INTEGER NOT NULL))");
    context.playFab.AddScript("GetReferralData", std::bind_front(&Referrals::GetData, this));
    context.playFab.AddScript("RedeemReferral", std::bind_front(&Referrals::Redeem, this));
    context.playFab.AddScript("RewardIssuedSuccessfully", std::bind_front(&Referrals::DeleteReported, this));
}

// What it reports as the bonus is what a later delete removes.
Json Referrals::GetData(const std::string& player, const Fields&) {
    Json rewards = Json::array();
    for (const Milestone& milestone : _milestones)
        rewards.push_back({{"ReferralsCount", milestone.referrals}, {"RewardAmount", milestone.diamonds}});
    return _database.Write([&](Sql& sql) -> Json {
        const int64_t count = sql.Integer("SELECT count(*) FROM referrals WHERE owner = ?", player).value();
        sql.Run("UPDATE referral_bonuses SET reported = pending WHERE player = ?", player);
        // An owner who has reached no paying milestone has no row: the update above then changes
        // nothing and the bonus is 0.
        const int64_t bonus = sql.Integer("SELECT pending FROM referral_bonuses WHERE player = ?", player).value_or(0);
        return {{"ConfigRewards", rewards}, {"ReferralsCount", count}, {"ReferralBonus", bonus}};
    });
}

Json Referrals::Redeem(const std::string& player, const Fields& parameter) {
    const std::string code = parameter.TextOrEmpty("referralCode");
    if (code.empty() || code.size() > kMaxCodeLength) return Refused("The code is not a player's.");
    if (code == player) return Refused("A player cannot use their own code.");
    return _database.Write([&](Sql& sql) -> Json {
        if (!sql.Text("SELECT id FROM players WHERE id = ?", code)) return Refused("The code is not a player's.");
        if (sql.Text("SELECT owner FROM referrals WHERE player = ?", player))
            return Refused("The player has used a code already.");
        sql.Run("INSERT INTO referrals VALUES (?, ?)", player, code);
        // Counted after the insert, so the new referral is included. The count must equal a
        // milestone, not merely pass it: with milestones at 1 and 5, the fifth referral pays and
        // the sixth finds none.
        const int64_t count = sql.Integer("SELECT count(*) FROM referrals WHERE owner = ?", code).value();
        const auto reached = std::ranges::find(_milestones, count, &Milestone::referrals);
        if (reached != _milestones.end() && reached->diamonds > 0) {
            // Makes sure there is a row for the update to add to; an owner who has one keeps its
            // amounts.
            sql.Run("INSERT OR IGNORE INTO referral_bonuses VALUES (?, 0, 0)", code);
            sql.Run("UPDATE referral_bonuses SET pending = pending + ? WHERE player = ?", reached->diamonds, code);
        }
        return nullptr;  // no result: accepted
    });
}

Json Referrals::DeleteReported(const std::string& player, const Fields&) {
    return _database.Write([&](Sql& sql) -> Json {
        const int64_t reported =
            sql.Integer("SELECT reported FROM referral_bonuses WHERE player = ?", player).value_or(0);
        // SQL computes both right-hand sides from the old row, so reported is subtracted before it
        // is cleared: 150 pending with 100 reported leaves 50 and 0. A repeated call removes
        // nothing more.
        sql.Run("UPDATE referral_bonuses SET pending = pending - reported, reported = 0 WHERE player = ?", player);
        return {{"deleted", reported}};
    });
}

}  // namespace server
