// The game's way to its cloud services: the clients, and the backend inside the game where a service has no address.
#pragma once

#include <memory>

#include "app/GameOptions.h"
#include "cloud/Clients.h"
#include "server/Backend.h"

class Online {
public:
    // Throws, with a line for the user, when the settings are unreadable or the backend cannot start.
    Online(const GameOptions& options, const Content& content, DataFolder& data);

    cloud::Clients& Clients() { return *_clients; }

private:
    std::unique_ptr<server::Backend> _backend;
    std::unique_ptr<cloud::Transport> _network;
    std::unique_ptr<cloud::Clients> _clients;
};

// The address that must be reachable for the game to be online; empty when its backend runs inside it.
QUrl RemoteBackendOf(const GameOptions& options);
