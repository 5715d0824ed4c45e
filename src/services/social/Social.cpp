#include "services/social/Social.h"

#include "cloud/FunctionsClient.h"
#include "cloud/PlayFabClient.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/social/SocialProfilesService.h"

void AddSocial(novel::Engine& engine) {
    engine.Add<SocialProfilesService>();
}
