/*
 * Keeps the player's profile in global variables and works out the name that others see. Most
 * functions pair one key with one typed read or write. Names take a longer way: SetPlayerName
 * fills in an empty one when it is stored, GetPublicPlayerName replaces blanks and prompts when it
 * is shown, and OwnPublicName also cuts the result to what the backend takes.
 */
#include "services/player/PlayerProfileValues.h"

#include <QTextBoundaryFinder>

#include "device/Device.h"
#include "novel/Engine.h"
#include "services/foundation/Constants.h"
#include "services/foundation/ValidDateTime.h"
#include "services/player/GlobalValues.h"
#include "services/player/PlayerLinks.h"

using namespace GlobalValues;

namespace PlayerState {
namespace {

// The backend refuses a longer name, and the name field takes any length.
constexpr qsizetype kMostNameBytes = 256;

// The longest start of the text that fits, in whole characters as a reader sees them, so that no emoji is cut apart.
QString FitInBytes(const QString& text, qsizetype bytes) {
    // The limit counts UTF-8 bytes, not characters, so a text of 100 emoji of four bytes each is
    // already over 256.
    if (text.toUtf8().size() <= bytes) return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype next = characters.toNextBoundary(); next != -1; next = characters.toNextBoundary()) {
        // Takes the next character's bytes off what remains. With 4 bytes for "aé😀", a leaves 3, é
        // leaves 1 and the emoji would need 4, so the loop stops with end after é.
        bytes -= QStringView(text).sliced(end, next - end).toUtf8().size();
        if (bytes < 0) break;
        end = next;
    }
    // Trimming drops a space left at the cut and can only shorten the text, so it still fits.
    return text.first(end).trimmed();
}

bool IsPlaceholder(const QString& name) {
    static const QStringList kEmptyPublicPlayerNames = {"Enter name",
                                                        "Introduce el nombre",
                                                        "Saisir le nom",
                                                        "Name eingeben",
                                                        "Introduzir nome",
                                                        "İsim girin",
                                                        "Your name",
                                                        "Su nombre",
                                                        "Votre nom",
                                                        "Ihr Name",
                                                        "O seu nome",
                                                        "Seu nome",
                                                        "Sizin adınız",
                                                        "Tu nombre",
                                                        "Dein Name",
                                                        "Adın",
                                                        "Enter the name.",
                                                        "Introduce el nombre.",
                                                        "Saisir le nom.",
                                                        "Geben Sie den Namen ein.",
                                                        "Introduzir o nome.",
                                                        "Adı girin.",
                                                        "Select your name.",
                                                        "Seleccione su nombre.",
                                                        "Sélectionnez votre nom.",
                                                        "Wählen Sie Ihren Namen.",
                                                        "Selecione o seu nome.",
                                                        "İsminizi seçin."};
    // Compares the whole name without regard to case: "enter name" is a prompt, "Enter name 2" is
    // a name.
    return kEmptyPublicPlayerNames.contains(name, Qt::CaseInsensitive);
}

QString FallbackName() {
    const auto* account = novel::Find<IPlayerAccount>();
    QString digits = account ? account->PlayFabId() : QString();
    // An id of "A1B2C3" gives "User123". Without an account, or before a login, the name is plain
    // "User". Different ids can share their digits, so the name does not identify a player.
    digits.removeIf([](QChar character) { return !character.isDigit(); });
    return "User" + digits;
}

}  // namespace

int PlayerLevel() {
    return ReadInt(Constants::PlayerLevelKey);
}

// Level and total experience are stored apart, and setting one does not work out the other.
void SetPlayerLevel(int level) {
    WriteInt(Constants::PlayerLevelKey, level);
}

int PlayerTotalExp() {
    return ReadInt(Constants::PlayerTotalExpKey);
}

void SetPlayerTotalExp(int experience) {
    WriteInt(Constants::PlayerTotalExpKey, experience);
}

