// How many reads and durable uploads the backend serves a second to 16 clients over loopback, and how much longer a
// sign-in takes while others guess passwords.

#include <httplib.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "bench/Budget.h"
#include "core/Json.h"
#include "server/Backend.h"

namespace {

constexpr int kClients = 16;
constexpr size_t kSaveBytes = 20'000;
constexpr std::chrono::seconds kDuration{3};

// A logged-in player on a connection of its own.
class Player {
public:
    Player(const std::string& url, int number) : _http(url) {
        _http.set_keep_alive(true);
        _http.set_tcp_nodelay(true);
        const Json login = {{"CustomId", std::to_string(number)}, {"CreateAccount", true}};
        const Json answer = Json::parse(Call("LoginWithCustomID", login.dump()));
        _http.set_default_headers({{"X-Authorization", answer["data"]["SessionTicket"].get<std::string>()}});
    }

    void Upload() {
        // Every byte changes, since SQLite passes over pages that stay the same.
        const std::string save(kSaveBytes, static_cast<char>('a' + _uploads++ % 26));
        Call("UpdateUserData", R"({"Data":{"GlobalSave":")" + save + R"("}})");
    }

    void Read() { Call("GetUserData", "{}"); }

private:
    std::string Call(const std::string& method, const std::string& body) {
        const auto result = _http.Post("/Client/" + method, body, "application/json");
        if (!result || result->status != 200) qFatal("%s failed", method.c_str());
        return result->body;
    }

    httplib::Client _http;
    int _uploads = 0;
};

double CallsPerSecond(std::list<Player>& players, void (Player::*call)()) {
    using Time = std::chrono::steady_clock;
    std::atomic<int> calls = 0;
    const auto start = Time::now();
    {
        std::vector<std::jthread> threads;
        for (Player& player : players) {
            threads.emplace_back([&] {
                for (; Time::now() - start < kDuration; ++calls) (player.*call)();
            });
        }
    }
    return calls / std::chrono::duration<double>(Time::now() - start).count();
}

double SignInSeconds(const std::string& url, const char* from, const std::string& name, const std::string& password) {
    httplib::Client http(url);
    http.set_interface(from);  // a loopback address to send from, since sign-ins are counted by address
    const Json request = {{"provider", "google"}, {"name", name}, {"password", password}};
    const auto start = std::chrono::steady_clock::now();
    http.Post("/accounts/sign-in", request.dump(), "application/json");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Of three, which with the first one stays within the sign-ins that one address is allowed at once.
double MedianSignInSeconds(const std::string& url) {
    std::vector<double> seconds;
    for (int round = 0; round < 3; ++round) seconds.push_back(SignInSeconds(url, "127.0.0.1", "Ada", "correct horse"));
    std::ranges::sort(seconds);
    return seconds[1];
}

// Eight clients of one address guess another account's password as fast as they can.
double SignInSlowdownWhileEightGuess(const QString& database, const server::Limits& limits) {
    const server::Backend backend(
        {.database = database.toStdString(), .content = Content({Content::BuiltInFolder()}), .limits = limits});
    SignInSeconds(backend.Url(), "127.0.0.1", "Ada", "correct horse");
    SignInSeconds(backend.Url(), "127.0.0.2", "Bo", "correct horse");
    const double alone = MedianSignInSeconds(backend.Url());

    std::atomic<bool> guessing = true;
    std::vector<std::jthread> guessers;
    for (int guesser = 0; guesser < 8; ++guesser) {
        guessers.emplace_back([&] {
            while (guessing) SignInSeconds(backend.Url(), "127.0.0.2", "Bo", "guess");
        });
    }
    const double crowded = MedianSignInSeconds(backend.Url());
    guessing = false;
    return crowded / alone;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // Beside the program, since the system's temporary folder may live in memory, where syncing costs nothing.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/bench-XXXXXX");
    const server::Backend backend(
        {.database = folder.filePath("backend.sqlite").toStdString(), .content = Content({Content::BuiltInFolder()})});

    std::list<Player> players;
    for (int number = 0; number < kClients; ++number) players.emplace_back(backend.Url(), number);
    PrintFigure("Durable uploads of 20 kB, 16 clients", CallsPerSecond(players, &Player::Upload), Bound::AtLeast, 500,
                "a second");
    PrintFigure("Reads of 20 kB, 16 clients", CallsPerSecond(players, &Player::Read), Bound::AtLeast, 2000, "a second");
    PrintFigure("A sign-in while 8 others guess, against alone",
                SignInSlowdownWhileEightGuess(folder.filePath("guesses.sqlite"), {}), Bound::AtMost, 1.5, "times");
    // Without the limits, nine hashes of 64 MB run side by side, bound by the machine's memory and cores. Were they
    // taken one at a time, each sign-in would wait for the eight guesses before it.
    const server::Limits unlimited{.signIns = {.burst = 1'000'000, .seconds = 1e-6}, .wrongPasswords = 1'000'000};
    PrintFigure("The same without limits on guesses",
                SignInSlowdownWhileEightGuess(folder.filePath("unlimited.sqlite"), unlimited), Bound::AtMost, 5,
                "times");
}
