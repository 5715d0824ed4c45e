#pragma once

#include "server/http/Fields.h"

namespace server {

// What a public profile holds besides its player's id, privacy and follows, as the game sends it and as the backend
// keeps and answers it. Reading refuses what no profile may hold: an empty or overlong name or bio, a negative count
// or id, more than three showcase cards or achievements.
struct ProfileRecord {
    static constexpr size_t kMostNameBytes = 256;
    static constexpr size_t kShowcaseSize = 3;

    // From the members of a publication: "username", "status", "avatarId", "frameId", the counts and the showcases.
    static Json Read(const Fields& published, int64_t level, int64_t lifetimeXp);
};

}  // namespace server