int SelectedPlayerIcon() {
    return ReadInt(Constants::CurrentSelectedPlayerIconKey);
}

void SetSelectedPlayerIcon(int iconId) {
    WriteInt(Constants::CurrentSelectedPlayerIconKey, iconId);
}

int SelectedPlayerIconFrame() {
    return ReadInt(Constants::CurrentSelectedPlayerIconFrameKey);
}

void SetSelectedPlayerIconFrame(int frameId) {
    WriteInt(Constants::CurrentSelectedPlayerIconFrameKey, frameId);
}

QString PlayerBio() {
    return ReadText(Constants::PlayerBioKey);
}

void SetPlayerBio(const QString& bio) {
    WriteText(Constants::PlayerBioKey, bio);
}

bool IsPrivateProfile() {
    return ReadFlag(Constants::PrivateProfileKey);
}

void SetIsPrivateProfile(bool isPrivate) {
    WriteFlag(Constants::PrivateProfileKey, isPrivate);
}

bool PlayerCountedInCloud() {
    return ReadFlag(Constants::PlayerCountedInCloudKey);
}

void SetPlayerCountedInCloud(bool counted) {
    WriteFlag(Constants::PlayerCountedInCloudKey, counted);
}

QString PlayerName() {
    return ReadText(Constants::PlayerNameKey);
}

void SetPlayerName(const QString& name) {
    // Only an empty name is replaced; one made of spaces is stored as it is and dealt with by
    // GetPublicPlayerName. The fallback is fixed at this moment, so a "User" stored before the
    // login does not gain digits later.
    WriteText(Constants::PlayerNameKey, name.isEmpty() ? FallbackName() : name);
}

QString GetPublicPlayerName(const QString& name) {
    constexpr QChar kZeroWidthSpace(0x200B);
    // Zero-width spaces go first, because trimming does not take them for spaces and would stop at
    // them. A name made only of them then counts as empty.
    const QString cleaned = QString(name).remove(kZeroWidthSpace).trimmed();
    if (!cleaned.isEmpty() && !IsPlaceholder(cleaned)) return cleaned;
    const QString anonymous = device::Current().terms.Translate("Auto/anonymous_player");
    // A missing or blank translation falls back to English, so this function does not return an
    // empty name.
    return anonymous.trimmed().isEmpty() ? "Anonymous Player" : anonymous;
}

QString OwnPublicName() {
    // Cut after the replacement, so that a long translated anonymous name is held to the limit
    // too.
    const QString name = FitInBytes(GetPublicPlayerName(PlayerName()), kMostNameBytes);
    // Nothing is left only of a first character longer than all that the backend takes.
    return name.isEmpty() ? GetPublicPlayerName({}) : name;
}

// Gives GlobalValues::MinimumDate until a first login is recorded, so compare with that to
// recognise a new player.
QDateTime FirstLoginDate() {
    return ReadDate(Constants::FirstLoginDateKey);
}

// Overwrites whatever date is there. The caller has to make sure that it runs for the first login
// alone.
void SetFirstLoginDate() {
    WriteDate(Constants::FirstLoginDateKey, ValidDateTime::NowCached());
}

QDateTime LastLoginDate() {
    return ReadDate(Constants::LastLoginDateKey);
}

void SetLastLoginDate() {
    WriteDate(Constants::LastLoginDateKey, ValidDateTime::NowCached());
}

::ZodiacSign ZodiacSign() {
    const QString text = ReadText(Constants::ZodiacSignKey);
    for (const auto sign : EnumValues<::ZodiacSign>()) {
        // Accepts the sign's name or its number as text, so "3" finds the sign whose value is 3.
        // Text that is no number parses to no value, which equals none of the signs.
        if (text == EnumName(sign) || ParseInt(text) == int(sign)) return sign;
    }
    // Also the answer when nothing was ever stored, so a caller cannot tell that from a chosen
    // Cancer.
    return ::ZodiacSign::Cancer;
}

}  // namespace PlayerState
