/*
 * Turns the content file's list into sample players, in the file's order. PlayersOf refuses a
 * malformed entry by throwing, and the fallback given to ReadContent is an empty list.
 */
#include "server/topics/SamplePlayers.h"

#include "server/topics/ProfileRecord.h"

namespace server {
namespace {

constexpr size_t kMostIdBytes = 32;

std::vector<SamplePlayer> PlayersOf(const Json& file) {
    std::vector<SamplePlayer> players;
    for (const Json& entry : Fields(file).List("players")) {
        const Fields player(entry);
        // The reference holds only until the next emplace_back, so it is not kept beyond this
        // round of the loop.
        SamplePlayer& read = players.emplace_back(SamplePlayer{.id = player.Text("id", kMostIdBytes)});
        if (player.Has("follows")) {
            for (const Json& followed : player.List("follows")) {
                if (!followed.is_string() || followed == "") RefuseField("follows", "a list of player ids");
                read.follows.push_back(followed);
            }
        }
        read.followsBack = player.Flag("followsBack");
        if (player.Has("league")) {
            const Fields league(player.Object("league"));
            read.rival = {league.Text("id"), league.Integer("weeklyXp"), league.Integer("allTimeXp")};
        }
        if (!player.Has("profile")) {
            // Checked before the continue, which would otherwise let a rival through without a
            // record. A player with neither profile nor league is accepted and keeps the defaults.
            if (read.rival) RefuseField("league", "given with a profile, which its rows show");
            continue;
        }
        const Fields profile(player.Object("profile"));
        read.isPrivate = profile.Flag("isPrivate");
        read.record = ProfileRecord::Read(profile, profile.Integer("playerLevel", 1), profile.Integer("lifetimeXp"));
    }
    return players;
}

}  // namespace

std::vector<SamplePlayer> ReadSamplePlayers(const Context& context) {
    return context.ReadContent("backend/players", PlayersOf, {});
}

}  // namespace server
