// The backend as a careless or hostile client meets it.

#include <sys/resource.h>
#include <QCoreApplication>
#include <QProcess>
#include <csignal>

#include "Clients.h"
#include "support/cloud/TestBackend.h"

namespace {

// Several tests write to this one counter; a write needs a player's ticket in the auth parameter,
// a read does not.
const std::string kCounter = "/db/LIKES_STORY/storyId_99/like.json";

// Port 0 lets the system pick a free one, so the address is taken from the last word of the first
// line the program prints. A program that ends without printing gives an empty URL, which callers
// can take as a refusal to start.
QUrl StartProgram(QProcess& process, const QString& database, const QStringList& more = {}) {
    process.start(QCoreApplication::applicationDirPath() + "/vantorel-server",
                  QStringList{"--port", "0", "--db", database} + more);
    process.waitForReadyRead();
    return QUrl(QString(process.readLine()).trimmed().section(' ', -1));
}

// While it lives, every write that would grow a file fails in the kernel, as on a full disk; only this process meets
// it.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);  // which would end the process at the first refused write
        getrlimit(RLIMIT_FSIZE, &_before);
        rlimit none = _before;
        // Only the soft limit drops to zero. The hard limit stays, so that the destructor can
        // raise the soft one again without special rights.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit _before{};
};

}  // namespace

