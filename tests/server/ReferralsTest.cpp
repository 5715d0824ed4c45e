// The referral programme's scripts, as several players' games call them.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Clients.h"
#include "support/cloud/TestBackend.h"

namespace {

const QByteArray kMilestones = R"({"ConfigRewards": [
    {"ReferralsCount": 2, "RewardAmount": 30}, {"ReferralsCount": 1, "RewardAmount": 10}]})";

// The script's FunctionResult, or its error's name when it failed.
Json Script(RawClient& client, const std::string& name, const Json& parameter = Json::object()) {
    const Json answer = client.Client("ExecuteCloudScript", {{"FunctionName", name}, {"FunctionParameter", parameter}});
    if (answer.contains("Error")) return answer["Error"]["Error"];
    return answer.value("FunctionResult", Json());
}

bool Refused(const Json& result) {
    return result.is_object() && result.contains("errorDetails");
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

struct Backend {
    Backend() {
        backend.ReplaceContent("Configs/ReferralConfiguration.json", kMilestones);
        backend.Restart();
    }
    TestBackend backend;
    RawClient client{backend.Url()};
};

}  // namespace

TEST(Referrals, OnlyAnotherPlayersCodeCountsAndOnlyOnceForEachPlayer) {
    Backend world;
    RawClient& client = world.client;
    // An id of digits alone reads the same lowered, so the owner is one whose id holds a capital.
    std::string ownerDevice;
    std::string owner;
    for (int attempt = 0; owner.empty() || Lowered(owner) == owner; ++attempt) {
        ownerDevice = "owner" + std::to_string(attempt);
        owner = client.LogIn(ownerDevice);
    }
    const std::string other = client.LogIn("other");
    client.LogIn("newcomer");
    const struct {
        std::string code;
        bool accepted;
    } cases[] = {
        {"", false},                  // matches nothing, though a player without id would
        {"0123456789ABCDEF", false},  // no such player
        {Lowered(owner), false},      // codes are capitals and digits
        {owner, true},
        {owner, false},  // a player redeems once
        {other, false},
    };
    for (const auto& [code, accepted] : cases)
        EXPECT_EQ(!Refused(Script(client, "RedeemReferral", {{"referralCode", code}})), accepted) << code;

    const std::string self = client.LogIn("self");
    EXPECT_TRUE(Refused(Script(client, "RedeemReferral", {{"referralCode", self}})));
    EXPECT_TRUE(Refused(Script(client, "RedeemReferral", Json::object())));

    client.LogIn(ownerDevice);
    const Json data = Script(client, "GetReferralData");
    EXPECT_EQ(data["ReferralsCount"], 1);
    EXPECT_EQ(data["ReferralBonus"], 10);
    const Json inOrder = Json::parse(R"([{"ReferralsCount": 1, "RewardAmount": 10},
                                          {"ReferralsCount": 2, "RewardAmount": 30}])");
    EXPECT_EQ(data["ConfigRewards"], inOrder);
    client.LogIn("other");
    EXPECT_EQ(Script(client, "GetReferralData")["ReferralsCount"], 0);
}

TEST(Referrals, ADeleteRemovesOnlyTheBonusLastReported) {
    Backend world;
    RawClient& client = world.client;
    const std::string owner = client.LogIn("owner");
    client.LogIn("first");
    Script(client, "RedeemReferral", {{"referralCode", owner}});

    client.LogIn("owner");
    EXPECT_EQ(Script(client, "GetReferralData")["ReferralBonus"], 10);
    client.LogIn("second");  // reaches the second milestone before the owner's game confirms the first
    Script(client, "RedeemReferral", {{"referralCode", owner}});

    client.LogIn("owner");
    EXPECT_EQ(Script(client, "RewardIssuedSuccessfully")["deleted"], 10);
    EXPECT_EQ(Script(client, "RewardIssuedSuccessfully")["deleted"], 0);  // a repeated delete takes nothing more
    const Json data = Script(client, "GetReferralData");
    EXPECT_EQ(data["ReferralsCount"], 2);
    EXPECT_EQ(data["ReferralBonus"], 30);
    EXPECT_EQ(Script(client, "RewardIssuedSuccessfully")["deleted"], 30);
    EXPECT_EQ(Script(client, "GetReferralData")["ReferralBonus"], 0);
}
