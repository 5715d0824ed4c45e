// What the clients do on a network that is slow, broken or strange.

#include <QTcpServer>
#include <nlohmann/json.hpp>

#include "cloud/Clients.h"
#include "cloud/NetworkTransport.h"
#include "support/Testing.h"
#include "support/cloud/FakeTransport.h"

// Runs the real clients on a transport that records each request and answers when the test says
// so, so a test can choose the moment and the order of the answers. The clients are declared last
// because they use the network and the data folder, and so have to be destroyed before them.
class Clients : public testing::Test {
protected:
    Clients() { Restart(); }

    // Stands for a new start of the program: emplace destroys the old clients first and builds new
    // ones on the same folder and network. What was stored remains, and so does the list of sent
    // requests.
    void Restart() {
        cloud::Settings settings;
        settings.PointAllAt(QUrl("http://backend"));
        clients.emplace(network, settings, data);
        clients->amplitude.SetServerUrl(settings.addresses.amplitude);
        clients->amplitude.Init("key");
    }

    // The ticket is the player's own name, so the x-authorization header of a later request tells
    // whose it is.
    void LogInAs(const QByteArray& player) {
        clients->playFab.LoginWithCustomID("phone");
        AnswerLogin(player, player);
    }

    void AnswerLogin(const QByteArray& player, const QByteArray& ticket) {
        network.Answer("Login", 200,
                       R"({"data": {"PlayFabId": ")" + player + R"(", "SessionTicket": ")" + ticket + "\"}}");
    }

    // Needs at least one request to have been sent.
    Json LastBody() const { return ParseJson(network.Sent().last().body); }

    Clock clock{Clock::Stepped};
    ScratchFolder scratch;
    DataFolder data{scratch.Path()};
    FakeTransport network;
    std::optional<cloud::Clients> clients;
};

TEST_F(Clients, OnlyTheNewestWaitingUploadFollowsAndItStaysWithItsPlayer) {
    LogInAs("ADA");
    // The first upload goes out at once. The second waits for it and is replaced by the third, so
    // a single request is open.
    const auto first = clients->playFab.UpdateUserData("GlobalSave", "1");
    const auto overtaken = clients->playFab.UpdateUserData("GlobalSave", "2");
    clients->playFab.UpdateUserData("GlobalSave", "3");
    EXPECT_EQ(network.Unanswered(), 1);
    LogInAs("BO");

    // Status 0 stands for no answer at all. The first upload fails, and the waiting one goes out
    // with the ticket of the player who made it, although another has logged in since.
    network.Answer("UpdateUserData", 0);
    EXPECT_FALSE(first.Result());
    EXPECT_EQ(LastBody()["Data"]["GlobalSave"], "3");
    EXPECT_EQ(network.Sent().last().headers["x-authorization"], "ADA");

    network.Answer("UpdateUserData", 200, R"({"data": {"DataVersion": 7}})");
    // The value 2 was never sent, but its call ends with the answer to the newer upload that took
    // its place.
    EXPECT_EQ(overtaken.Result().Value(), 7);
    EXPECT_FALSE(clients->playFab.IsUploading());
}

