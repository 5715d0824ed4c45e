/*
 * Publishes a list of A/B tests as remote configuration, starts whole games on it and checks which
 * variant wins and what that does to the UIs, variables and analytics. Publish writes the
 * backend's file into the content folder, so it has to come before the launch that is to read it.
 * Where a test must change the engine or its data first, it splits the launch into Recreate and
 * Initialize. The last test leaves the remote file alone and looks at the tests that the game
 * itself brings.
 */
#include <nlohmann/json.hpp>

#include "novel/state/VariableManager.h"
#include "novel/uis/UIManager.h"
#include "services/ServicesTest.h"
#include "services/abtests/AbTestsService.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsStartup.h"
#include "services/player/ICustomSaves.h"

namespace {

class AbTests : public ServicesTest {
protected:
    // The remote configuration gives both the list of tests and the variant under the key "look".
    void Publish(const std::string& configuration, const std::string& variant = {}) {
        // Both keys are written on each call, so a call without a variant also puts an empty
        // "look" in place of an earlier one.
        const Json values = {{"AbTestsConfiguration", configuration}, {"look", variant}};
        content.Write("backend/remote-config.json", QByteArray::fromStdString(values.dump()));
    }
};

TEST_F(AbTests, TheRemoteValuePicksTheVariantAndTheOtherOnesUIsGo) {
    const std::string configuration = R"({"abTests": [
        {"remoteConfigId": "look", "globalVariableId": "G_Look", "defaultValue": "v1", "isActive": true,
         "isUIAbTest": true, "storyId": 2, "episodeId": 1,
         "UIVariantA": ["DataPriorityUI"], "UIVariantB": ["Unknown", "NoInternetConnectionPopup"]},
        {"remoteConfigId": "look", "globalVariableId": "G_Ended", "defaultValue": "old"}]})";
    // The empty variant counts as the first: no "_v2" suffix, DataPriorityUI stays and
    // NoInternetConnectionPopup goes. G_Ended shares the remote id but has no isActive, so it
    // keeps "old" even when "look" says "v2".
    for (const std::string variant : {"v1", "v2", ""}) {
        SCOPED_TRACE(variant);
        Publish(configuration, variant);
        Launch();
        const auto& tests = game.Get<AbTestsService>();
        const bool second = variant == "v2";
        EXPECT_EQ(tests.GetAbTestValue("look").toStdString(), variant);
        EXPECT_EQ(tests.GetAbTestValue("G_Ended"), "old");
        EXPECT_EQ(tests.CheckForNovelAbTest(2, 1).endsWith("_v2"), second);
        EXPECT_EQ(tests.CheckForNovelAbTest(2, 99) + tests.CheckForNovelAbTest(99, 1), "");
        EXPECT_EQ(game.Get<novel::UIManager>().GetUI("DataPriorityUI") == nullptr, second);
        EXPECT_EQ(game.Get<novel::UIManager>().GetUI("NoInternetConnectionPopup") == nullptr, !second);
    }
}

TEST_F(AbTests, OnlyAReadableRemoteConfigurationReplacesTheBuiltInOneAndThenWhole) {
    // "{}" is readable and lists no tests, so it replaces the built-in list with an empty one and
    // G_BuiltIn is gone.
    const std::pair<std::string, bool> cases[] = {{"", true}, {"[]", true}, {"{broken", true}, {"{}", false}};
    for (const auto& [remote, builtInStays] : cases) {
        Publish(remote);
        game.Recreate();
        // The built-in list must be set between Recreate and Initialize, before the engine applies
        // the remote one.
        novel::Engine& engine = game.TheGame().Engine();
        engine.Configuration<AbTestsConfiguration>().abTests = {
            {.globalVariableId = "G_BuiltIn", .defaultValue = "v1"}};
        Initialize();
        EXPECT_EQ(engine.Get<AbTestsService>().GetAbTestValue("G_BuiltIn") == "v1", builtInStays) << remote;
    }
}

// Only a debug build keeps a variant that a tester protected in the cheat menu.
TEST_F(AbTests, AReleaseBuildOverwritesAProtectedTest) {
    Publish(R"({"abTests": [{"remoteConfigId": "look", "globalVariableId": "G_Look", "isActive": true}]})", "v1");
    Launch();
    auto& variables = game.Get<novel::VariableManager>();
    variables.SetVariableValue("G_Look", "v2");
    variables.SetVariableValue("G_Look_DoNotOverWrite", "True");
    // The next Launch reads the same data folder, so the tester's value and its protection must be
    // saved first.
    Await(game.Get<ICustomSaves>().SaveGlobalAsync(false));
    Launch();
    EXPECT_EQ(game.Get<AbTestsService>().GetAbTestValue("look"), "v1");
}

TEST_F(AbTests, TheGamesOwnTestsReachBothVariantsAndTheSecondGivesFreeKeysIn) {
    QSet<QString> seen;
    // Two tests with two variants make four "key=variant" entries. The loop ends once all four
    // have turned up, or after 40 installations.
    for (int installation = 0; installation < 40 && seen.size() < 4; ++installation) {
        // The remote configuration knows an installation by what its preferences hold.
        game.Device().preferences.DeleteAll();
        game.Device().preferences.Save();
        Launch();
        StartAnalytics();
        AnalyticsManager::Instance().SendEvent("looked");
        game.clock.Advance(2);

        const auto& tests = game.Get<AbTestsService>();
        for (const QString key : {"free_keys_in", "final_screen_abtest"}) {
            const QString variant = tests.GetAbTestValue(key);
            ASSERT_TRUE(variant == "v1" || variant == "v2") << key.toStdString() << ": " << variant.toStdString();
            seen << key + '=' + variant;
        }
        const auto properties = game.Network().DeliveredEvents("looked", "user_properties").last();
        EXPECT_EQ(properties["Free Keys In"] == "true", tests.GetAbTestValue("free_keys_in") == "v2");
    }
    EXPECT_EQ(seen.size(), 4) << seen.values().join(' ').toStdString();
}

}  // namespace
