#include "../../../services/ServicesTest.h"
#include "screens/leagues/look/LeaderboardInfoLeagueView.h"
#include "screens/leagues/look/LeaderboardInfoXpRuleView.h"
#include "screens/leagues/look/LeaderboardsInfoPopup.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/leagues/LeaderboardLeagueVisualsConfiguration.h"
#include "services/leagues/LeaderboardsConfiguration.h"

using testing::ElementsAre;

namespace {

// A ladder of two leagues and a third that has no look, three rules, and looks of which one is stored under another
// case and one belongs to no league.
constexpr auto kLeagues = R"({
    "Leagues": [{"Id": "moonstone", "DisplayName": "Moonstone", "RankOneDiamonds": 80, "RankTwoToSevenDiamonds": 50},
                {"Id": "eclipse", "DisplayName": "Eclipse", "RankOneDiamonds": 140, "RankTwoToSevenDiamonds": 110},
                {"Id": "comet", "DisplayName": "Comet", "RankOneDiamonds": 1, "RankTwoToSevenDiamonds": 1}],
    "XpRules": [{"EventType": "EpisodeReplayed", "Xp": 25, "WeeklyLimit": 10},
                {"EventType": "ArtUnlocked", "Xp": 20, "WeeklyLimit": 0},
                {"EventType": "ReferralCompleted", "Xp": 200, "WeeklyLimit": 3}]})";
constexpr auto kLooks = R"({"leagues": [
    {"id": "moonstone", "largeIcon": "League/moonstone", "localizationKey": "Leaderboards/moonstone",
     "titleColor": "DCE3EEFF", "outlineColor": "8E9AB0FF"},
    {"id": "Eclipse", "largeIcon": "League/eclipse", "localizationKey": "Leaderboards/eclipse",
     "titleColor": "FFD3A1FF", "outlineColor": "F2A65AFF",
     "blockGradient": {"mode": 0, "colorKeys": [{"time": 0, "color": {"r": 1, "g": 0, "b": 0, "a": 1}},
                                                {"time": 1, "color": {"r": 0, "g": 0, "b": 1, "a": 1}}],
                       "alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0.5}]}},
    {"id": "nowhere", "largeIcon": "League/eternal", "localizationKey": "Leaderboards/eternal"}]})";

class LeaguesInfoTest : public ServicesTest {
protected:
    void SetUp() override {
        content.Write("Configs/LeaderboardsConfiguration.json", kLeagues);
        content.Write("Configs/LeaderboardLeagueVisualsConfiguration.json", kLooks);
        Launch();
    }

    LeaderboardsInfoPopup& Popup() { return *game.FindUI<LeaderboardsInfoPopup>(); }

    // Each row as "id shown current title | first place | next places".
    QStringList LeagueRows() {
        QStringList rows;
        for (const LeaderboardInfoLeagueView* row : Popup().LeagueRows()) {
            rows << QString("%1 %2 %3 %4 | %5 | %6")
                        .arg(row->LeagueId(), row->IsShown() ? "shown" : "hidden",
                             row->property("current").toBool() ? "current" : "other", Text(row, "titleText"),
                             Text(row, "rankOneRewardText"), Text(row, "topRewardText"));
        }
        return rows;
    }

    // The rows shown, each as "experience | weekly limit".
    QStringList RuleRows() {
        QStringList rows;
        for (const LeaderboardInfoXpRuleView* row : Popup().XpRuleRows()) {
            if (row->IsShown()) rows << Text(row, "experienceText") + " | " + Text(row, "weeklyLimitText");
        }
        return rows;
    }

    static QString Text(const QObject* row, const char* name) { return row->property(name).toString(); }

    QStringList Sent(const QString& event) {
        game.clock.Advance(3);
        QStringList leagues;
        for (const auto& sent : game.Network().DeliveredEvents(event)) leagues << sent["league_id"];
        return leagues;
    }
};

}  // namespace

