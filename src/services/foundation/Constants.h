// The names under which things are stored, found and exchanged. Players' saves depend on them, misspellings included.
#pragma once

#include <QString>

namespace Constants {

// Save slots and the global variables of stories, episodes, choices and achievements.
QString GetSaveSlotKey(int bookId, int partId);
// Both ids are plain ints, so the compiler does not notice swapped ones: (1, 2) and (2, 1) each
// give a well-formed key, but for different episodes. The same holds for the other functions that
// take a book and a part.
QString GetUnlockChapterKey(int bookId, int partId);
// Takes no part: there is one such variable for each book.
QString GetLastOpenedPartInBookKey(int bookId);
QString GetBookPartFinishedFlagKey(int bookId, int partId);
QString GetInsightOpenedFlagKey(int bookId, int partId);
QString GetInsightViewedFlagKey(int bookId, int partId);
QString GetInsightPredictionKey(int bookId, int partId);
QString GetChoiceBoughtFlagKey(const QString& choiceId);
// The order is book, part, art, from the widest to the narrowest.
QString GetUnlockArtKey(int bookId, int partId, int artId);
// Counted for the whole book, while the unlocked flags above are kept for each art.
QString GetUnlockedArtsCountKey(int bookId);
QString GetArtAwardIssuedKey(int bookId, int partId);
QString GetLikeKey(int bookId);
QString GetDislikeKey(int bookId);
QString GetAchievementKey(int achieveId);
QString GetUnlockAchievementKey(int achieveId);
QString GetUnlockAchievementDateKey(int achieveId);
QString GetAchievementProgressKey(int achieveId);
// The text behind this key says "Started_Date", so a search for the function's name does not find
// stored entries.
QString GetNovelStartDateKey(int bookId);
QString GetNovelFinishedOnceKey(int bookId);
QString GetEpisodeFinishedOnceKey(int bookId, int episodeId);

// Global variables.
inline constexpr auto KeysAlias = "G_Keys";
inline constexpr auto DiamondsAlias = "G_Diamonds";
inline constexpr auto TotalEpisodesCountKey = "G_TotalEpisodesCount";
// The constant and the stored name differ here; look for both when tracing where the value is
// used.
inline constexpr auto OpenChapterPrice = "G_StoryOpenAmount";
inline constexpr auto CurrentLoadedBookAlias = "G_CurrentLoadedBook";
// The name above is the beginning of this one, so a match by prefix would confuse the two.
inline constexpr auto CurrentLoadedBookPartAlias = "G_CurrentLoadedBookPart";
// Only the beginning of a name: the underscore at its end separates it from what is appended.
inline constexpr auto TimerPrefixAlias = "G_Timer_";
inline constexpr auto DiamondsAdsAvailableToWatchAlias = "G_DiamondsAdsAvailableToWatch";
inline constexpr auto KeysAdsAvailableToWatchAlias = "G_KeysAdsAvailableToWatch";
inline constexpr auto PlayedStoriesHistoryKey = "G_PlayedStoriesHistory";
inline constexpr auto PlayerCountedInCloudKey = "G_PlayerCountedInCloud";
inline constexpr auto LastLoginDateKey = "G_LastLoginDate";
inline constexpr auto FirstLoginDateKey = "G_FirstLoginDate";
inline constexpr auto CurrentSelectedPlayerIconKey = "G_CurrentSelectedPlayerIcon";
inline constexpr auto CurrentSelectedPlayerIconFrameKey = "G_CurrentSelectedPlayerIconFrame";
inline constexpr auto CompletedNovelsCountKey = "G_CompletedNovelsCount";
inline constexpr auto CompletedEpisodesCountKey = "G_CompletedEpisodesCount";
// The stored names of this and the next constant are longer than the constants suggest.
inline constexpr auto PlayerNameKey = "G_PlayerNameForPlayerProfile";
inline constexpr auto PlayerBioKey = "G_PlayerBioForPlayerProfile";
inline constexpr auto PrivateProfileKey = "G_PrivateProfile";
inline constexpr auto PlayerUuidKey = "G_PlayerUuid";
inline constexpr auto PlayerLevelKey = "G_PlayerLevel";
inline constexpr auto PlayerTotalExpKey = "G_PlayerTotalExp";
inline constexpr auto AchievesMainRewardGivenKey = "G_AchievesMainRewardGiven";
inline constexpr auto QuizPopupShownCountKey = "G_QuizPopupShownCount";
inline constexpr auto SessionsToShowQuizKey = "G_SessionsToShowQuiz";
inline constexpr auto QuizPopupCompletedCountKey = "G_QuizPopupCompletedCount";
// Stored under a name unlike the constant's. The constant can be renamed freely, but with another
// text a value saved earlier would no longer be found.
inline constexpr auto ZodiacSignKey = "G_DezizSign";
inline constexpr auto DezizMigrationProcessedKey = "G_DezizMigrationProcessed";
inline constexpr auto DezizMigrationEnabledKey = "G_DezizMigrationEnabled";
// Processed, enabled and shown are three separate variables; setting one does not change the
// others.
inline constexpr auto DezizMigrationPopupShownKey = "G_DezizMigrationPopupShown";
inline constexpr auto FeedbackPopupDelayKey = "G_FeedbackPopupDelay";
inline constexpr auto AvatarTopAuthorId = "G_AvatarTopAuthorId";
inline constexpr auto SpinCountAlias = "G_SpinCount";
// Set together with the wheel's timer when an advert was watched, and cleared when that spin has paid.
inline constexpr auto SpinPendingKey = "G_SpinPending";
inline constexpr auto CustomizationNavigationViews = "G_CustomizationNavigationViews";
inline constexpr auto CustomizationNavigationActiveView = "G_CustomizationNavigationActiveView";
// The misspelling in this and the next two is in the stored text as well, while the two names
// above are spelled in full. Correcting the text would make it a different variable.
inline constexpr auto CustomizatioSwipeDurationKey = "G_CustomizatioSwipeDuration";
inline constexpr auto CustomizatioLeftOffsetKey = "G_CustomizatioLeftOffset";
inline constexpr auto CustomizatioRightOffsetKey = "G_CustomizatioRightOffset";

// Device preferences.
inline constexpr auto SoundIsEnable = "SoundIsEnable";
// The names in this group lack the "G_" of the global variables.
inline constexpr auto LaunchesCount = "LaunchesCount";
inline constexpr auto NotifPermissionAllowed = "NotifPermissionAllowed";
inline constexpr auto IsDataPendingToFetchKey = "IsDataPendingToFetch";
// Here "Key" belongs to the stored text too, unlike in the other constants of this group that end
// in it.
inline constexpr auto CharacterDefaultPosKey = "CharacterDefaultPosKey";
inline constexpr auto DezizABTestKey = "DezizABTest";
inline constexpr auto GoogleServerAuthCode = "GoogleServerAuthCode";
// This and the next are beginnings of names, to be completed before use.
inline constexpr auto ScriptLinesCountPrefix = "ScriptLinesCount_";
inline constexpr auto EpisodeProgressPrefix = "EpisodeProgress_";
// AppLifecycle reads it as a number: exactly 1 gives 60 frames a second outside the home screen,
// anything else 30.
inline constexpr auto UnlimitedFpsEnabled = "UnlimitedFpsEnabled";

// Local notifications and the data of push messages.
inline constexpr auto ReEngagementPush1Key = "re_engagement_push_1";
// Differs from the one above in the last digit only, so the two reminders can be told apart.
inline constexpr auto ReEngagementPush2Key = "re_engagement_push_2";
// This and the next must match the message's data letter for letter, capitals included.
inline constexpr auto FCMopenNovelProp = "home_play_open";
inline constexpr auto FCMpushAlias = "notif_alias";

// Places, as analytics events name them.
inline constexpr auto Settings = "settings";
// Events already recorded keep the old text, so changing one of these names would split a place in
// two in the reports.
inline constexpr auto AppLaunch = "app_launch";
inline constexpr auto RewardsMenuTasks = "rm_tasks";
inline constexpr auto FinalStory = "final_story";
inline constexpr auto Gameplay = "gameplay";
inline constexpr auto Home = "home";
inline constexpr auto EpisodeScreen = "episode_screen";
// Written as one word, where other places of two words have an underscore.
inline constexpr auto HubPower = "hubpower";
inline constexpr auto Insights = "insights";
inline constexpr auto PromoBanner = "promo_banner";

// Terms and their parameters.
inline constexpr auto RestartConfirmTitle = "Auto/restart_?";
// The question mark is part of the term's name. The description's term is the title's with "_desc"
// at the end, and the pair for unlocking a card below follows the same pattern.
inline constexpr auto RestartConfirmDescription = "Auto/restart_?_desc";
inline constexpr auto RestartEpisodeKey = "Auto/restart_episode";
inline constexpr auto UnlockNewCardConfirmTitle = "Auto/unlock_new_card";
inline constexpr auto UnlockNewCardConfirmDescription = "Auto/unlock_new_card_desc";
inline constexpr auto UnlockNowKey = "Auto/unlock_now";
inline constexpr auto ArtGalleryGroupKey = "ArtGallery";
inline constexpr auto CountTotalKey = "COUNT_TOTAL";
// Also the beginning of the parameter above: replacing the bare text COUNT would damage
// COUNT_TOTAL as well.
inline constexpr auto CountKey = "COUNT";
inline constexpr auto ValueKey = "VALUE";
// A parameter inside a term, not the global variable TotalEpisodesCountKey.
inline constexpr auto CountTotalEpisodes = "TOTAL_EPISODES";

// Names in story content.
inline constexpr auto ZodiacCardId = "Zodiac_Card_ID";
inline constexpr auto CriminalCardId = "Criminal_Card_ID";
inline constexpr auto FlipCardDescription = "FlipCardDescription";
inline constexpr auto ZodiacAlias = "Zodiac";
// The card's id above begins with this same text, so the two need a comparison of the whole name.
inline constexpr auto CriminalCardAlias = "Criminal_Card";
// Brings no separator of its own: put straight after "cover" it gives "cover256_rounded".
inline constexpr auto RoundedCoversPostfix = "256_rounded";

}  // namespace Constants
