/*
 * Turns each PlayFab call into a JSON POST and its answer into a Result. Logins pass through
 * Login, which stores the ticket and the player's id; calls for a logged-in player pass through
 * CallAs, which sends the ticket and, if it has expired, asks RenewSession for a new one before a
 * single repeat. Both paths end in Post, which unwraps the answer's envelope. Uploads of user data
 * are kept in _uploads by player and key, and SendUploads works them off one after another.
 */
#include "cloud/PlayFabClient.h"

#include <nlohmann/json.hpp>

#include "cloud/Wire.h"
#include "core/Clock.h"

namespace cloud {

using namespace wire;

// An upload that has not gone out yet. Later calls for the same player and key overwrite its
// session and value but share its result, so a single SetResult answers all of them.
struct PlayFabClient::Upload {
    Session session;
    QString value;
    CompletionSource<Result<int>> result;
};

namespace {

Request RequestFor(const Settings& settings, const QString& method, const Json& fields) {
    return JsonRequest(Address(settings.addresses.playFab, "/Client/" + method), fields);
}

Request RequestAs(const Settings& settings, const QString& ticket, const QString& method, const Json& fields) {
    Request request = RequestFor(settings, method, fields);
    request.headers["x-authorization"] = ticket.toUtf8();
    return request;
}

}  // namespace

PlayFabClient::PlayFabClient(Transport& transport, const Settings& settings)
    : _transport(transport), _settings(settings) {}

PlayFabClient::~PlayFabClient() = default;

Task<Result<LoginResult>> PlayFabClient::LoginWithCustomID(QString customId) {
    return Login("LoginWithCustomID", {{"CustomId", customId.toStdString()},
                                       {"CreateAccount", true},
                                       {"InfoRequestParameters", {{"GetPlayerProfile", true}}}});
}

Task<Result<LoginResult>> PlayFabClient::LoginWithFacebook(QString accessToken) {
    // With CreateAccount false, an account that no player is linked to is refused instead of
    // getting a new player.
    return Login("LoginWithFacebook", {{"AccessToken", accessToken.toStdString()}, {"CreateAccount", false}});
}

Task<Result<LoginResult>> PlayFabClient::LoginWithGoogleAccount(QString serverAuthCode) {
    return Login("LoginWithGoogleAccount",
                 {{"ServerAuthCode", serverAuthCode.toStdString()}, {"CreateAccount", false}});
}

Task<Result<>> PlayFabClient::LinkCustomID(QString customId, bool forceLink) {
    return Command("LinkCustomID", {{"CustomId", customId.toStdString()}, {"ForceLink", forceLink}});
}

Task<Result<>> PlayFabClient::LinkFacebookAccount(QString accessToken) {
    return Command("LinkFacebookAccount", {{"AccessToken", accessToken.toStdString()}});
}

Task<Result<>> PlayFabClient::LinkGoogleAccount(QString serverAuthCode) {
    return Command("LinkGoogleAccount", {{"ServerAuthCode", serverAuthCode.toStdString()}});
}

Task<Result<>> PlayFabClient::UnlinkFacebookAccount() {
    // An explicit empty object, since a default Json would be sent as null.
    return Command("UnlinkFacebookAccount", Json::object());
}

Task<Result<>> PlayFabClient::UnlinkGoogleAccount() {
    return Command("UnlinkGoogleAccount", Json::object());
}

Task<Result<>> PlayFabClient::UnlinkApple() {
    return Command("UnlinkApple", Json::object());
}

Task<Result<UserData>> PlayFabClient::GetUserData(QStringList keys) {
    Json fields = {{"PlayFabId", _playFabId.toStdString()}};
    // The first push_back turns the absent field into an array; without keys the field is not sent
    // at all.
    for (const QString& key : keys) fields["Keys"].push_back(key.toStdString());
    const auto answer = co_await CallAs(Current(), "GetUserData", fields);
    if (!answer) co_return answer.GetError();

    // An answer without its data must not pass for a player without a save.
    const Json& records = Member(answer.Value(), "Data");
    if (!records.is_object()) co_return Unreadable("holds no user data");
    UserData data;
    for (const auto& [key, record] : records.items())
        data[QString::fromStdString(key)] = TextOf(Member(record, "Value"));
    co_return data;
}

Task<Result<int>> PlayFabClient::UpdateUserData(QString key, QString value) {
    const UploadKey uploadKey(_playFabId, std::move(key));
    // Has to be asked before operator[] creates the entry, or every call would seem to have a
    // sender already.
    const bool underWay = _uploads.contains(uploadKey);
    auto& waiting = _uploads[uploadKey];
    // For example, while A is being sent, B creates the waiting upload and C overwrites its value:
    // C goes out next, and B gets the data version of C.
    if (!waiting) waiting = std::make_shared<Upload>();
    waiting->session = Current();
    waiting->value = std::move(value);
    // Taken before SendUploads runs, as that moves the upload out of the map and leaves null in
    // its place.
    const auto result = waiting->result.GetTask();
    if (!underWay) SendUploads(uploadKey);
    return result;
}

Task<> PlayFabClient::SendUploads(UploadKey key) {
    const QPointer alive(this);
    // The null left behind keeps the key marked as busy. A call that comes in during the await
    // puts its upload into that slot, and the next round finds it.
    while (const auto upload = std::exchange(_uploads.at(key), nullptr)) {
        const Json fields = {{"Data", {{key.second.toStdString(), upload->value.toStdString()}}}};
        const auto answer = co_await CallAs(upload->session, "UpdateUserData", fields);
        upload->result.SetResult(answer ? Result<int>(IntegerOf(Member(answer.Value(), "DataVersion")))
                                        : answer.GetError());
        // If the client is gone, so is _uploads, and neither the loop condition nor the erase may
        // touch it.
        if (!alive) co_return;
    }
    // Reached only when nothing waits any more; the next upload of this key then starts a new
    // sender.
    _uploads.erase(key);
}

Task<Result<Json>> PlayFabClient::ExecuteCloudScript(QString functionName, Json parameter,
                                                     bool generatePlayStreamEvent) {
    Json fields = {{"FunctionName", functionName.toStdString()}};
    if (!parameter.is_null()) fields["FunctionParameter"] = parameter;
    if (generatePlayStreamEvent) fields["GeneratePlayStreamEvent"] = true;
    const auto answer = co_await CallAs(Current(), "ExecuteCloudScript", fields);
    if (!answer) co_return answer;

    const Json& failure = Member(answer.Value(), "Error");
    if (failure.is_null()) co_return Member(answer.Value(), "FunctionResult");
    co_return Error{
        .httpStatus = 200, .name = TextOf(Member(failure, "Error")), .message = TextOf(Member(failure, "Message"))};
}

// The stored session changes only after both ticket and player id have been read, so a failed
// login leaves the previous one in place.
Task<Result<LoginResult>> PlayFabClient::Login(QString method, Json fields) {
    fields["TitleId"] = _settings.playFabTitleId.toStdString();
    Request request = RequestFor(_settings, method, fields);
    // Otherwise only status 0, 429 and 500 upwards would delay a repeat, and a login refused with
    // 400 could go out again at once.
    request.paceRefusals = true;
    const auto answer = co_await Post(std::move(request));
    // An error with status 200 is an answer that could not be parsed. It goes on with a null
    // session, so that it reaches the pause below.
    if (!answer && answer.GetError().httpStatus != 200) co_return answer.GetError();

    const Json session = answer ? answer.Value() : Json();
    const QString ticket = TextOf(Member(session, "SessionTicket"));
    const QString playFabId = TextOf(Member(session, "PlayFabId"));
    if (ticket.isEmpty() || playFabId.isEmpty()) {
        co_await DelayReal(1);  // the transport saw a success, and will not pace the repeat
        co_return Unreadable("holds no session");
    }
    _ticket = ticket;
    _playFabId = playFabId;
    co_return LoginResult{playFabId, Member(session, "NewlyCreated") == true};
}

Task<Result<>> PlayFabClient::Command(QString method, Json fields) {
    co_return (co_await CallAs(Current(), method, fields)).WithoutValue();
}

// Works for the session given, which need not be the current one: an upload that waited keeps its
// own player even if another has logged in since.
Task<Result<Json>> PlayFabClient::CallAs(Session session, QString method, Json fields) {
    if (session.ticket.isEmpty()) {
        // Lets the failure arrive later, as an answer from the network would, and not within the
        // caller's own call.
        co_await EndOfFrame();
        co_return Error{
            .code = playfab::kNotAuthenticated, .name = "NotAuthenticated", .message = "No player is logged in."};
    }
    const auto answer = co_await Post(RequestAs(_settings, session.ticket, method, fields));
    if (answer || answer.GetError().code != playfab::kInvalidSessionTicket) co_return answer;
    // Someone else's ticket would put the call into another player's account.
    if (!co_await RenewSession(session.ticket) || _playFabId != session.playFabId) co_return answer;
    // By now _ticket holds the renewed ticket while session.ticket is still the expired one. If
    // this attempt fails too, its error goes to the caller.
    co_return co_await Post(RequestAs(_settings, _ticket, method, fields));
}

Task<bool> PlayFabClient::RenewSession(QString expiredTicket) {
    if (_ticket != expiredTicket) co_return !_ticket.isEmpty();  // renewed meanwhile, or logged in anew
    if (!_renewal) co_return false;
    // The first call to meet the expired ticket starts the renewal, and others join it while it
    // runs. A finished task is not reused, so that a failed renewal can be tried again.
    if (!_renewing || _renewing->IsDone()) _renewing = _renewal();
    // Waits on a copy, because _renewing may be given a new task once this one is done.
    const Task<bool> renewing = *_renewing;
    co_return co_await renewing;
}

// Gives the answer's "data".
Task<Result<Json>> PlayFabClient::Post(Request request) {
    const Response response = co_await _transport.Send(std::move(request));
    const auto answer = ReadAnswer(response);
    if (answer) co_return Member(answer.Value(), "data");
    Error error = answer.GetError();
    // ReadAnswer leaves the code at 0 when no answer came; this gives callers a code they can test
    // for.
    if (response.status == 0) error.code = playfab::kConnectionError;
    co_return error;
}

}  // namespace cloud
