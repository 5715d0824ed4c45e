// Opens the game's pages, and the mails to its support prepared in the player's own mail program: the game has no
// support desk of its own. Every subject and body is written with the device's id and, once the player is logged in,
// their cloud id, so that support knows whom a mail is about. Nothing is retried: where no program takes an address,
// `device::Browser` tells the player where it would have gone.
#pragma once

#include "novel/Service.h"

namespace device {
class Browser;
}
struct IPlayerAccount;
struct RateUsConfiguration;
struct StartConfiguration;
struct SupportConfiguration;

class LoadUrl : public novel::Service {
    Q_OBJECT
public:
    LoadUrl(device::Browser& browser, const IPlayerAccount& account, const SupportConfiguration& support,
            const StartConfiguration& start, const RateUsConfiguration& rateUs);

    void LoadURL(const QString& url);
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();
    // The app's page on the store, where it is rated.
    void OpenStorePage();

    // A question to `address`.
    void MailSupport(const QString& address);
    // A question to the address of the settings' support button.
    void MailSupport();
    // Feedback to support, with the address at which the player would like an answer.
    void MailFeedback(const QString& email);
    // Asks support to delete the account, with the player's reason leading the body when there is one.
    void AccountDeletionRequest(const QString& playerMessage);

    // Percent-encoded UTF-8 in which a blank is "%20", never "+", which mail programs would keep as a plus.
    static QString MyEscapeURL(const QString& text);

private:
    void OpenMail(const QString& address, const QString& subject, const QStringList& bodyPieces);
    // The device's id and, when logged in, the cloud id.
    QStringList Identity() const;
    // The account has an id once its first login has succeeded.
    bool IsLoggedIn() const;

    device::Browser& _browser;
    const IPlayerAccount& _account;
    const SupportConfiguration& _support;
    const StartConfiguration& _start;
    const RateUsConfiguration& _rateUs;
};
