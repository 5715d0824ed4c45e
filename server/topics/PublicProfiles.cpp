/*
 * `Ensure` writes the caller's own profile and `Get` reads anyone's, and both learn the caller
 * from the session ticket. The record is stored as one JSON text, with privacy in a column beside
 * it. `Get` starts from the row that `PlayerRow` builds, adds the league standing, and adds the
 * rest only for a viewer who may see it. Level and experience are those of the last `Ensure`, so
 * they stand still until the player publishes again.
 */
#include "server/topics/PublicProfiles.h"

#include "server/topics/PlayerRow.h"
#include "server/topics/ProfileRecord.h"

namespace server {
namespace {

// What `Get` leaves out of a private profile for others. A new member that should stay hidden
// there belongs in this list and not in `PlayerRow`.
constexpr const char* kFullOnly[] = {"status",          "completedStoriesCount",   "openedCardsCount",
                                     "totalCardsCount", "openedAchievementsCount", "totalAchievementsCount",
                                     "recentCards",     "recentAchievements"};

void Store(Sql& sql, const std::string& player, bool isPrivate, const Json& record) {
    // A second publication replaces privacy and record, and the player keeps one row.
    sql.Run(
        "INSERT INTO public_profiles VALUES (?, ?, ?) "
        "ON CONFLICT (player) DO UPDATE SET private = excluded.private, record = excluded.record",
        player, int(isPrivate), DumpJson(record).toStdString());
}

// Put back as the file has them at every start; the follows that real players add to theirs stay.
void Seed(Database& database, const std::vector<SamplePlayer>& players) {
    database.Write([&](Sql& sql) {
        for (const SamplePlayer& player : players) {
            // A sample player without a record gets no profile here, but their follows are still
            // stored.
            if (player.record) Store(sql, player.id, player.isPrivate, *player.record);
            for (const std::string& followed : player.follows) {
                sql.Run("INSERT OR IGNORE INTO follows VALUES (?, ?, 0)", player.id, followed);
            }
        }
    });
}

}  // namespace

PublicProfiles::PublicProfiles(Context& context, const Experience& experience,
                               const std::vector<SamplePlayer>& samplePlayers, Leagues& leagues)
    : _context(context), _experience(experience), _leagues(leagues) {
    context.database.Define(R"(
        CREATE TABLE IF NOT EXISTS public_profiles (
            player TEXT PRIMARY KEY, private INTEGER NOT NULL, record TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS follows (
            follower TEXT NOT NULL, followed TEXT NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (follower, followed));
        CREATE INDEX IF NOT EXISTS follows_by_followed ON follows (followed, follower);
        CREATE TABLE IF NOT EXISTS blocks (
            blocker TEXT NOT NULL, blocked TEXT NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (blocker, blocked));
        CREATE INDEX IF NOT EXISTS blocks_by_blocked ON blocks (blocked, blocker))");
    // Must come after the Define, which makes the tables that this fills.
    Seed(context.database, samplePlayers);
    context.functions.Add("ensurePublicProfileV3", std::bind_front(&PublicProfiles::Ensure, this));
    context.functions.Add("getPublicProfileV3", std::bind_front(&PublicProfiles::Get, this));
}

Json PublicProfiles::Ensure(const Fields& data) {
    const std::string player = CallerOf(data, _context.tickets);
    const auto standing = _experience.StandingOf(player);
    // Below the least level nothing is stored and the profile's fields are not read: level 2
    // answers success with "eligible" false.
    if (!standing || standing->level < kMinLevel) return {{"success", true}, {"eligible", false}, {"created", false}};
    const Json record = ProfileRecord::Read(data, standing->level, standing->lifetimeXp);
    return _context.database.Write([&](Sql& sql) {
        // Asked before `Store`, after which the row would always be there.
        const bool created = !sql.Integer("SELECT 1 FROM public_profiles WHERE player = ?", player);
        Store(sql, player, data.Flag("isPrivate"), record);
        return Json{{"success", true}, {"eligible", true}, {"created", created}};
    });
}

// The one whom the target has blocked finds no profile.
Json PublicProfiles::Get(const Fields& data) const {
    const std::string caller = CallerOf(data, _context.tickets);
    const std::string target = data.Text("targetPlayerId");
    const Leagues::Standings standings = _leagues.StandingsNow();
    return _context.database.Read([&](Sql& sql) {
        auto answer = PlayerRow(sql, caller, target);
        // Both cases give one answer, so a blocked caller cannot tell a block from a missing
        // profile. A caller who has blocked the target still gets the profile.
        if (!answer || HasBlocked(sql, target, caller)) {
            throw Refusal(status::kNotFound, "This player has no public profile.");
        }
        // Comes before the return for private profiles, so that their short answer carries the
        // standing too.
        standings.AddTo(sql, *answer);
        if ((*answer)["isPrivate"] == true && caller != target) return *answer;
        const Json record = ParseJson(QByteArray::fromStdString(
            sql.Text("SELECT record FROM public_profiles WHERE player = ?", target).value_or("{}")));
        (*answer)["lifetimeXp"] = record["lifetimeXp"];
        (*answer)["followersCount"] = FollowersCount(sql, target);
        (*answer)["followingCount"] = FollowingCount(sql, target);
        for (const char* member : kFullOnly) (*answer)[member] = record[member];
        return *answer;
    });
}

}  // namespace server