TEST_F(Clients, AnExpiredTicketIsRenewedOnceForAllItsCallsWhichGoAgainForTheSamePlayerOnly) {
    const QByteArray expired = R"({"code": 401, "status": "Unauthorized", "error": "InvalidSessionTicket",
        "errorCode": 1100, "errorMessage": "The session ticket is not valid."})";
    // The client is a parameter because a coroutine keeps its parameters but not the captures of
    // its lambda.
    const auto logInAgain = [](cloud::PlayFabClient& client) -> Task<bool> {
        co_return bool(co_await client.LoginWithCustomID("phone"));
    };
    int renewals = 0;
    clients->playFab.SetRenewal([&] {
        ++renewals;
        return logInAgain(clients->playFab);
    });
    LogInAs("ADA");
    const auto read = clients->playFab.GetUserData();
    const auto upload = clients->playFab.UpdateUserData("GlobalSave", "1");
    network.Answer("GetUserData", 401, expired);
    // The first refusal has already begun a renewal, and this one has to join it. A single login
    // answer then sends both calls again, hence two open requests.
    network.Answer("UpdateUserData", 401, expired);
    AnswerLogin("ADA", "RENEWED");
    EXPECT_EQ(renewals, 1);
    ASSERT_EQ(network.Unanswered(), 2);
    EXPECT_EQ(network.Sent().last().headers["x-authorization"], "RENEWED");
    network.Answer("GetUserData", 200, R"({"data": {"Data": {}}})");
    network.Answer("UpdateUserData", 200, R"({"data": {"DataVersion": 2}})");
    EXPECT_TRUE(read.Result());
    EXPECT_EQ(upload.Result().Value(), 2);

    // A failed renewal, and one that leads to another player, leave the call failed, and it goes out no more.
    for (const QByteArray& renewedAs : {QByteArray(), QByteArray("BO")}) {
        const auto again = clients->playFab.GetUserData();
        network.Answer("GetUserData", 401, expired);
        clock.Advance(1);  // a login repeated after a refusal waits that long
        // An empty name stands for a login that is refused.
        renewedAs.isEmpty() ? network.Answer("Login", 400) : AnswerLogin(renewedAs, renewedAs);
        // The caller gets the error of its own call and not that of the failed login.
        EXPECT_EQ(Await(again).GetError().code, cloud::playfab::kInvalidSessionTicket);
        EXPECT_EQ(network.Unanswered(), 0);
    }
    // One renewal for the two calls above and one for each round of the loop.
    EXPECT_EQ(renewals, 3);
}

// A function named with the player's ticket meets it expired as UNAUTHENTICATED, and goes again once with the new one.
TEST_F(Clients, AFunctionThatMeetsAnExpiredTicketGoesAgainWithTheRenewedOneForTheSamePlayerOnly) {
    const QByteArray expired =
        R"({"error": {"status": "UNAUTHENTICATED", "message": "The session ticket is not valid."}})";
    clients->playFab.SetRenewal(
        [this]() -> Task<bool> { co_return bool(co_await clients->playFab.LoginWithCustomID("phone")); });
    LogInAs("ADA");
    // Here the ticket travels in the body and not in a header, so the repeated call needs its data
    // changed.
    const auto call = clients->functions.Call("getLeaderboardStateV3", {{"playerId", "ADA"}, {"sessionTicket", "ADA"}});
    network.Answer("getLeaderboardStateV3", 401, expired);
    AnswerLogin("ADA", "RENEWED");
    EXPECT_EQ(LastBody()["data"]["sessionTicket"], "RENEWED");
    network.Answer("getLeaderboardStateV3", 200, R"({"result": {"rank": 3}})");
    EXPECT_EQ(Await(call).Value()["rank"], 3);

    // Another player's ticket, one the login did not give, a call without one, and a renewal that leads to another
    // player stay refused.
    const auto other = clients->functions.Call("f", {{"playerId", "BO"}, {"sessionTicket", "BO"}});
    network.Answer("f", 401, expired);
    EXPECT_FALSE(Await(other));
    const auto madeUp = clients->functions.Call("f", {{"playerId", "ADA"}, {"sessionTicket", "forged"}});
    network.Answer("f", 401, expired);
    EXPECT_FALSE(Await(madeUp));
    const auto anonymous = clients->functions.Call("f", {{"novelId", 1}});
    network.Answer("f", 401, expired);
    EXPECT_FALSE(Await(anonymous));
    // This call holds the current ticket and names its player as userId, so a renewal does begin.
    // It leads to another player, and the call keeps its first error.
    const auto renewedAsAnother = clients->functions.Call("f", {{"userId", "ADA"}, {"sessionTicket", "RENEWED"}});
    network.Answer("f", 401, expired);
    clock.Advance(1);
    AnswerLogin("BO", "BO");
    EXPECT_EQ(Await(renewedAsAnother).GetError().name, "UNAUTHENTICATED");
    EXPECT_EQ(network.Unanswered(), 0);
}

