// What the backend allows each client: time to send a request, connections, headers, sessions, sign-ins, guesses
// and stored data. Each test narrows the limit it tries, so that a few calls reach it.

#include <nlohmann/json.hpp>

#include "Clients.h"
#include "support/cloud/TestBackend.h"

namespace {

using namespace std::chrono_literals;

const std::string kHello = "GET / HTTP/1.1\r\nHost: backend\r\n\r\n";
// HTTP/1.1 keeps a connection open by default, so after `kHello` the connection stays, while
// `kGoodbye` makes the backend hang up and lets `ReadToEnd` finish without waiting for a timeout.
const std::string kGoodbye = "GET / HTTP/1.1\r\nHost: backend\r\nConnection: close\r\n\r\n";

// A backend whose clock the test moves on.
class Limits : public testing::Test {
protected:
    Limits() {
        // The clock reads `later` at every call, so once the backend has restarted with it, a test
        // moves time on just by assigning `later`.
        backend.options.clock = [this] {
            return std::chrono::system_clock::now() + std::chrono::seconds(later.load());
        };
        backend.Restart();
    }

    // Changes the limits in place, so those a test doesn't name keep their values.
    void Restart(const std::function<void(server::Limits&)>& change) {
        change(backend.options.limits);
        backend.Restart();
    }

    int Port() const { return backend.options.port; }

    // Each call opens a connection of its own from the loopback address `from`, which is how one
    // test plays several clients. `CreateAccount` lets a device not seen before become a new
    // player.
    std::pair<int, std::string> LogIn(const char* from, const std::string& device) {
        return Connection(Port(), from)
            .Post("/Client/LoginWithCustomID", Json{{"CustomId", device}, {"CreateAccount", true}}.dump());
    }

    std::pair<int, std::string> SignIn(const char* from, const std::string& name, const std::string& password) {
        return Connection(Port(), from)
            .Post("/accounts/sign-in", Json{{"provider", "google"}, {"name", name}, {"password", password}}.dump());
    }

    // Declared before `backend` and so destroyed after it: the backend's clock reads this for as
    // long as the backend lives. It is atomic because the test writes it while the backend may be
    // reading it.
    std::atomic<int64_t> later = 0;  // seconds
    TestBackend backend;
};

}  // namespace

TEST_F(Limits, AConnectionThatSendsNoWholeRequestInTimeIsClosed) {
    // Both waits are cut, since the cases need both: the first three never complete a request, and
    // the last completes one and then idles.
    Restart([](server::Limits& limits) { limits.requestSeconds = limits.keepAliveSeconds = 0.2; });
    // Status 0 stands for no answer at all: a client that sent nothing is just cut off. The second
    // case lacks the blank line that ends the headers, and the third promises 100 bytes of body
    // but sends 11.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"GET / HTTP/1.1\r\nHost: backend\r\n", 400},
        {"POST /2/httpapi HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"api_key\":", 400},
        {kHello, 200},  // then idle for too long
    };
    for (const auto& [sent, status] : cases) {
        SCOPED_TRACE(sent);
        Connection connection(Port(), "127.0.0.2");
        connection.Send(sent);
        EXPECT_EQ(StatusOf(connection.ReadToEnd()), status);
        EXPECT_TRUE(connection.HungUp());
    }
}

TEST_F(Limits, OneAddressHoldsNoMoreThanItsShareOfConnectionsAndOthersAreStillServed) {
    Restart([](server::Limits& limits) { limits.connectionsPerAddress = 4; });
    // Holding the connections here keeps them open. `ReadAnswer` takes one answer without waiting
    // for the backend to hang up, so after the loop all four places are taken by idle connections.
    std::vector<std::unique_ptr<Connection>> held;
    for (int number = 0; number < 4; ++number) {
        held.push_back(std::make_unique<Connection>(Port(), "127.0.0.2"));
        held.back()->Send(kHello);
        ASSERT_EQ(StatusOf(held.back()->ReadAnswer()), 200);  // and then it waits, idle
    }
    // The fifth connection is refused before it has sent anything.
    Connection beyond(Port(), "127.0.0.2");
    EXPECT_EQ(StatusOf(beyond.ReadToEnd()), 503);

    Connection other(Port(), "127.0.0.3");
    other.Send(kGoodbye);
    EXPECT_EQ(StatusOf(other.ReadToEnd()), 200);

    // Ending one of the four must give its place back. Reading to the end waits for the backend to
    // close it before the next connection tries.
    held.front()->Send(kGoodbye);
    EXPECT_EQ(StatusOf(held.front()->ReadToEnd()), 200);
    Connection again(Port(), "127.0.0.2");
    again.Send(kGoodbye);
    EXPECT_EQ(StatusOf(again.ReadToEnd()), 200);
}

