#include "drive/Operator.h"

#include "cloud/NetworkTransport.h"
#include "cloud/Settings.h"
#include "cloud/Wire.h"
#include "core/Error.h"
#include "drive/SteppedGame.h"
#include "services/account/PlayFabDataService.h"

namespace drive {

namespace {

// The backend answers on threads of its own, so this is time for them rather than for the game.
constexpr double kAnswerLimit = 30;

}  // namespace

Json GrantSpecialBonus(SteppedGame& game, int diamonds, int keys) {
    const Json body = {
        {"player", game.Get<PlayFabDataService>().PlayFabId().toStdString()}, {"diamonds", diamonds}, {"keys", keys}};
    cloud::NetworkTransport network;
    const cloud::Request request{
        .method = "POST",
        .url = cloud::wire::Address(game.Get<cloud::Settings>().addresses.playFab, "/operator/special-bonus"),
        .headers = {{"authorization", QByteArray("Bearer ") + kOperatorToken}, {"content-type", "application/json"}},
        .body = QByteArray::fromStdString(body.dump())};
    const Task<cloud::Response> answer = network.Send(request);
    if (!game.clock.AdvanceUntil([&] { return answer.IsDone(); }, kAnswerLimit)) {
        throw Error("the backend did not answer the operator");
    }
    return cloud::wire::ReadAnswer(answer.Result()).Value();
}

}  // namespace drive