TEST_F(Clients, ALoginRepeatedWithoutPauseGoesOutOnceASecondWhateverGoesWrong) {
    // Tries again at once after each failure, so any pause between the requests has to come from
    // the client.
    const auto logInForEver = [](cloud::PlayFabClient& client) -> Task<> {
        while (!co_await client.LoginWithCustomID("phone")) {
        }
    };
    // With the game's time stopped, the pause has to be counted in unscaled time, or no second
    // login would go out.
    clock.SetTimeScale(0);
    // No answer, a failing server, a refusal, and a success whose body is no login all have to
    // count as failures.
    for (const int status : {0, 503, 400, 200}) {
        Restart();
        const qsizetype before = network.Sent().size();
        network.AlwaysAnswer("Login", status, "<html>");
        logInForEver(clients->playFab);
        // Requests go out at 0, 1 and 2 seconds, which makes three.
        clock.Advance(2.5);
        EXPECT_EQ(network.Sent().size() - before, 3) << status;
    }
}

TEST_F(Clients, AStrangeAnswerIsAnErrorAndNeverAnEmptySave) {
    LogInAs("ADA");
    // The status is 200 each time, so only the shape gives the answer away. Read as an empty save,
    // it would look like a player who has none.
    for (const char* body : {"", "<html>", "[]", R"({"data": 1})", R"({"data": {"Data": []}})"}) {
        network.AlwaysAnswer("GetUserData", 200, body);
        EXPECT_FALSE(Await(clients->playFab.GetUserData())) << body;
    }
}

TEST_F(Clients, WrappedIntegersOfAFunctionArriveAsNumbers) {
    network.AlwaysAnswer("f", 200, R"({"result": [{"n":
        {"@type": "type.googleapis.com/google.protobuf.Int64Value", "value": "9007199254740993"}}]})");
    EXPECT_EQ(Await(clients->functions.Call("f", Json::object()))->dump(), R"([{"n":9007199254740993}])");
}

TEST_F(Clients, AListenerReadsEventsSplitAnywhereAndMayStopFromItsOwnCall) {
    std::vector<Json> values;
    std::unique_ptr<QObject> listener = clients->database.Listen("node", [&](const Json& value) {
        values.push_back(value);
        // Destroys the listener while its own callback is running. The value 3 comes in the same
        // piece of data and must not be delivered any more.
        if (value == 2) listener.reset();
    });
    const auto put = [](char value) {
        return R"(event: put)"_qba + "\r\n" + R"(data: {"path":"/","data":)" + value + "}\r\n\r\n";
    };
    // One byte at a time, so lines and line ends are cut at each possible place. The keep-alive
    // ends its lines with \n and the put with \r\n, and both have to be understood.
    for (const char byte : QByteArray("event: keep-alive\ndata: null\n\n" + put('1')))
        emit network.LastStream()->OnReceived(QByteArray(1, byte));
    emit network.LastStream()->OnReceived(put('2') + put('3'));
    EXPECT_EQ(Json(values).dump(), "[1,2]");
    // Ending the listener also ends its stream.
    EXPECT_EQ(network.LastStream(), nullptr);
}

TEST_F(Clients, TheNewestAnalyticsEventsOutliveAnOutageAndARestart) {
    network.AlwaysAnswer("httpapi", 429);
    // Five more than the queue holds. The oldest, 0 to 4, are dropped, so with a capacity of 1000
    // the events 5 to 1004 remain.
    for (int number = 0; number < cloud::EventQueue::kCapacity + 5; ++number) {
        clients->amplitude.LogEvent(QString::number(number), nullptr);
    }
    clock.Advance(60);
    // Fewer than ten requests in a minute shows that the client slows down while it is refused.
    EXPECT_LT(network.Sent().size(), 10);

    Restart();
    const qsizetype before = network.Sent().size();
    network.AlwaysAnswer("httpapi", 200);
    clock.Advance(1);
    EXPECT_EQ(ParseJson(network.Sent().at(before).body)["events"][0]["event_type"], "5");
    EXPECT_EQ(LastBody()["events"].back()["event_type"], "1004");
    // The queue is read from the folder again, so being empty shows that delivered events were
    // removed from there too.
    Restart();
    EXPECT_EQ(clients->amplitude.Queue().Size(), 0);
}

