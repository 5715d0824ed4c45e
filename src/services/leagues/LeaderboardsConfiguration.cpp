/*
 * Supplies the built-in ladder and experience rules, finds the league behind a frame, and names a
 * league for display. The lists are the members' initial values, so they serve wherever a
 * configuration does not give its own.
 */
#include "services/leagues/LeaderboardsConfiguration.h"

#include "device/Device.h"

const LeaderboardLeagueConfig* LeaderboardsConfiguration::LeagueOfFrame(int frameId) const {
    const auto league = std::ranges::find(Leagues, frameId, &LeaderboardLeagueConfig::FrameId);
    return league == Leagues.end() ? nullptr : &*league;
}

QList<LeaderboardLeagueConfig> LeaderboardsConfiguration::DefaultLeagues() {
    // The order is the ladder's, lowest first. Each frame id appears once, as LeagueOfFrame stops
    // at its first match.
    return {
        {"moonstone", "Moonstone", 80, 50, 25, "moonstone_frame", "moonstone_avatar", "moonstone_badge"},
        {"silverMoon", "Silver Moon", 90, 60, 26, "silver_moon_frame", "silver_moon_avatar", "silver_moon_badge"},
        {"twilight", "Twilight", 100, 70, 27, "twilight_frame", "twilight_avatar", "twilight_badge"},
        {"sapphire", "Sapphire", 110, 80, 28, "sapphire_frame", "sapphire_avatar", "sapphire_badge"},
        {"amethyst", "Amethyst", 120, 90, 29, "amethyst_frame", "amethyst_avatar", "amethyst_badge"},
        {"vantorel", "Vantorel", 130, 100, 30, "vantorel_frame", "vantorel_avatar", "vantorel_badge"},
        {"eclipse", "Eclipse", 140, 110, 31, "eclipse_frame", "eclipse_avatar", "eclipse_badge"},
        {"eternal", "Eternal", 200, 120, 32, "eternal_frame", "eternal_avatar", "eternal_badge"},
    };
}

QList<LeaderboardXpRule> LeaderboardsConfiguration::DefaultXpRules() {
    using enum LeaderboardXpEventType;
    // Each rule is type, experience and weekly limit: replayed episodes give 25 for at most 10
    // events, so 250 a week, while a limit of 0 leaves finished episodes uncapped.
    return {{EpisodeFinished, 50, 0},   {EpisodeReplayed, 25, 10}, {NovelFinished, 500, 0},
            {NovelReplayed, 300, 2},    {ArtUnlocked, 20, 0},      {AchievementUnlocked, 100, 0},
            {ReferralCompleted, 200, 3}};
}

QString LeagueName(const LeaderboardLeagueConfig& league) {
    // The league "twilight" is looked up as "Leaderboards/twilight", so a new league needs a term
    // under its exact id to be translated.
    const QString name = device::Current().terms.Translate("Leaderboards/" + league.Id);
    return name.isEmpty() ? league.DisplayName : name;
}
