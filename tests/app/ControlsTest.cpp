#include "drive/Commands.h"
#include "support/Testing.h"

// Shown by ControlsView.qml, at the height `top`; it takes what the player picks, as an owner of the controls does.
class Controls : public novel::ManagedUI {
    Q_OBJECT
    Q_PROPERTY(bool on MEMBER on NOTIFY changed)
    Q_PROPERTY(int league MEMBER league NOTIFY changed)
    Q_PROPERTY(int top MEMBER top CONSTANT)
public:
    using ManagedUI::ManagedUI;

    Q_INVOKABLE void Toggled(bool checked) {
        toggles.push_back(checked);
        Set(checked, league);
    }
    Q_INVOKABLE void Activated(int index) {
        picks.push_back(index);
        Set(on, index);
    }
    void Set(bool newOn, int newLeague) {
        on = newOn;
        league = newLeague;
        emit changed();
    }

    bool on = false;
    int league = 1;
    int top = 120;
    std::vector<bool> toggles;
    std::vector<int> picks;

signals:
    void changed();
};

namespace {

class ControlsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ui::GameWindow::PrepareProcess(); }

    Controls& Show(int top = 120) {
        play.Stepped().TheGame().Engine().InitializeAsync();
        Controls& controls = play.Stepped().Get<novel::UIManager>().AddUI(std::make_unique<Controls>());
        controls.top = top;
        controls.Show();
        return controls;
    }

    void Play(const QString& lines) { drive::ExecuteAll(play, lines); }

    drive::Playthrough play{{}, {432, 936}};
};

// A value set by the owner moves the switch without a signal, and the switch keeps following it after a press.
TEST_F(ControlsTest, ASwitchTellsOnlyOfPressesAndKeepsFollowingItsOwner) {
    Controls& controls = Show();
    Play("tap protect");
    EXPECT_THAT(controls.toggles, testing::ElementsAre(true));
    controls.Set(false, controls.league);
    Play("advance 1; tap protect");
    EXPECT_THAT(controls.toggles, testing::ElementsAre(true, true)) << "the switch followed the owner back to off";
}

TEST_F(ControlsTest, ADropdownTellsOnlyOfPicksAndATapBesideItOrTheBackKeyClosesItWithout) {
    Controls& controls = Show();
    Play(R"(wait "Silver"; tap league; tap leagueOption[3]; gone leagueOption; wait "Gold")");
    EXPECT_THAT(controls.picks, testing::ElementsAre(2));

    controls.Set(controls.on, 0);
    Play(
        R"(wait "Bronze"; tap league; tap leagueOutside; gone leagueOption; tap league; key Escape; gone leagueOption)");
    EXPECT_THAT(controls.picks, testing::ElementsAre(2));
    EXPECT_TRUE(controls.Visible()) << "the back key went to the list alone";

    Play("tap league; tap leagueOption[4]");
    EXPECT_THAT(controls.picks, testing::ElementsAre(2, 3));
}

// Near the foot of the screen the list opens upwards, whole, and over every layer of the window.
TEST_F(ControlsTest, ADropdownNearTheFootOpensAboveItsField) {
    Show(840);
    Play("tap league; advance 1");
    const QList<drive::Seen> screen = play.Look();
    const auto field = drive::Find(screen, drive::Word{"league"});
    ASSERT_TRUE(field);
    int options = 0;
    for (const drive::Seen& seen : screen) {
        if (seen.name != "leagueOption") continue;
        ++options;
        EXPECT_LE(seen.area.bottom(), field->area.top());
        EXPECT_GE(seen.area.top(), 0);
    }
    EXPECT_EQ(options, 4);
}

}  // namespace

#include "ControlsTest.moc"