TEST_F(Clients, AnAnalyticsSessionOutlastsAShortAbsenceAndItsBoundsAreMarkedWhileTracked) {
    network.AlwaysAnswer("httpapi", 200);
    cloud::AmplitudeClient& amplitude = clients->amplitude;
    amplitude.SetDeviceId("phone");
    const auto now = [] { return Clock::Current().WallTime().toMSecsSinceEpoch(); };
    const auto away = [&](double seconds) {
        amplitude.Background();
        clock.Advance(seconds);
        amplitude.Foreground();
    };

    // Logged before the game first came to the front, so it belongs to no session and carries -1.
    amplitude.LogEvent("before", nullptr);
    amplitude.Foreground();
    const qint64 first = now();
    amplitude.LogEvent("in_front", nullptr);
    clock.Advance(10);
    const qint64 left = now();
    // A second short of the gap, so the session goes on. The next absence lasts exactly the gap,
    // which is enough to end it.
    away(cloud::AmplitudeClient::kSessionGapMs / 1000 - 1);
    amplitude.LogEvent("back_soon", nullptr);
    away(cloud::AmplitudeClient::kSessionGapMs / 1000);
    const qint64 second = now();
    amplitude.LogEvent("back_later", nullptr);
    // Without tracking, the long absence still brings a new session ID, but no events that mark
    // its bounds.
    amplitude.SetTrackSessionsEnabled(false);
    away(3600);
    const qint64 third = now();
    amplitude.LogEvent("untracked", nullptr);
    // Gives the queue time to send what is waiting.
    clock.Advance(2);

    QStringList seen;
    for (const cloud::Request& request : network.Sent()) {
        const Json batch = ParseJson(request.body);
        for (const Json& event : batch["events"]) {
            seen << Format("{0} {1} {2}", QString::fromStdString(event["event_type"].get<std::string>()),
                           event["session_id"].get<qint64>(), event["time"].get<qint64>());
        }
    }
    // A session ends when the player left and not when the return was noticed. The second absence
    // began right after the short one, at left plus the gap less 1000 ms, so session_end carries
    // the same time as back_soon.
    const qint64 soon = left + cloud::AmplitudeClient::kSessionGapMs - 1000;
    EXPECT_EQ(seen, QStringList({Format("before -1 {0}", first), Format("session_start {0} {0}", first),
                                 Format("in_front {0} {0}", first), Format("back_soon {0} {1}", first, soon),
                                 Format("session_end {0} {1}", first, soon), Format("session_start {0} {0}", second),
                                 Format("back_later {0} {0}", second), Format("untracked {0} {0}", third)}));
}

TEST_F(Clients, ASilentOrDeadServerEndsInAFailureThatDoesNotQuoteTheAddress) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The address is fixed while the server listens, so both rounds ask at the same port.
    const cloud::Request request{.method = "GET", .url = Format("http://127.0.0.1:{0}/?key=hush", silent.serverPort())};
    cloud::NetworkTransport real(std::chrono::milliseconds(50));
    // In the first round the connection stands but no answer comes, and the limit of 50 ms ends
    // it. The server is then closed, so the second round finds no one at the port.
    for (int round = 0; round < 2; ++round) {
        const cloud::Response response = Await(real.Send(request));
        EXPECT_EQ(response.status, 0);
        // The reason must be given, but without the key from the query, since messages like this
        // end up in logs.
        EXPECT_FALSE(response.failure.isEmpty() || response.failure.contains("hush"));
        silent.close();
    }
}
