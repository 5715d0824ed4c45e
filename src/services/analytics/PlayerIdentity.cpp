/*
 * Loads the id on first use from the preferences, or makes a random one, and keeps the cached and
 * stored copies equal by passing each change through Persist.
 */
#include "services/analytics/PlayerIdentity.h"

#include <QRegularExpression>
#include <QUuid>

#include "core/Error.h"

namespace {
constexpr auto kLocalStorageKey = "PlayerUuid";
}

bool PlayerIdentity::IsValidUuidV4(const QString& value) {
    static const QRegularExpression form(R"(\A[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\z)");
    return form.match(value.toLower()).hasMatch();
}

QString PlayerIdentity::Current() {
    if (_current.isEmpty()) {
        const QString stored = _preferences.GetString(kLocalStorageKey);
        // A valid stored id is written back too, which turns an upper-case one into lower case.
        Persist(IsValidUuidV4(stored) ? stored : QUuid::createUuid().toString(QUuid::WithoutBraces));
    }
    return _current;
}

void PlayerIdentity::SetCanonical(const QString& uuid) {
    if (!IsValidUuidV4(uuid)) throw Error("Player identity must be an RFC 4122 version 4 UUID.");
    // Taken before the change; the same id in another letter case then emits no signal.
    const QString before = Current();
    Persist(uuid);
    if (_current != before) emit OnIdentityChanged(_current);
}

void PlayerIdentity::MarkReady() {
    // The exchange lets only the first call emit.
    if (!std::exchange(_ready, true)) emit OnReady(Current());
}

void PlayerIdentity::Persist(const QString& uuid) {
    _current = uuid.toLower();
    _preferences.SetString(kLocalStorageKey, _current);
    _preferences.Save();
}