TEST_F(LeaguesInfoTest, TheRulesShowTheConfiguredLeaguesFromTheTopAndTheConfiguredRulesAndMarkThePlayersLeague) {
    StartAnalytics();
    Popup().Show("ECLIPSE");
    EXPECT_TRUE(Popup().Visible());
    // A look without a configured league has no row, and one stored under another case serves its league.
    EXPECT_THAT(LeagueRows(),
                ElementsAre("nowhere hidden other  |  | ", "Eclipse shown current Eclipse | 1st place: +140 | +110",
                            "moonstone shown other Moonstone | 1st place: +80 | +50"));
    // Only the first replay of an episode has a limit of its own; a limit of 0 is none.
    EXPECT_THAT(RuleRows(), ElementsAre("+25 XP | The first replay of each episode, up to 10 a week", "+20 XP | ",
                                        "+200 XP | Up to 3 a week"));

    game.Device().terms.SetLanguage("de");
    EXPECT_THAT(LeagueRows()[1], "Eclipse shown current Finsternis | 1. Platz: +140 | +110");
    EXPECT_THAT(RuleRows().last(), "+200 XP | Bis zu 3 pro Woche");

    // Closing reports the league it was shown with, and showing it again keeps that league.
    Popup().Close();
    Popup().Close();
    Popup().Show();
    EXPECT_EQ(LeagueRows()[1].section(' ', 2, 2), "current");
    Popup().Close();
    Popup().Show("");
    EXPECT_EQ(LeagueRows()[1].section(' ', 2, 2), "other");
    EXPECT_THAT(Sent("leaderboard_info_shown"), ElementsAre("ECLIPSE", "ECLIPSE", ""));
    EXPECT_THAT(Sent("leaderboard_info_closed"), ElementsAre("ECLIPSE", "ECLIPSE"));
}

TEST_F(LeaguesInfoTest, ALeagueWithoutALookReadsItsNameInWhiteOnAPlainRowAndAReusedRowDropsTheLookBefore) {
    const auto& configuration = game.Get<LeaderboardsConfiguration>();
    const auto& looks = game.Get<LeaderboardLeagueVisualsConfiguration>();
    LeaderboardInfoLeagueView row;

    const LeaderboardLeagueConfig& eclipse = configuration.Leagues[1];
    row.InitializeVisuals(&eclipse, looks.Get(eclipse.Id), true, " · #4");
    EXPECT_EQ(Text(&row, "titleText"), "Eclipse · #4");
    EXPECT_EQ(row.property("titleColor").value<QColor>(), QColor("#FFD3A1"));
    EXPECT_EQ(Text(&row, "icon"), "League/eclipse");
    EXPECT_EQ(row.property("gradientStart").value<QColor>(), QColor(255, 0, 0));
    // The end's alpha key fades it.
    const auto end = row.property("gradientEnd").value<QColor>();
    EXPECT_EQ(end.rgb(), QColor(Qt::blue).rgb());
    EXPECT_NEAR(end.alphaF(), 0.5, 1e-3);
    EXPECT_TRUE(row.property("current").toBool());
    // The look alone leaves the rewards out.
    EXPECT_EQ(Text(&row, "rankOneRewardText"), "");

    const LeaderboardLeagueConfig& comet = configuration.Leagues[2];
    row.InitializeVisuals(&comet, looks.Get(comet.Id), false);
    EXPECT_EQ(Text(&row, "titleText"), "Comet League");
    EXPECT_EQ(row.property("titleColor").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(Text(&row, "icon"), "");
    for (const char* colour : {"gradientStart", "gradientEnd", "outlineColor"})
        EXPECT_EQ(row.property(colour).value<QColor>().alpha(), 0) << colour;
    EXPECT_FALSE(row.property("current").toBool());

    // A look without a gradient leaves the row's surface plain, and no league changes nothing.
    const LeaderboardLeagueConfig& moonstone = configuration.Leagues[0];
    row.Initialize(&moonstone, looks.Get(moonstone.Id), false);
    EXPECT_EQ(row.property("gradientStart").value<QColor>().alpha(), 0);
    EXPECT_EQ(row.property("outlineColor").value<QColor>(), QColor("#8E9AB0"));
    row.Initialize(nullptr, looks.Get(eclipse.Id), true);
    EXPECT_EQ(Text(&row, "titleText"), "Moonstone");
    EXPECT_EQ(Text(&row, "topRewardText"), "+50");
}
