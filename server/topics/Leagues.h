#pragma once

#include <mutex>

#include "server/Context.h"
#include "server/topics/Experience.h"
#include "server/topics/LeagueTables.h"
#include "server/topics/RemoteConfig.h"

namespace server {

// The weekly league competition. Players from the configured level on earn league experience by the configured rules,
// each event once, and are ranked in groups of their league; the week ends by itself on the backend's clock, at the
// first call after it, which moves each player by their place and keeps their result until they have seen it. The
// sample rivals of content/backend/players.json compete in every week. See server/README.md, "Weekly leagues".
class Leagues {
public:
    Leagues(Context& context, const RemoteConfig& remoteConfig, const Experience& experience,
            const std::vector<SamplePlayer>& samplePlayers);

    // What a row of a list shows of a player's league at one moment: the league and this week's experience, or none
    // for a player who has opted out.
    class Standings {
    public:
        void AddTo(Sql& sql, Json& row) const;

    private:
        friend class Leagues;
        Standings(const Rivals& rivals, LeagueMoment now) : _rivals(rivals), _now(std::move(now)) {}
        const Rivals& _rivals;
        LeagueMoment _now;
    };
    // Settles the weeks that have ended first, so a piece of work of its own, never inside another.
    Standings StandingsNow();

private:
    LeagueMoment Now() const;
    LeagueRules CurrentRules() const;
    void NoteSettled(const std::string& weekKey);
    // Runs `work` in one piece of work with the ended weeks settled and the caller's look kept.
    template <typename Work>
    Json Transact(const Fields& data, Work work);

    Json State(const Fields& data);
    Json Weekly(const Fields& data);
    Json AllTime(const Fields& data);
    Json Friends(const Fields& data);
    Json AddXp(const Fields& data);
    Json MarkSeen(const Fields& data);
    Json SetOptOut(const Fields& data);
    Json TestCommand(const Fields& data);

    Context& _context;
    const RemoteConfig& _remoteConfig;
    const Experience& _experience;
    const Rivals _rivals;
    std::string _remoteKey;
    Json _builtInConfiguration;
    LeagueRules _builtInRules;
    std::mutex _settledMutex;
    std::string _settledThrough;  // the week before which every ended week is settled
};

}  // namespace server
