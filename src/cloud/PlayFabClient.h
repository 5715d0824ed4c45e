#pragma once

#include <QMap>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

#include "cloud/Result.h"
#include "cloud/Settings.h"
#include "cloud/Transport.h"
#include "core/Json.h"

namespace cloud {

namespace playfab {
constexpr int kConnectionError = 2;
constexpr int kAccountNotFound = 1001;
constexpr int kAccountAlreadyLinked = 1011;
constexpr int kLinkedAccountAlreadyClaimed = 1012;
constexpr int kAccountNotLinked = 1014;
constexpr int kNotAuthenticated = 1074;
constexpr int kInvalidSessionTicket = 1100;
}  // namespace playfab

struct LoginResult {
    QString playFabId;
    bool newlyCreated = false;
};

using UserData = QMap<QString, QString>;

// Logins, account links, user data and cloud scripts. It keeps the ticket of the last successful login; a call
// that needs one before that fails with NotAuthenticated.
//
// Tickets expire. A call that the backend answers with InvalidSessionTicket has the session renewed, once for all
// the calls that met the same ticket, and is then repeated once, provided the player is still the same.
class PlayFabClient : public QObject {
    Q_OBJECT
public:
    PlayFabClient(Transport& transport, const Settings& settings);
    ~PlayFabClient() override;

    // Logs the same player in again, as whoever logged them in knows how; true when that worked.
    using Renewal = std::function<Task<bool>()>;
    void SetRenewal(Renewal renewal) { _renewal = std::move(renewal); }

    bool IsClientLoggedIn() const { return !_ticket.isEmpty(); }
    // For the other services that take the ticket, once they meet it expired: true when the session was renewed (or
    // replaced meanwhile) and a ticket is held again.
    Task<bool> RenewSession(QString expiredTicket);
    const QString& PlayFabId() const { return _playFabId; }
    const QString& SessionTicket() const { return _ticket; }

    // Only the device's login creates a player.
    Task<Result<LoginResult>> LoginWithCustomID(QString customId);
    Task<Result<LoginResult>> LoginWithFacebook(QString accessToken);
    Task<Result<LoginResult>> LoginWithGoogleAccount(QString serverAuthCode);

    Task<Result<>> LinkCustomID(QString customId, bool forceLink);
    Task<Result<>> LinkFacebookAccount(QString accessToken);
    Task<Result<>> LinkGoogleAccount(QString serverAuthCode);
    Task<Result<>> UnlinkFacebookAccount();
    Task<Result<>> UnlinkGoogleAccount();
    Task<Result<>> UnlinkApple();

    // No keys means all of them.
    Task<Result<UserData>> GetUserData(QStringList keys = {});

    // Gives the new data version. Uploads of one key go out one at a time, for the player logged in at the call;
    // of those that wait only the newest is sent, and all of them get its result.
    Task<Result<int>> UpdateUserData(QString key, QString value);
    bool IsUploading() const { return !_uploads.empty(); }

    // Gives the FunctionResult, null when there is none. A script's own failure is an Error with HTTP status 200,
    // the script error as its name. A null parameter is left out.
    Task<Result<Json>> ExecuteCloudScript(QString functionName, Json parameter, bool generatePlayStreamEvent = true);

private:
    struct Session {
        QString ticket;
        QString playFabId;
    };
    struct Upload;
    using UploadKey = std::pair<QString, QString>;  // player and data key

    Session Current() const { return {_ticket, _playFabId}; }
    Task<Result<LoginResult>> Login(QString method, Json fields);
    Task<Result<>> Command(QString method, Json fields);
    Task<Result<Json>> CallAs(Session session, QString method, Json fields);
    Task<Result<Json>> Post(Request request);
    Task<> SendUploads(UploadKey key);

    Transport& _transport;
    const Settings& _settings;
    QString _playFabId;
    QString _ticket;
    Renewal _renewal;
    std::optional<Task<bool>> _renewing;
    // Has an entry while an upload of the key is under way: the one that waits behind it, or null.
    std::map<UploadKey, std::shared_ptr<Upload>> _uploads;
};

}  // namespace cloud