TEST_F(Limits, TooManyOrTooLargeHeadersAreAnswered431AndTheConnectionCloses) {
    // `headers` includes the closing `Connection` header, which is why the loop starts at 1: for
    // 100 it writes 99 `X-` headers and then that one.
    const auto request = [](int headers, size_t length) {
        std::string head = "GET / HTTP/1.1\r\n";
        for (int number = 1; number < headers; ++number) {
            head += "X-" + std::to_string(number) + ": " + std::string(length, 'a') + "\r\n";
        }
        return head + "Connection: close\r\n\r\n";
    };
    // The first pair finds the limit on the number: 100 pass, 101 don't. The second finds the one
    // on size with few headers: three long values, 24,000 bytes, pass, and five, 40,000 bytes,
    // don't. The last case breaks both limits.
    const struct {
        int headers;
        size_t length;
        int status;
    } cases[] = {
        {100, 10, 200}, {101, 10, 431}, {4, 8000, 200}, {6, 8000, 431}, {1000, 1000, 431},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(std::to_string(one.headers) + " headers of " + std::to_string(one.length) + " bytes");
        Connection connection(Port(), "127.0.0.1");
        connection.Send(request(one.headers, one.length));
        const std::string answer = connection.ReadToEnd();
        EXPECT_EQ(StatusOf(answer), one.status);
        if (one.status == 431) EXPECT_THAT(answer, testing::HasSubstr("headers are too many or too large"));
        EXPECT_TRUE(connection.HungUp());
    }
}

TEST_F(Limits, ATicketLastsItsLifetimeAcrossRestartsAndALoginGivesANewOne) {
    Restart([](server::Limits& limits) { limits.ticketHours = 24; });
    RawClient client(backend.Url());
    const auto status = [&] { return client.Send("POST", "/Client/GetUserData", "{}"); };
    client.LogIn("phone");
    const std::string first = client.ticket;
    // `later` is the whole distance from the real time, not a step. The use at 23 hours doesn't
    // prolong the ticket: at 24 hours it is refused all the same.
    later = 23 * 3600;
    backend.Restart();
    EXPECT_EQ(status().first, 200);

    later = 24 * 3600;
    EXPECT_THAT(status(), testing::Pair(401, testing::HasSubstr("1100")));
    client.LogIn("phone");
    EXPECT_NE(client.ticket, first);
    EXPECT_EQ(status().first, 200);
}

TEST_F(Limits, NewPlayersAndSignInsAreCountedByAddressAndComeBackWithTime) {
    Restart([](server::Limits& limits) {
        // A burst of 2 with 60 seconds gives back one act a minute, not both: "a" and "b" spend
        // the two, "c" is refused, and a minute later "d" takes the one regained and "e" is
        // refused.
        limits.newPlayers = {.burst = 2, .seconds = 60};
        limits.signIns = {.burst = 2, .seconds = 60};
    });
    const std::pair<std::function<std::pair<int, std::string>(const char*, const std::string&)>, std::string> acts[] = {
        {[&](const char* from, const std::string& name) { return LogIn(from, name); }, "1199"},
        {[&](const char* from, const std::string& name) { return SignIn(from, name, "correct horse"); }, "sign-ins"}};
    for (const auto& [act, refusal] : acts) {
        SCOPED_TRACE(refusal);
        EXPECT_EQ(act("127.0.0.2", "a").first, 200);
        EXPECT_EQ(act("127.0.0.2", "b").first, 200);
        EXPECT_THAT(act("127.0.0.2", "c"), testing::Pair(429, testing::HasSubstr(refusal)));
        EXPECT_EQ(act("127.0.0.3", "c").first, 200);
        later += 60;
        EXPECT_EQ(act("127.0.0.2", "d").first, 200);
        EXPECT_EQ(act("127.0.0.2", "e").first, 429);
    }
    // A player that is there already is no new one.
    EXPECT_EQ(LogIn("127.0.0.2", "a").first, 200);
}

