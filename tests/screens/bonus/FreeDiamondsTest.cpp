/*
 * Checks which reminder makes the free diamonds popup showable and which uses the offer up, with a
 * new start of the game for each case. The case's data is stored in a scratch folder as a
 * notification, and the game then starts on that folder as if that notification had opened it. The
 * popup is asked before the profile's flag is read, and asking it a second time must give no.
 */
#include "device/Notifications.h"
#include "drive/SteppedGame.h"
#include "screens/bonus/FreeDiamondsPopup.h"
#include "services/foundation/Constants.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "support/Testing.h"

namespace {

// A later launch, started by a tap on a reminder that carries `data`, or by none when it is empty.
struct Launch {
    Launch(const ScratchFolder& folder, const QByteArray& data)
        : game({.dataDir = folder.Path(), .notification = data.isEmpty() ? "" : "12345"}) {
        // Set before the engine initialises, so that this start counts as a later one.
        game.Device().preferences.SetInt(Constants::LaunchesCount, 3);
        game.clock.AdvanceUntil([this] { return game.Get<IRemoteConfigManager>().IsInitialized(); }, 10);
        Await(game.TheGame().Engine().InitializeAsync());
    }

    FreeDiamondsPopup& Popup() { return *game.FindUI<FreeDiamondsPopup>(); }
    bool OfferUsed() { return game.Get<PlayerProfileService>().FreeDiamondsPopupShown(); }

    SteppedGame game;
};

TEST(FreeDiamonds, OnlyTheReminderOfTheOfferShowsItAndAnyOfferIdUsesItUp) {
    const struct {
        const char* name;
        QByteArray data;
        bool shown, used;
    } cases[] = {
        {"started normally", "", false, false},
        {"from a story's reminder", R"({\"type\":\"continue_novel\",\"novel_id\":\"2\"})", false, false},
        {"from another offer", R"({\"offer_id_to_show\":\"other_offer\"})", false, true},
        {"from the offer", R"({\"offer_id_to_show\":\"free_diamonds\",\"body\":\"re_engagement_push1_body\"})", true,
         true},
    };
    for (const auto& launch : cases) {
        SCOPED_TRACE(launch.name);
        const ScratchFolder folder;
        // The backslashes in the raw literals are kept on purpose, since the data lands inside a
        // JSON string here. The id must be the one that the launch passes.
        folder.Write("notifications.json", R"([{"id": 12345, "intentData": ")" + launch.data + "\"}]");
        Launch game(folder, launch.data);
        EXPECT_EQ(game.Popup().CanBeShown(), launch.shown);
        EXPECT_EQ(game.OfferUsed(), launch.used);
        // Asked again, as a later start would, it never shows.
        EXPECT_FALSE(game.Popup().CanBeShown());
    }
}

}  // namespace
