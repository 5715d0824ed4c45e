#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/http/Fields.h"

namespace server {

enum class PlayFabError {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    InvalidGoogleToken = 1026,
    NotAuthenticated = 1074,
    InvalidSessionTicket = 1100,
    InternalServerError = 1110,
    APINotFound = 1131,
    DataLengthExceeded = 1146,
    TooManyKeys = 1147,  // this backend's choice, beside the others that bound a player's data
    LinkedIdentifierAlreadyClaimed = 1184,
    APIClientRequestRateLimitExceeded = 1199,
};

// A refusal with one of PlayFab's own error codes.
class PlayFabRefusal : public Refusal {
public:
    PlayFabRefusal(PlayFabError error, const std::string& message);
    PlayFabError Error() const { return _error; }

private:
    PlayFabError _error;
};

class Tickets;

// POST /Client/<Method>, and the cloud scripts behind ExecuteCloudScript. Handlers return the answer's data.
class PlayFabApi : public Protocol {
public:
    // Also gets the client's address, by which new players are counted.
    using Login = std::function<Json(const Fields& request, const std::string& client)>;
    using Method = std::function<Json(const std::string& player, const Fields& request)>;

    explicit PlayFabApi(const Tickets& tickets);

    void AddLogin(const std::string& name, Login login) { _logins.emplace(name, std::move(login)); }
    // Methods and scripts run only with a valid ticket, and get its player.
    void AddMethod(const std::string& name, Method method) { _methods.emplace(name, std::move(method)); }
    void AddScript(const std::string& name, Method script) { _scripts.emplace(name, std::move(script)); }

    bool Claims(const Request& request) const override;
    Response Answer(const Request& request) const override;
    Response Refuse(const Refusal& refusal) const override;

private:
    Json Call(const Request& request) const;
    std::string Authenticate(const Request& request) const;
    Json ExecuteCloudScript(const std::string& player, const Fields& request) const;

    const Tickets& _tickets;
    std::map<std::string, Login> _logins;
    std::map<std::string, Method> _methods;
    std::map<std::string, Method> _scripts;
};

}  // namespace server
