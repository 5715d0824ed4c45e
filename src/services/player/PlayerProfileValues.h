// The part of PlayerState that says who the player is.
#pragma once

#include <QDateTime>
#include <QString>

#include "core/Enum.h"

enum class ZodiacSign {
    Cancer,
    Gemini,
    Aries,
    Taurus,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};
NAMED_ENUM(ZodiacSign, Cancer, Gemini, Aries, Taurus, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius,
           Pisces)

namespace PlayerState {

int PlayerLevel();
void SetPlayerLevel(int level);
int PlayerTotalExp();
void SetPlayerTotalExp(int experience);
int SelectedPlayerIcon();
void SetSelectedPlayerIcon(int iconId);
int SelectedPlayerIconFrame();
void SetSelectedPlayerIconFrame(int frameId);

QString PlayerName();
// An empty name is stored as "User" and the digits of the account's id.
void SetPlayerName(const QString& name);
QString PlayerBio();
void SetPlayerBio(const QString& bio);
bool IsPrivateProfile();
void SetIsPrivateProfile(bool isPrivate);
// The name to show for any player: trimmed, and the anonymous name in place of an empty one or an input's placeholder.
QString GetPublicPlayerName(const QString& name);
// The player's name as others see it: what the backend's records of the player carry. A name longer than the backend
// takes gives its start, in whole characters.
QString OwnPublicName();

// The backend has counted this player.
bool PlayerCountedInCloud();
void SetPlayerCountedInCloud(bool counted);
// `GlobalValues::MinimumDate()` until set. The setters store the validated current time.
QDateTime FirstLoginDate();
void SetFirstLoginDate();
QDateTime LastLoginDate();
void SetLastLoginDate();

// Story scripts set it; Cancer until then.
::ZodiacSign ZodiacSign();

}  // namespace PlayerState
