// The player's public profile, as the whole game publishes it and another player's game reads it from the backend.

#include "../ServicesTest.h"
#include "services/account/PlayFabService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/SocialProfilesService.h"

namespace {

class PublishedProfileTest : public ServicesTest {
protected:
    SocialProfilesService& Social() { return game.Get<SocialProfilesService>(); }
};

TEST_F(PublishedProfileTest, FromLevelThreeAnotherPlayerSeesTheProfileAsItWasLastEdited) {
    Launch();
    for (const char* episode : {"episode:2:1", "episode:2:2", "episode:2:3"}) {
        game.Get<PlayerProfileService>().ProcessCompletedEpisode(true, episode);
    }
    game.clock.Advance(5);
    ASSERT_EQ(PlayerState::PlayerLevel(), 3);
    PlayerState::SetPlayerName("Ada");
    PlayerState::SetPlayerBio("Reads <i>only</i> at night 🌙");
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
    const QString ada = game.Get<PlayFabService>().PlayFabId();

    Launch();
    game.clock.Advance(2);
    EXPECT_EQ(game.Network().Count("ensurePublicProfileV3"), 1) << "published at the start";
    PlayerState::SetSelectedPlayerIconFrame(2);
    Social().NotifyOwnProfileChanged();
    game.clock.Advance(2);
    const auto own = Await(Social().GetOwnPublicProfileAsync());
    EXPECT_EQ(own.name, "Ada");
    EXPECT_EQ(own.level, 3);

    game.SwitchDevice("second");
    Initialize();
    const auto seen = Await(Social().GetPublicProfileAsync(ada));
    EXPECT_EQ(seen.name, "Ada");
    EXPECT_EQ(seen.status, "Reads <i>only</i> at night 🌙");
    EXPECT_EQ(seen.frameId, 2);
    EXPECT_EQ(seen.lifetimeXp, 300);
    EXPECT_FALSE(seen.isPrivate);
}

}  // namespace
