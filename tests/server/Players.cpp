/*
 * Plays the game's part for tests of the social functions: it logs players in, sends each call
 * with the caller's id and ticket, and hands back either the result or the error's status as a
 * string. Publishing succeeds only from level three, so a player's experience has to be granted
 * first.
 */
#include "Players.h"

#include <nlohmann/json.hpp>

// Replaces whole top-level fields and doesn't merge nested ones: a change to `recentCards` swaps
// the entire list.
Json Merged(Json base, const Json& changes) {
    base.update(changes);
    return base;
}

Session Players::LogIn(const std::string& device) {
    const std::string player = client.LogIn(device);
    return {player, client.ticket};
}

Json Players::Call(const std::string& function, const Session& caller, Json data, const char* idName) {
    // Written last, so the caller's id and ticket replace any in `data`.
    data.update({{idName, caller.player}, {"sessionTicket", caller.ticket}});
    const auto [status, body] = client.Send("POST", "/project/region/" + function, Json{{"data", data}}.dump());
    const Json answer = Json::parse(body);
    return status == 200 ? answer["result"] : answer["error"]["status"];
}

Json Players::Publish(const Session& caller, const Json& changes) {
    const Json payload = Json::parse(R"({"isDebugBuild": false, "username": "Ada 🌙", "status": "Reads <b>by</b> night",
        "isPrivate": false, "playerLevel": 40, "lifetimeXp": 99999, "avatarId": 3, "frameId": 27,
        "completedStoriesCount": 2, "openedCardsCount": 5, "totalCardsCount": 14, "openedAchievementsCount": 1,
        "totalAchievementsCount": 10, "recentCards": [{"storyId": 2, "episodeId": 1, "cardId": 3, "slot": 0}],
        "recentAchievements": [{"slot": 0, "achievementId": 7}]})");
    return Call("ensurePublicProfileV3", caller, Merged(payload, changes));
}

Json Players::Profile(const Session& caller, const std::string& target) {
    return Call("getPublicProfileV3", caller, {{"targetPlayerId", target}});
}

void Players::ReachLevelThree(const Session& player) {
    // Three different event ids at 100 XP each make 300, which is level 3.
    for (const char* episode : {"episode:2:1", "episode:2:2", "episode:2:3"}) {
        Call("grantPlayerExperienceV3", player,
             {{"clientLifetimeXp", 0}, {"eventType", "EpisodeFinished"}, {"eventId", episode}, {"requestedXp", 100}});
    }
}

Session Players::Publisher(const std::string& device, const std::string& name) {
    const Session player = LogIn(device);
    // Has to precede `Publish`, which would otherwise store nothing.
    ReachLevelThree(player);
    Publish(player, {{"username", name}});
    return player;
}
