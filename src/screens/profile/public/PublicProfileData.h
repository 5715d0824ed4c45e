// What the public profile screen holds of the player it shows: the record as the backend answered it. The screen names
// the player by `profileId` in follow, block and report; `id` and `displayName` are not read.
#pragma once

#include "services/social/SocialProfilesService.h"

using PublicProfileData = PublicSocialProfileData;

// The places of the showcase, three each for cards and achievements, in the order they are drawn.
enum class PublicProfileSlot { First, Second, Third };
inline constexpr int kPublicProfileSlots = 3;
