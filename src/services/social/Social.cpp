#include "services/social/Social.h"

#include "cloud/FunctionsClient.h"
#include "cloud/PlayFabClient.h"
#include "device/Device.h"
#include "novel/Engine.h"
#include "services/account/PlayFabDataService.h"
#include "services/player/ICustomSaves.h"
#include "services/progress/achievements/AchievementsService.h"
#include "services/progress/gallery/GalleryService.h"
#include "services/progress/profile/PlayerProfileService.h"
#include "services/social/CommentsService.h"
#include "services/social/SocialProfilesService.h"

void AddSocial(novel::Engine& engine) {
    engine.Add<SocialProfilesService>();
    engine.Add<CommentsService>();
    // The player of the start is published by the service's own start; one that a sign-in changed to, here.
    engine.WhenInitialized(&engine, [&engine] {
        auto& social = engine.Get<SocialProfilesService>();
        QObject::connect(&engine.Get<PlayFabDataService>(), &PlayFabDataService::OnDataDecided, &social,
                         [&social] { social.PublishAfterLogin(); });
    });
}
