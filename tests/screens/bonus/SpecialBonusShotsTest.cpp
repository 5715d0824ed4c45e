// The special bonus's popup in the real window, in two languages, until the home screen's start popups offer it.
#include "OperatorGrant.h"
#include "drive/Commands.h"
#include "drive/Playthrough.h"
#include "screens/bonus/GetSpecialBonusPopup.h"
#include "services/player/Wallet.h"
#include "ui/window/GameWindow.h"

namespace {

class SpecialBonusShots : public testing::TestWithParam<QString> {
protected:
    const bool prepared = (ui::GameWindow::PrepareProcess(), true);
    drive::Playthrough play{{.language = GetParam(), .operatorToken = kOperatorToken}, {432, 936}};
};

TEST_P(SpecialBonusShots, TheDiamondsThenTheKeys) {
    play.Relaunch(false);
    drive::ExecuteAll(play, "tap acceptTerms; tap allowNotifications; gone startScreen");
    GrantSpecialBonus(play.Stepped(), 40, 3);
    drive::ExecuteAll(play, "restart; gone startScreen; advance 2");
    const int keys = play.Stepped().Get<Wallet>().Balance(CurrencyType::Keys);
    play.Stepped().FindUI<GetSpecialBonusPopup>()->Show();
    const QString name = "build/shots/special-bonus-" + GetParam();
    drive::ExecuteAll(play, Format("wait claimDiamonds; advance 1; shot {0}-diamonds.png; tap claimDiamonds", name));
    drive::ExecuteAll(play,
                      Format("wait claimKeys; advance 1; shot {0}-keys.png; tap claimKeys; gone keysPopup", name));
    drive::ExecuteAll(play, "advance 2; expect no errors");
    EXPECT_EQ(play.Stepped().Get<Wallet>().Balance(CurrencyType::Keys), keys + 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpecialBonusShots, testing::Values("en", "de"));

}  // namespace
