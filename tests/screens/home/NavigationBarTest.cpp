/*
 * Opens the home tabs through the navigation bar and checks which screens are visible, which tab
 * is current and which analytics events reach the backend. The profile can be left through another
 * tab, by hiding it or by its own close, and the bar has to keep step with all three.
 */
#include "../../services/ServicesTest.h"
#include "screens/gallery/GalleryPopup.h"
#include "screens/home/MainMenuUI.h"
#include "screens/home/navigation/HomeUI.h"
#include "screens/profile/own/PlayerProfileUI.h"
#include "screens/rewards/RewardMenuPopup.h"
#include "services/analytics/AnalyticsStartup.h"

namespace {

class NavigationBarTest : public ServicesTest {
protected:
    HomeUI& Bar() { return *game.FindUI<HomeUI>(); }
    PlayerProfileUI& Profile() { return *game.FindUI<PlayerProfileUI>(); }

    // Where each "profile_pressed" came from.
    QStringList ProfileTapsFrom() {
        game.clock.Advance(3);
        QStringList from;
        for (const auto& event : game.Network().DeliveredEvents("profile_pressed")) from << event["from"];
        return from;
    }
};

}  // namespace

TEST_F(NavigationBarTest, TheProfileTabOpensTheProfileOnceAndEveryOtherTabClosesIt) {
    Launch();
    StartAnalytics();
    Bar().OpenRewardMenu();
    Bar().OpenPlayerProfile();
    EXPECT_TRUE(Profile().Visible());
    EXPECT_FALSE(game.FindUI<RewardMenuPopup>()->Visible());
    Bar().OpenPlayerProfile();
    EXPECT_EQ(ProfileTapsFrom(), QStringList{"Rewards"}) << "a second tap sends nothing";

    // Closed by another way, with the tab left on the profile: the tab opens it again.
    Profile().Hide();
    Bar().OpenPlayerProfile();
    EXPECT_TRUE(Profile().Visible());
    // Hiding left the bar on the profile, so this tap is reported as coming from there.
    EXPECT_EQ(ProfileTapsFrom(), (QStringList{"Rewards", "PlayerProfile"}));

    Bar().OpenGallery();
    EXPECT_FALSE(Profile().Visible());
    EXPECT_TRUE(game.FindUI<GalleryPopup>()->Visible());
    Bar().OpenPlayerProfile();
    // Unlike hiding, closing takes the bar to Home and sends the back event, which is why exactly
    // one is expected below.
    Profile().Close();
    EXPECT_FALSE(Profile().Visible());
    EXPECT_EQ(Bar().CurrentHomeMenu(), "Home");
    game.clock.Advance(3);
    const auto backs = game.Network().DeliveredEvents("profile_back_pressed");
    ASSERT_EQ(backs.size(), 1);
    EXPECT_EQ(backs[0]["balance_diamonds"], "50");
}

TEST_F(NavigationBarTest, EveryTabTakesTheHomePagesBackToTheDiscoverPage) {
    Launch();
    MainMenuUI& home = *game.FindUI<MainMenuUI>();
    for (const auto open :
         {&HomeUI::OpenRewardMenu, &HomeUI::OpenGallery, &HomeUI::OpenPlayerProfile, &HomeUI::OpenHome}) {
        home.SelectPage(1);
        game.clock.Advance(1);
        // Without this the check after the tab could pass on a swiper that never left page 0.
        ASSERT_EQ(home.PagesSwiper()->Position(), 1);
        (Bar().*open)();
        game.clock.Advance(1);
        EXPECT_EQ(home.PagesSwiper()->Position(), 0) << Bar().CurrentHomeMenu().toStdString();
    }
}
