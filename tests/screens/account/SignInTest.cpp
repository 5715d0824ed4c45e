#include "drive/Commands.h"
#include "services/account/PlayFabService.h"
#include "services/player/ICustomSaves.h"
#include "services/player/PlayerState.h"
#include "support/Testing.h"

namespace {

void Play(drive::Playthrough& play, const QString& lines) {
    drive::ExecuteAll(play, lines);
}

void SetDiamonds(SteppedGame& game, int diamonds, bool upload) {
    PlayerState::SetTotalEpisodesCount(1);
    PlayerState::SetDiamondsCount(diamonds);
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(upload));
}

TEST(SignIn, TheSheetAndThePopupsAnswerToTaps) {
    ui::GameWindow::PrepareProcess();
    drive::Playthrough play({}, {432, 936});
    play.Relaunch(false);
    Play(play, "tap acceptTerms; tap allowNotifications; gone startScreen");
    SteppedGame& game = play.Stepped();

    game.Get<PlayFabService>().SignInWithSocialMedia(Socials::Google);
    Play(play, R"(tap accountName; type "Ada\nright"; fail "sign-in" 1; tap signIn)");
    Play(play, R"(wait "That did not work. Please try again."; shot build/shots/sign-in.png)");
    Play(play, R"(tap signIn; gone signInSheet; expect log "Linked Google account Successfully!")");

    SetDiamonds(game, 70, true);
    SetDiamonds(game, 5, false);
    Play(play, "kill; tap keepRemote; advance 1; shot build/shots/difference.png; tap applyButton; gone startScreen");
    Play(play, "expect var G_Diamonds 70; expect event data_priority_popup_apply data_type=remote from=app_launch");

    emit game.Get<IMessageReceiver>().OnSessionTerminated();
    Play(play, "tap closeApp");
    EXPECT_TRUE(play.Device().lifecycle.IsQuitting());
}

}  // namespace