TEST_F(Limits, WrongPasswordsInARowLockTheAccountForAWhileEvenWhenSentAtOnce) {
    Restart([](server::Limits& limits) {
        // Wide enough for every sign-in below, so that a 429 here comes from the lock and not from
        // the address's allowance.
        limits.signIns = {.burst = 100, .seconds = 1};
        limits.wrongPasswords = 3;
        limits.lockMinutes = 15;
    });
    ASSERT_EQ(SignIn("127.0.0.2", "Ada", "right").first, 200);
    EXPECT_EQ(SignIn("127.0.0.2", "Ada", "wrong").first, 401);
    // The lower-case name must reach the same account. Were it another, the wrong guess above
    // would still count, and only two of the guesses below would get a 401 before the lock.
    EXPECT_EQ(SignIn("127.0.0.2", "ada", "right").first, 200);  // which clears the count

    std::vector<int> statuses(8);
    {
        // Each thread writes its own element of `statuses`, and the end of this block joins them
        // all, so the counts below read finished results. However the guesses interleave, exactly
        // three may be tried.
        std::vector<std::jthread> guessers;
        for (int& status : statuses) {
            guessers.emplace_back([&] { status = SignIn("127.0.0.3", "Ada", "guess").first; });
        }
    }
    EXPECT_EQ(std::ranges::count(statuses, 401), 3);
    EXPECT_EQ(std::ranges::count(statuses, 429), 5);
    // While the lock stands even the right password is refused, and from another address too. Bo,
    // from that same address, gets in: the lock is on the account.
    EXPECT_THAT(SignIn("127.0.0.2", "Ada", "right"), testing::Pair(429, testing::HasSubstr("locked")));
    EXPECT_EQ(SignIn("127.0.0.2", "Bo", "right").first, 200);

    later += 15 * 60;
    EXPECT_EQ(SignIn("127.0.0.2", "Ada", "right").first, 200);
}

TEST_F(Limits, StoredDataKeepsToTheLengthOfAValueAndThePlayersTotals) {
    Restart([](server::Limits& limits) {
        limits.valueBytes = 1000;
        limits.playerBytes = 2000;
        limits.playerKeys = 3;
    });
    RawClient client(backend.Url());
    client.LogIn("phone");
    const auto update = [&](const Json& data) {
        return client.Send("POST", "/Client/UpdateUserData", Json{{"Data", data}}.dump());
    };
    const std::string full(1000, 'x');
    ASSERT_EQ(update({{"a", full}, {"b", "1"}}).first, 200);
    // With 1,001 bytes of values stored under two keys, each update breaks one rule: a value of
    // 1,001 bytes; a permitted value that brings the total to 2,001; a fourth key; and too many
    // keys in one call.
    const struct {
        Json data;
        const char* error;
    } refused[] = {
        {{{"c", full + "x"}}, "\"errorCode\":1146"},
        {{{"c", full}}, "\"errorCode\":1146"},
        {{{"c", "1"}, {"d", "1"}}, "\"errorCode\":1147"},
        {{{"0", "1"},
          {"1", "1"},
          {"2", "1"},
          {"3", "1"},
          {"4", "1"},
          {"5", "1"},
          {"6", "1"},
          {"7", "1"},
          {"8", "1"},
          {"9", "1"},
          {"10", "1"}},
         "TooManyKeys"},
    };
    for (const auto& [data, error] : refused) {
        SCOPED_TRACE(data.dump().substr(0, 60));
        EXPECT_THAT(update(data), testing::Pair(400, testing::HasSubstr(error)));
    }
    // Still only "a" and "b": a refused update stores none of its keys, not even those that would
    // have fitted.
    EXPECT_EQ(client.Client("GetUserData", Json::object())["Data"].size(), 2u);
    // What a removal frees counts at once.
    EXPECT_EQ(update({{"b", nullptr}, {"c", "1"}, {"d", "1"}}).first, 200);
}
