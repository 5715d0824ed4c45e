// Brings the player of a game to the level from which the backend keeps a public profile, and publishes it: two
// stories finished, which the backend counts too.
#pragma once

#include "drive/SteppedGame.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"
#include "support/Testing.h"

inline void ReachAPublicProfile(SteppedGame& game) {
    auto& experience = game.Get<PlayerProfileService>();
    experience.ProcessCompletedNovel(true, "novel:1");
    experience.ProcessCompletedNovel(true, "novel:2");
    ASSERT_TRUE(game.clock.AdvanceUntil(
        [] { return PlayerState::PlayerLevel() >= SocialProfilesService::MinPublicProfileLevel; }, 10));
    ASSERT_TRUE(Await(game.Get<SocialProfilesService>().EnsurePublicProfileAsync()).eligible);
}
