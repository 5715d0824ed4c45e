/*
 * Sends requests to the backend address in the running game's own settings and returns the JSON it
 * answers. Both public functions go through one helper, which steps the game's clock while it
 * waits and turns a late or refused answer into an Error.
 */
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

// A GET without a body, else a POST of it.
Json Operate(SteppedGame& game, const QString& route, const std::optional<Json>& body = std::nullopt) {
    cloud::NetworkTransport network;
    const cloud::Request request{
        .method = body ? "POST" : "GET",
        .url = cloud::wire::Address(game.Get<cloud::Settings>().addresses.playFab, "/operator/" + route),
        .headers = {{"authorization", QByteArray("Bearer ") + kOperatorToken}, {"content-type", "application/json"}},
        .body = body ? QByteArray::fromStdString(body->dump()) : QByteArray()};
    const Task<cloud::Response> answer = network.Send(request);
    // The result may be read only once the task is done, so running out of time has to throw
    // before the answer is read below.
    if (!game.clock.AdvanceUntil([&] { return answer.IsDone(); }, kAnswerLimit)) {
        throw Error("the backend did not answer the operator");
    }
    const auto result = cloud::wire::ReadAnswer(answer.Result());
    if (!result) throw Error("the backend refused the operator: " + result.GetError().message);
    return result.Value();
}

}  // namespace

Json GrantSpecialBonus(SteppedGame& game, int diamonds, int keys) {
    const Json body = {
        {"player", game.Get<PlayFabDataService>().PlayFabId().toStdString()}, {"diamonds", diamonds}, {"keys", keys}};
    return Operate(game, "special-bonus", body);
}

Json NewestLogUpload(SteppedGame& game) {
    // The list comes first and its last entry is taken as the newest; a second request, by that
    // entry's name, fetches the upload itself.
    const Json uploads = Operate(game, "log-uploads")["uploads"];
    if (uploads.empty()) throw Error("no debug log has been uploaded");
    return Operate(game, "log-uploads/" + QString::fromStdString(uploads.back()["name"].get<std::string>()));
}

}  // namespace drive
