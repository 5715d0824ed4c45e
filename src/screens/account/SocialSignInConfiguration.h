#pragma once

#include "core/JsonRecord.h"
#include "services/foundation/Socials.h"

struct SocialSignInConfiguration {
    static constexpr auto kName = "SocialSignInConfiguration";
    // The networks that a sign-in panel offers, in its order. Apple is never offered.
    QList<Socials> networks = {Socials::Google, Socials::Facebook};
    JSON_MEMBERS(networks)
};
