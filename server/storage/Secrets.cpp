/*
 * Makes random secrets, digests them for storage, and hashes and checks passwords, all with
 * libsodium, which each public function starts first, directly or through Digest. Random secrets
 * get the fast Digest: equal input gives equal output, so a stored digest can be looked up by
 * equality. Passwords get the slow salted hash, which holds one of a limited number of turns while
 * it runs.
 */
#include "server/storage/Secrets.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

namespace server {
namespace {

// A password hash takes 64 MB, so no more run at once than the machine has cores, and a crowd of sign-ins cannot
// exhaust the memory. Below that they run side by side; the rate limits of sign-ins keep crowds smaller still.
class HashTurns {
public:
    HashTurns() { Turns().acquire(); }
    ~HashTurns() { Turns().release(); }
    HashTurns(const HashTurns&) = delete;
    HashTurns& operator=(const HashTurns&) = delete;

private:
    static std::counting_semaphore<>& Turns() {
        // hardware_concurrency may return 0 when the count is unknown; the floor of 2 keeps
        // hashing possible then.
        static std::counting_semaphore<> turns(std::max<std::ptrdiff_t>(2, std::thread::hardware_concurrency()));
        return turns;
    }
};

void RequireSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium cannot start");
}

std::string ToHex(const std::vector<unsigned char>& bytes) {
    // sodium_bin2hex also writes a closing zero, hence one character more, dropped again below: 32
    // bytes need 65 characters and give 64 digits.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

}  // namespace

std::string RandomHex(size_t bytes) {
    RequireSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

std::string Digest(const std::string& secret) {
    RequireSodium();
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return ToHex(digest);
}

bool SameSecret(const std::string& first, const std::string& second) {
    // Digests have one length whatever the inputs, so the comparison has a fixed size even for
    // secrets of unequal length.
    const std::string firstDigest = Digest(first);
    return sodium_memcmp(firstDigest.data(), Digest(second).data(), firstDigest.size()) == 0;
}

std::string HashPassword(const std::string& password) {
    RequireSodium();
    const HashTurns turn;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    // The text ends at its zero and carries its own salt and cost settings. Hashing one password
    // twice gives different texts, so only PasswordMatches can compare them.
    return hash.data();
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
    RequireSodium();
    const HashTurns turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
