/*
 * Opens web pages and prepared mails through the device's browser. The page methods take their
 * addresses from the configurations and go through LoadURL. The mail methods choose an address, a
 * subject and the pieces of a body, and OpenMail builds one mailto link from them. Support mails,
 * feedback and deletion requests all carry the pieces of Identity, which tell support whose device
 * and account it is.
 */
#include "screens/settings/mail/LoadUrl.h"

#include <QUrl>

#include "core/Log.h"
#include "device/Browser.h"
#include "screens/settings/mail/SupportConfiguration.h"
#include "screens/start/StartUI_Load.h"
#include "screens/startpopups/RateUsPopup.h"
#include "services/analytics/DeviceInfo.h"
#include "services/player/PlayerLinks.h"

namespace {

constexpr auto kLineBreak = "\n";
constexpr auto kSupportSubject = "Vantorel Devezuz: Doraze Rirar";

}  // namespace

LoadUrl::LoadUrl(device::Browser& browser, const IPlayerAccount& account, const SupportConfiguration& support,
                 const StartConfiguration& start, const RateUsConfiguration& rateUs)
    : _browser(browser), _account(account), _support(support), _start(start), _rateUs(rateUs) {}

void LoadUrl::LoadURL(const QString& url) {
    Log::Info("Page asked for: " + url);
    _browser.Open(url);
}

void LoadUrl::OpenPrivacyPolicy() {
    LoadURL(_start.privacyPolicyUrl);
}

void LoadUrl::OpenTermsOfUse() {
    LoadURL(_start.termsOfUseUrl);
}

void LoadUrl::OpenStorePage() {
    LoadURL(_rateUs.storePageUrl);
}

void LoadUrl::MailSupport(const QString& address) {
    OpenMail(address, kSupportSubject, Identity());
}

void LoadUrl::MailSupport() {
    MailSupport(_support.supportButtonAddress);
}

void LoadUrl::MailFeedback(const QString& email) {
    QStringList body = Identity();
    // Support files feedback under the cloud id: an address without one would have nowhere to go.
    if (IsLoggedIn()) body << "FeedBack email: " + email + kLineBreak;
    OpenMail(_support.supportAddress, "FeedBack", body);
}

void LoadUrl::AccountDeletionRequest(const QString& playerMessage) {
    // The break after the message and the one that opens Identity leave an empty line between the
    // reason and the device id.
    OpenMail(_support.supportAddress, QString(kSupportSubject) + ". Account deletion request",
             QStringList{playerMessage, kLineBreak} + Identity());
}

QString LoadUrl::MyEscapeURL(const QString& text) {
    // Percent encoding leaves plain ASCII, so reading it as Latin-1 loses nothing. A space becomes
    // %20 and a line break %0A.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void LoadUrl::OpenMail(const QString& address, const QString& subject, const QStringList& bodyPieces) {
    QString url = "mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=";
    // The pieces are joined with nothing between them, so they have to bring their own line
    // breaks. Escaping turns an "&" in the player's text into %26, which keeps it from ending the
    // body field.
    for (const QString& piece : bodyPieces) url += MyEscapeURL(piece);
    Log::Info("Mail prepared: " + url);
    _browser.Open(url);
}

QStringList LoadUrl::Identity() const {
    QStringList pieces{kLineBreak, DeviceInfo::UniqueDeviceId()};
    // The closing break puts whatever follows, such as the feedback address, on a line of its own.
    if (IsLoggedIn()) pieces << kLineBreak << "Cloud ID: " + _account.PlayFabId() + kLineBreak;
    return pieces;
}

bool LoadUrl::IsLoggedIn() const {
    // An empty cloud id is what counts as not being logged in.
    return !_account.PlayFabId().isEmpty();
}