TEST(Backend, BadInputGetsItsProtocolsErrorAndChangesNothing) {
    TestBackend backend;
    RawClient client(backend.Url());
    client.LogIn("phone");
    const std::string signedCounter = kCounter + "?auth=" + client.ticket;
    const std::string update = "/Client/UpdateUserData";
    // A parser that calls itself for each level could run out of stack here; an ordinary 400 is
    // expected.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Left without its closing brace, which the case adds after the 2000 extra members. The JSON
    // is then well formed and is refused for its size, with the same code as the five-megabyte
    // value.
    std::string wide = R"({"Data":{"a":"fine"})";
    for (int member = 0; member < 2000; ++member) wide += ",\"" + std::to_string(member) + "\":0";
    // Some bodies start with a valid part, such as "a":"fine" before "b":1, so the comparison of
    // stored bytes also catches a request that was half applied. 18446744073709551615 is 2^64 - 1,
    // too large for a signed 64-bit number.
    const struct {
        std::string method, path, body;
        int status;
        // Text the answer must contain. It differs by protocol: a number under /Client, a status
        // name under /p/r, and [1] for the second event of a batch, counted from 0.
        const char* mark;
    } cases[] = {
        {"POST", update, R"({"Data":)", 400, "1000"},
        {"POST", update, "[]", 400, "1000"},
        {"POST", update, "{\"Data\":{\"a\":\"\xff\"}}", 400, "1000"},
        {"POST", update, R"({"Data":{"a":"fine","b":1}})", 400, "1000"},
        {"POST", update, R"({"Data":{"a":"fine"},"b":)" + deep + "}", 400, "1000"},
        {"POST", update, R"({"Data":{"a":")" + std::string(5'000'000, 'x') + "\"}}", 400, "1146"},
        {"POST", update, wide + "}", 400, "1146"},
        {"POST", "/Client/GetUserData", R"({"Keys":[1]})", 400, "1000"},
        {"POST", "/Client/LoginWithCustomID", R"({"CustomId":"' OR 1=1 --"})", 400, "1001"},
        {"POST", "/Client/Nope", "{}", 404, "APINotFound"},
        {"POST", "/p/r/nope", R"({"data":{}})", 404, "NOT_FOUND"},
        {"POST", "/p/r/incrementNovelOpenV2", R"({"data":{"novelId":"1"}})", 400, "INVALID_ARGUMENT"},
        {"POST", "/p/r/incrementNovelOpenV2", R"({"data":{"novelId":18446744073709551615}})", 400, "INVALID_ARGUMENT"},
        {"POST", "/p/r/getTopChartsV2", R"({"data":{"limit":8,"period":"1; DROP TABLE x"}})", 400, "INVALID_ARGUMENT"},
        {"PUT", "/db/users/admin.json", "1", 401, "Permission denied"},
        {"PUT", "/db/LIKES_STORY.json", "null", 401, "Permission denied"},
        {"PUT", kCounter, "1", 401, "Permission denied"},
        {"PUT", kCounter + "?auth=forged", R"({".sv":{"increment":1}})", 401, "Permission denied"},
        {"PUT", signedCounter, R"("7")", 400, "error"},
        {"PUT", signedCounter, R"({".sv":{"increment":1e30}})", 400, "error"},
        {"POST", "/accounts/sign-in", R"({"provider":"x","name":"a","password":"b"})", 400, "provider"},
        {"POST", "/2/httpapi", R"({"api_key":"k","events":[{"event_type":"a","user_id":"u"},7]})", 400, "[1]"},
        {"POST", "/inappevent/app", "{}", 401, "key"},
        {"POST", "/operator/remote-config", R"({"entries":{"a":"b"}})", 401, "operator token"},
        {"GET", "/operator/events", "", 401, "operator token"},
        {"GET", "/" + std::string(4000, 'a'), "", 404, "no such route"},
    };
    // Taken after the login, so that whatever the login stores does not count as a change.
    const QByteArray before = backend.StoredBytes();
    for (const auto& one : cases) {
        // Cut short, because some paths and bodies run to thousands or millions of characters.
        SCOPED_TRACE(one.path.substr(0, 60) + " " + one.body.substr(0, 60));
        const auto [status, body] = client.Send(one.method, one.path, one.body);
        EXPECT_EQ(status, one.status);
        EXPECT_THAT(body, testing::HasSubstr(one.mark));
    }
    // A missing ticket and an unknown one are both 401 but carry different codes.
    for (const auto& [ticket, code] : {std::pair("", "1074"), {"' OR ''='", "1100"}}) {
        client.ticket = ticket;
        EXPECT_THAT(client.Send("POST", update, R"({"Data":{"a":"b"}})"), testing::Pair(401, testing::HasSubstr(code)));
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole store.
    EXPECT_TRUE(backend.StoredBytes() == before);
}

TEST(Backend, UserDataBelongsToTheTicketsPlayerAlone) {
    TestBackend backend;
    RawClient client(backend.Url());
    const std::string owner = client.LogIn("phone");
    client.Client("UpdateUserData", {{"Data", {{"GlobalSave", "mine"}}}});
    client.LogIn("tablet");
    // The body names the other player, but the ticket decides whose data is written: the owner's
    // value must survive.
    client.Client("UpdateUserData", {{"PlayFabId", owner}, {"Data", {{"GlobalSave", "theirs"}}}});
    // Asking for another player's data gives an empty object, not an error.
    EXPECT_EQ(client.Client("GetUserData", {{"PlayFabId", owner}})["Data"], Json::object());
    client.LogIn("phone");
    EXPECT_EQ(client.Client("GetUserData", Json::object())["Data"]["GlobalSave"]["Value"], "mine");
}

TEST(Backend, ConcurrentLikesCountEveryPlayerOnce) {
    TestBackend backend;
    constexpr int kPlayers = 16;
    std::vector<std::string> tickets;
    for (int number = 0; number < kPlayers; ++number) {
        RawClient player(backend.Url());
        player.LogIn("phone " + std::to_string(number));
        tickets.push_back(player.ticket);
    }
    {
        // A jthread joins when it is destroyed, so the end of this block waits for all 192
        // requests before the counter is read.
        std::vector<std::jthread> clients;
        // Each player likes 12 times and only one may count, so the total is 16 and not 192.
        for (int repeat = 0; repeat < 12; ++repeat) {
            for (const std::string& ticket : tickets) {
                clients.emplace_back([&, ticket] {
                    RawClient(backend.Url()).Send("PUT", kCounter + "?auth=" + ticket, R"({".sv":{"increment":1}})");
                });
            }
        }
    }
    EXPECT_EQ(RawClient(backend.Url()).Send("GET", kCounter).second, std::to_string(kPlayers));
}

TEST(Backend, ATakenPortIsAnErrorAndNotShared) {
    const TestBackend first;
    auto options = first.options;
    // A database of its own leaves the port as the one thing the two backends would share.
    options.database = ":memory:";
    EXPECT_THROW(server::Backend{options}, std::runtime_error);
}

TEST(Backend, OnAFullDiskItAcknowledgesNothingUnlessAllowedToGoOnInMemory) {
    TestBackend backend;
    RawClient client(backend.Url());
    client.LogIn("phone");
    client.Client("UpdateUserData", {{"Data", {{"before", "kept"}}}});
    const auto update = [&](const char* value) {
        return client.Send("POST", "/Client/UpdateUserData", Json{{"Data", {{"during", value}}}}.dump()).first;
    };
    {
        // The backend runs inside this process, so the limit reaches its writes. The block ends
        // before the restart, which therefore finds a working disk.
        const FullDisk full;
        EXPECT_EQ(update("refused"), 500);
    }

    // Atomic, because the callback may run on a thread of the backend.
    std::atomic<int> told = 0;
    // Having this callback is what allows the backend to go on in memory, and it takes effect with
    // the restart.
    backend.options.onUnwritable = [&](const std::string& reason) {
        EXPECT_THAT(reason, testing::HasSubstr("I/O error"));
        ++told;
    };
    backend.Restart();
    const FullDisk full;
    EXPECT_EQ(update("in memory"), 200);
    EXPECT_EQ(update("in memory again"), 200);
    // Two writes met the full disk, but the callback is told just once.
    EXPECT_EQ(told, 1);
    const Json data = client.Client("GetUserData", Json::object())["Data"];
    // What was on the disk before stays readable beside what is now held in memory.
    EXPECT_EQ(data["before"]["Value"], "kept");
    EXPECT_EQ(data["during"]["Value"], "in memory again");
}

TEST(BackendProgram, TakesTheOperatorTokenFromAFileOrTheEnvironmentButOnlyOneWay) {
    const ScratchFolder folder;
    // The line break at the end is not part of the token: the same text with it is refused below.
    folder.Write("token", "from the file\n");
    // Gives the HTTP status of an operator call, -1 when the program refused to start with exit
    // code 1, and 0 for any other failure.
    const auto operatorCalls = [&](const QStringList& arguments, const QString& variable, const std::string& token) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VANTOREL_OPERATOR_TOKEN", variable);
        // An empty argument means no variable at all, even if the machine running the tests has
        // one set.
        if (variable.isEmpty()) environment.remove("VANTOREL_OPERATOR_TOKEN");
        process.setProcessEnvironment(environment);
        const QUrl url = StartProgram(process, folder.Path("db"), arguments);
        if (url.isEmpty()) {
            process.waitForFinished();
            return process.exitCode() == 1 ? -1 : 0;
        }
        httplib::Client http(url.toString().toStdString());
        const auto answer = http.Get("/operator/events", {{"Authorization", "Bearer " + token}});
        process.terminate();
        process.waitForFinished();
        return answer ? answer->status : 0;
    };
    EXPECT_EQ(operatorCalls({"--operator-token-file", folder.Path("token")}, "", "from the file"), 200);
    EXPECT_EQ(operatorCalls({"--operator-token-file", folder.Path("token")}, "", "from the file\n"), 401);
    EXPECT_EQ(operatorCalls({}, "from the environment", "from the environment"), 200);
    EXPECT_EQ(operatorCalls({"--operator-token", "given"}, "", "given"), 200);
    // Two sources at once stop the start, even though one of them matches the token used.
    EXPECT_EQ(operatorCalls({"--operator-token", "given"}, "from the environment", "given"), -1);
    // An unreadable token file must stop the start, not leave the program running without a token.
    EXPECT_EQ(operatorCalls({"--operator-token-file", folder.Path("nowhere")}, "", ""), -1);
}

TEST(BackendProgram, AnAcknowledgedWriteSurvivesAKillAndATermEndsItCleanly) {
    const ScratchFolder folder;
    QProcess process;
    RawClient before(StartProgram(process, folder.Path("db")));
    before.LogIn("phone");
    before.Client("UpdateUserData", {{"Data", {{"GlobalSave", "kept"}}}});
    // A killed program gets no chance to write anything more, so what it acknowledged must already
    // be in the database.
    process.kill();
    process.waitForFinished();

    RawClient after(StartProgram(process, folder.Path("db")));
    // The old ticket is used without a new login, so tickets have to survive the kill as well.
    after.ticket = before.ticket;
    EXPECT_EQ(after.Client("GetUserData", Json::object())["Data"]["GlobalSave"]["Value"], "kept");
    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    // A program ended by the signal itself would count as crashed, so this shows that it handled
    // the request and left on its own.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}
