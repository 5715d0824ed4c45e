// How many reads and durable uploads the backend serves a second to 16 clients over loopback.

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
}
