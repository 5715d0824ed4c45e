// The operator's grant of a special bonus to the player of a running game, through the backend inside it.
#pragma once

#include "cloud/NetworkTransport.h"
#include "cloud/Settings.h"
#include "cloud/Wire.h"
#include "drive/SteppedGame.h"
#include "services/account/PlayFabDataService.h"
#include "support/Testing.h"

inline constexpr auto kOperatorToken = "bonus-operator";

// The player's bonus as the backend holds it after the grant.
inline Json GrantSpecialBonus(SteppedGame& game, int diamonds, int keys) {
    const Json body = {
        {"player", game.Get<PlayFabDataService>().PlayFabId().toStdString()}, {"diamonds", diamonds}, {"keys", keys}};
    cloud::NetworkTransport network;
    const cloud::Request request{
        .method = "POST",
        .url = cloud::wire::Address(game.Get<cloud::Settings>().addresses.playFab, "/operator/special-bonus"),
        .headers = {{"authorization", QByteArray("Bearer ") + kOperatorToken}, {"content-type", "application/json"}},
        .body = QByteArray::fromStdString(body.dump())};
    return cloud::wire::ReadAnswer(Await(network.Send(request))).Value();
}
