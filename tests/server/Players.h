// Players of the real backend who log in, publish their profiles and call its functions, for the tests of the social
// graph and the comments.
#pragma once

#include "Clients.h"
#include "support/cloud/TestBackend.h"

Json Merged(Json base, const Json& changes);

// Sample players of the content: one with a public profile, one with a private one, one who follows but has not
// published.
constexpr auto kMirela = "7D41C0A95E3B2F61";
constexpr auto kJuniper = "B62F0E8D4C1A9357";
constexpr auto kRowan = "91F3A7C5E2D0B846";

struct Session {
    std::string player;
    std::string ticket;
};

class Players : public testing::Test {
protected:
    Session LogIn(const std::string& device);

    // The function's result, or the status of its error. The caller is named as `idName`.
    Json Call(const std::string& function, const Session& caller, Json data, const char* idName = "playerId");

    // Publishes a profile, by default Ada's, with `changes` to it.
    Json Publish(const Session& caller, const Json& changes = Json::object());
    Json Profile(const Session& caller, const std::string& target);

    // Three episodes of the game's own table: level 3.
    void ReachLevelThree(const Session& player);
    // A player who has published a public profile under `name`.
    Session Publisher(const std::string& device, const std::string& name);

    TestBackend backend;
    RawClient client{backend.Url()};
};
