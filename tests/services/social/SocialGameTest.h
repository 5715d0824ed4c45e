// The whole game on the local backend, for what players see of each other: each device a player of its own.
#pragma once

#include "../ServicesTest.h"
#include "services/account/PlayFabService.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/CommentsService.h"
#include "services/social/SocialProfilesService.h"

class SocialGameTest : public ServicesTest {
protected:
    SocialProfilesService& Social() { return game.Get<SocialProfilesService>(); }
    CommentsService& Comments() { return game.Get<CommentsService>(); }
    QString PlayerId() { return game.Get<PlayFabService>().PlayFabId(); }

    // The level from which a player has a public profile.
    void ReachLevelThree() {
        for (const char* episode : {"episode:2:1", "episode:2:2", "episode:2:3"}) {
            game.Get<PlayerProfileService>().ProcessCompletedEpisode(true, episode);
        }
        game.clock.Advance(5);
        ASSERT_EQ(PlayerState::PlayerLevel(), 3);
    }

    // The game of the device of that name, "first" for the one of the first launch; its player's id.
    QString PlayOn(const QString& device) {
        game.SwitchDevice(device);
        Initialize();
        return PlayerId();
    }
};
