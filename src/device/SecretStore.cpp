/*
 * Keeps each secret as one base64 text in a preferences file, sealed with libsodium's secretbox.
 * Set and Get share one layout: the nonce first, then the authentication tag with the ciphertext.
 * Both need the key in _key, which is empty until a valid key file is read or Set makes one.
 */
#include "device/SecretStore.h"

#include <sodium.h>

namespace device {

namespace {

constexpr auto kKeyFile = "secrets.key";
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag make 40, so a secret of 5 bytes gives a box of 45.
constexpr qsizetype kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

bool IsKey(const QByteArray& bytes) {
    return bytes.size() == crypto_secretbox_KEYBYTES;
}

}  // namespace

SecretStore::SecretStore(DataFolder& folder)
    : _folder(folder), _sealed(folder, "secrets.json"), _key(folder.Read(kKeyFile, IsKey).value_or(QByteArray())) {
    if (sodium_init() < 0) throw Error("The encryption library could not be started.");
}

QString SecretStore::Get(const QString& name) const {
    const QByteArray box = QByteArray::fromBase64(_sealed.GetString(name).toLatin1());
    // A box of exactly the overhead would hold an empty text, which Set deletes instead of
    // storing.
    if (!IsKey(_key) || box.size() <= kOverhead) return {};

    QByteArray plain(box.size() - kOverhead, 0);
    const int failed = crypto_secretbox_open_easy(Bytes(plain), Bytes(box) + kNonceSize,
                                                  size_t(box.size() - kNonceSize), Bytes(box), Bytes(_key));
    // Opening fails when the tag does not match, as after a change of key or a damaged entry.
    return failed ? QString() : QString::fromUtf8(plain);
}

void SecretStore::Set(const QString& name, const QString& secret) {
    if (secret.isEmpty()) {
        _sealed.DeleteKey(name);
        return _sealed.Save();
    }
    if (!IsKey(_key)) {
        // Entries sealed under an earlier key cannot be opened with the new one, and Get then
        // returns an empty text for them.
        _key.resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(Bytes(_key));
        _folder.Write(kKeyFile, _key);
    }

    const QByteArray plain = secret.toUtf8();
    QByteArray box(kOverhead + plain.size(), 0);
    // Each call draws a new nonce, even for the same name: two texts sealed with the same key and
    // nonce would reveal how they differ.
    randombytes_buf(Bytes(box), kNonceSize);
    crypto_secretbox_easy(Bytes(box) + kNonceSize, Bytes(plain), size_t(plain.size()), Bytes(box), Bytes(_key));
    _sealed.SetString(name, QString::fromLatin1(box.toBase64()));
    _sealed.Save();
}

}  // namespace device
