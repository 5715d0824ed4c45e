// The special bonus that the operator grants, offered by the home screen's start popups at the next start, in the real
// window and in two languages.
#include "OperatorGrant.h"
#include "drive/Commands.h"
#include "drive/Playthrough.h"
#include "services/player/Wallet.h"
#include "ui/window/GameWindow.h"

namespace {

class SpecialBonusShots : public testing::TestWithParam<QString> {
protected:
    // Members are initialised in the order of declaration, so the process is prepared before the
    // playthrough below is built. The comma makes the value true whatever the preparation does.
    const bool prepared = (ui::GameWindow::PrepareProcess(), true);
    // The token must be the one that GrantSpecialBonus sends as its bearer.
    drive::Playthrough play{{.language = GetParam(), .operatorToken = kOperatorToken}, {432, 936}};
};

TEST_P(SpecialBonusShots, TheGrantIsOfferedAtTheNextStartCurrencyByCurrencyAndPaidOnce) {
    play.Relaunch(false);
    drive::ExecuteAll(play, "tap acceptTerms; tap allowNotifications; gone startScreen");
    GrantSpecialBonus(play.Stepped(), 40, 3);
    // Read before the restart, so the 3 keys show as a difference whatever the player started
    // with.
    const int keys = play.Stepped().Get<Wallet>().Balance(CurrencyType::Keys);
    drive::ExecuteAll(play, "restart; gone startScreen");
    const QString name = "build/shots/special-bonus-" + GetParam();
    drive::ExecuteAll(play, Format("wait claimDiamonds; advance 1; shot {0}-diamonds.png; tap claimDiamonds", name));
    drive::ExecuteAll(play,
                      Format("wait claimKeys; advance 1; shot {0}-keys.png; tap claimKeys; gone keysPopup", name));
    drive::ExecuteAll(play, "advance 2; expect no errors");
    EXPECT_EQ(play.Stepped().Get<Wallet>().Balance(CurrencyType::Keys), keys + 3);

    // One more start must offer neither panel; a second payment would leave keys + 6.
    drive::ExecuteAll(play, "restart; gone startScreen; advance 3; gone claimDiamonds 0; gone claimKeys 0");
    EXPECT_EQ(play.Stepped().Get<Wallet>().Balance(CurrencyType::Keys), keys + 3);
}

// The language also goes into the names of the shots, so one run does not overwrite the other's
// pictures.
INSTANTIATE_TEST_SUITE_P(Languages, SpecialBonusShots, testing::Values("en", "de"));

}  // namespace
