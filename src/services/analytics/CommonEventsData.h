// The vocabulary of analytics. Reports depend on these texts, misspellings included.
#pragma once

#include "core/Enum.h"

namespace CommonEventsData {

// Start, consent and permissions.
inline constexpr auto FirstlaunchSplashscreenShownEvent = "firstlaunch_splashscreen_shown";
// With auto, each of these constants is a const char*, so == between two of them compares
// addresses, not letters. Compare through QString, as EventValues::IsOneOf does. The inline
// keyword gives the whole program one copy, so many source files can include this header.
inline constexpr auto AnalyticspermissionShownEvent = "analyticspermission_shown";
inline constexpr auto AnalyticspermissionAllowedEvent = "analyticspermission_allowed";
inline constexpr auto AnalyticspermissionDeniedEvent = "analyticspermission_denied";
// The analytics permission has three outcomes to report, the notification permission below only
// two. A handler shared by both prompts needs a separate case for this one.
inline constexpr auto AnalyticspermissionNotDeterminedEvent = "analyticspermission_not_determined";
inline constexpr auto TosppShownEvent = "tospp_shown";
inline constexpr auto TosppConfirmedEvent = "tospp_confirmed";
// The spelling "cliked" is part of the text. The constant can be renamed at will, but a changed
// text would start a second series in the reports and end the old one.
inline constexpr auto TosClikedEvent = "tos_cliked";
inline constexpr auto PpClikedEvent = "pp_cliked";
inline constexpr auto NotifpermissionShownEvent = "notifpermission_shown";
inline constexpr auto NotifpermissionAllowedEvent = "notifpermission_allowed";
inline constexpr auto NotifpermissionDeniedEvent = "notifpermission_denied";

// Attribution.
inline constexpr auto AfConversionDataEvent = "af_conversion_data";
inline constexpr auto AfAttributionDataEvent = "af_attribution_data";
// AppsFlyerAnalyticsServiceImplementor::OnDeepLink sends this, and only when the link holds a
// "deep_link_value". The value travels under the key "source", so a report on deep links has to
// read that parameter.
inline constexpr auto AfDeeplinkValueEvent = "af_deeplink_value";

// Story playback.
inline constexpr auto StoryDropOutEvent = "story_dropout";
inline constexpr auto StoryCharnameShownEvent = "story_charname_shown";
// Name, style and choice each have a shown and a confirmed text with the same stem, as in
// story_style_shown and story_style_confirmed. Change the stem in both or in neither.
inline constexpr auto StoryCharnameConfirmedEvent = "story_charname_confirmed";
inline constexpr auto StoryStyleShownEvent = "story_style_shown";
inline constexpr auto StoryStyleConfirmedEvent = "story_style_confirmed";
inline constexpr auto StoryChoiceShownEvent = "story_choice_shown";
inline constexpr auto StoryChoiceConfirmedEvent = "story_choice_confirmed";
// Unlike the three steps above, this one has no confirmed partner in the list.
inline constexpr auto StoryMagicShownEvent = "story_magic_shown";
// This whole text is also the start of story_settings_shown and its siblings further down. IsOneOf
// compares complete names and keeps them apart, while a prefix test would not.
inline constexpr auto StorySettingsEvent = "story_settings";
inline constexpr auto StoryHomeEvent = "story_home";

// Episode end.
inline constexpr auto FinishedEpisodeScreenShownEvent = "finished_episode_screen_shown";
inline constexpr auto FinishedEpisodeScreenUnlockEvent = "finished_episode_screen_unlock";
// The ending is one run of letters, "countinuetmrw", with no underscore inside. Copy it from here
// when writing a query, as it can't be worked out from the pattern of its neighbours.
inline constexpr auto FinishedEpisodeScreenCountinuetmrwEvent = "finished_episode_screen_countinuetmrw";
inline constexpr auto FinishedEpisodeScreenRestartEvent = "finished_episode_screen_restart";
// This text lacks the "finished_episode_screen" stem and is spelled "finshed", so a filter on that
// stem passes over it and has to name it separately.
inline constexpr auto FinshedPlayforfreeEvent = "finshed_playforfree";
// These three are separate from nek_shown and nek_close further down. A total for both groups has
// to add up both sets of texts.
inline constexpr auto NekEpisodeScreenShownEvent = "nek_episode_screen_shown";
inline constexpr auto NekEpisodeScreenCloseEvent = "nek_episode_screen_close";
inline constexpr auto NekEpisodeScreenGetkeysEvent = "nek_episode_screen_getkeys";
inline constexpr auto UnlockCardShownEvent = "unlock_card_shown";
inline constexpr auto UnlockCardCloseEvent = "unlock_card_close";
// The bare stem is an event of its own. A substring search for "unlock_card" finds this one as
// well as unlock_card_shown and unlock_card_close, so match the full text.
inline constexpr auto UnlockCardEvent = "unlock_card";
inline constexpr auto FesOpenCardPressedEvent = "fes_open_card_pressed";
inline constexpr auto FesViewStatsEvent = "fes_view_stats";
inline constexpr auto RestartConfirmShownEvent = "restart_confirm_shown";
inline constexpr auto RestartConfirmCloseEvent = "restart_confirm_close";
// The pattern breaks here: the text is restart_confirmed, with no underscore after "confirm". A
// filter on "restart_confirm_" finds the shown and close events but not this one.
inline constexpr auto RestartConfirmedEvent = "restart_confirmed";
inline constexpr auto RecPlayPressedEvent = "rec_play_pressed";

// Home and episode screen.
inline constexpr auto HomeShownEvent = "home_shown";
inline constexpr auto HomePlayPressedEvent = "home_play_pressed";
// The word "story" comes last, so this text begins with the whole of home_shown. Counting by
// prefix would add these events to those of the home screen.
inline constexpr auto HomeShownStoryEvent = "home_shown_story";
inline constexpr auto HomeMainPressedEvent = "home_main_pressed";
inline constexpr auto HomeAgPressedEvent = "home_ag_pressed";
inline constexpr auto HomeRewardsPressedEvent = "home_rewards_pressed";
// The text has no "home" in it and the constant has no Event ending, yet it is an event like its
// neighbours. Search the reports for profile_pressed.
inline constexpr auto HomeProfilePressed = "profile_pressed";
// Not the same as profile_back, which stands among the settings events further down. The two texts
// differ only by the ending, so take care which constant a back button uses.
inline constexpr auto ProfileBackPressedEvent = "profile_back_pressed";
inline constexpr auto AchievementsPressedEvent = "achievements_pressed";
inline constexpr auto IconChangePressedEvent = "icon_change_pressed";
inline constexpr auto LevelInfoPressedEvent = "level_info_pressed";
inline constexpr auto LevelInfoShownEvent = "level_info_shown";
inline constexpr auto LevelInfoCloseEvent = "level_info_close";
inline constexpr auto DiscoverPressedEvent = "discover_pressed";
inline constexpr auto CategoryPressedEvent = "category_pressed";
inline constexpr auto CategoryShownEvent = "category_shown";
inline constexpr auto CategoryChoiceEvent = "category_choice";
inline constexpr auto TropeCollectionShownEvent = "trope_collection_shown";
inline constexpr auto DizPlayPressedEvent = "diz_play_pressed";
inline constexpr auto LikePlayPressedEvent = "like_play_pressed";
inline constexpr auto HubpowerPressedEvent = "hubpower_pressed";
inline constexpr auto HubpowerShownEvent = "hubpower_shown";
inline constexpr auto HubpowerCloseEvent = "hubpower_close";
inline constexpr auto EpisodeScreenShownEvent = "episode_screen_shown";
inline constexpr auto EpisodeScreenBackEvent = "episode_screen_back";
inline constexpr auto EpisodePlayPressedEvent = "episode_play_pressed";
// The general restart text is a prefix of the two below, which tell a restart of the novel from
// one of the episode. Only full names keep the three counts apart.
inline constexpr auto EpisodeScreenRestartEvent = "episode_screen_restart";
inline constexpr auto EpisodeScreenRestartNovelEvent = "episode_screen_restart_novel";
inline constexpr auto EpisodeScreenRestartEpisodeEvent = "episode_screen_restart_episode";
inline constexpr auto InsightPressedEvent = "insight_pressed";

// Profile, settings and system popups.
inline constexpr auto SignInPressedEvent = "sign_in_pressed";
inline constexpr auto SignInFailedEvent = "sign_in_failed";
inline constexpr auto SignInSuccessEvent = "sign_in_success";
inline constexpr auto SignOutPressedEvent = "sign_out_pressed";
inline constexpr auto CustomizeItemUnlockEvent = "customize_item_unlock";
inline constexpr auto CustomizeItemTappedEvent = "customize_item_tapped";
inline constexpr auto CustomizeSavedEvent = "customize_saved";
inline constexpr auto CustomizeTabViewedEvent = "customize_tab_viewed";
inline constexpr auto GenderSelectedEvent = "gender_selected";
inline constexpr auto DataPriorityPopupShownEvent = "data_priority_popup_shown";
inline constexpr auto DataPriorityPopupApplyEvent = "data_priority_popup_apply";
// Here the word is split as "pop_up", while other texts in this header write "popup". A search for
// "popup" therefore misses all three exit events.
inline constexpr auto ExitPopUpShownEvent = "exit_pop_up_shown";
inline constexpr auto ExitPopUpCloseEvent = "exit_pop_up_close";
inline constexpr auto ExitPopUpQuitEvent = "exit_pop_up_quit";

// Onboarding, quiz and tutorial.
inline constexpr auto TutorialStepShownEvent = "tutorial_step_shown";
inline constexpr auto TutorialStepCompletedEvent = "tutorial_step_completed";

// Insights and gallery.
inline constexpr auto IncompleteInsightShownEvent = "incomplete_insight_shown";
inline constexpr auto IncompleteInsightCloseEvent = "incomplete_insight_close";
// The text "complete_insight" is also contained in "incomplete_insight". A substring filter for
// the complete ones collects the incomplete ones too, so it must match from the start of the name.
inline constexpr auto CompleteInsightShownEvent = "complete_insight_shown";
inline constexpr auto CompleteInsightCloseEvent = "complete_insight_close";
inline constexpr auto CompleteInsightViewEvent = "complete_insight_view";
inline constexpr auto InsightMenuShownEvent = "insight_menu_shown";
inline constexpr auto InsightMenuBackEvent = "insight_menu_back";
inline constexpr auto InsightSwitchEvent = "insight_switch";
inline constexpr auto AgNovelsPressedEvent = "ag_novels_pressed";
inline constexpr auto AgOpenArtPressedEvent = "ag_open_art_pressed";
inline constexpr auto AgFullartTapEvent = "ag_fullart_tap";
inline constexpr auto AgFullartCloseEvent = "ag_fullart_close";
inline constexpr auto AgBonusClaimEvent = "ag_bonus_claim";

// Achievements.
inline constexpr auto AchieveFullTapEvent = "achieve_full_tap";
inline constexpr auto AchieveFullShownEvent = "achieve_full_shown";
inline constexpr auto AchieveFullShareEvent = "achieve_full_share";
inline constexpr auto AchieveFullCloseEvent = "achieve_full_close";
inline constexpr auto AchieveGiftShownEvent = "achieve_gift_shown";
inline constexpr auto AchieveGiftShareEvent = "achieve_gift_share";
inline constexpr auto AchieveGiftCloseEvent = "achieve_gift_close";

// Leagues and social.
inline constexpr auto FollowersScreenShownEvent = "followers_screen_shown";
inline constexpr auto FollowersUnfollowPromptShownEvent = "followers_unfollow_prompt_shown";
inline constexpr auto FollowersFollowSuccessEvent = "followers_follow_success";
inline constexpr auto FollowersUnfollowSuccessEvent = "followers_unfollow_success";
inline constexpr auto FollowersLeaderboardPressedEvent = "followers_leaderboard_pressed";
inline constexpr auto ExperienceGrantEvent = "experience_grant";
inline constexpr auto LeaderboardInfoShownEvent = "leaderboard_info_shown";
// The leaderboard texts end in "_closed", where the popups above end in "_close". The closing text
// therefore can't be formed by adding a fixed ending to a stem.
inline constexpr auto LeaderboardInfoClosedEvent = "leaderboard_info_closed";

// The leaderboards.
inline constexpr auto LeaderboardShownEvent = "leaderboard_shown";
inline constexpr auto LeaderboardWeeklyShownEvent = "leaderboard_weekly_shown";
// This is the only text here with a hyphen, "all-time". Code that accepts nothing but letters,
// digits and underscores in an event name would reject or alter it.
inline constexpr auto LeaderboardAllTimeShownEvent = "leaderboard_all-time_shown";
inline constexpr auto LeaderboardGlobalPressedEvent = "leaderboard_global_pressed";
inline constexpr auto LeaderboardFriendsPressedEvent = "leaderboard_friends_pressed";
inline constexpr auto LeaderboardInfoPressedEvent = "leaderboard_info_pressed";
inline constexpr auto LeaderboardClosedEvent = "leaderboard_closed";
inline constexpr auto LeaderboardBlockerShownEvent = "leaderboard_blocker_shown";
inline constexpr auto LeaderboardBlockerClosedEvent = "leaderboard_blocker_closed";

// Rewards and live events.
inline constexpr auto RmShownEvent = "rm_shown";
// The constant is spelled RMBback, but the text is plain rm_back and follows the pattern of the
// group.
inline constexpr auto RMBbackEvent = "rm_back";
inline constexpr auto RmFortunewheelPressedEvent = "rm_fortunewheel_pressed";
inline constexpr auto RmRpPressedEvent = "rm_rp_pressed";
inline constexpr auto RmHearthuntPressedEvent = "rm_hearthunt_pressed";
inline constexpr auto RmSocialjoinPressedEvent = "rm_socialjoin_pressed";
// The next four add a network to rm_socialjoin_pressed. Their endings are not the values of
// social_type: Facebook is "fb" here and "facebook" there, Instagram "inst" and "instagram".
// Neither can be built from the other.
inline constexpr auto RmSocialjoinPressedFbEvent = "rm_socialjoin_pressed_fb";
inline constexpr auto RmSocialjoinPressedInstEvent = "rm_socialjoin_pressed_inst";
inline constexpr auto RmSocialjoinPressedThreadsEvent = "rm_socialjoin_pressed_threads";
inline constexpr auto RmSocialjoinPressedTiktokEvent = "rm_socialjoin_pressed_tiktok";
// Reddit stands outside the rm_socialjoin_pressed group, so a filter on that stem leaves it out,
// although "reddit" is among the social values below.
inline constexpr auto RmRedditPressedEvent = "rm_reddit_pressed";
inline constexpr auto RmTaskPressedEvent = "rm_task_pressed";
inline constexpr auto RmEventsPressedEvent = "rm_events_pressed";
inline constexpr auto RmTaskClaimEvent = "rm_task_claim";
// A claim in the second list of daily tasks.
inline constexpr auto RmTaskClaimSecondEvent = "rm_task_claim_second";
inline constexpr auto RmClickWatchAddEvent = "rm_click_watch_add";
// The click and the success are two events, and the success text begins with the click text.
// Counting by prefix would mix both into one total.
inline constexpr auto RmClickWatchAddSuccessEvent = "rm_click_watch_add_success";
inline constexpr auto RpBackEvent = "rp_back";
// The endings "settings" and "story" match the two RPDirection values below. A new direction would
// need both a text here and a value there to keep that match.
inline constexpr auto RpBackSettingsEvent = "rp_back_settings";
inline constexpr auto RpBackStoryEvent = "rp_back_story";
inline constexpr auto RpEnterCodeEvent = "rp_enter_code";
inline constexpr auto RpCopyCodeEvent = "rp_copy_code";
inline constexpr auto RpSettingPressedEvent = "rp_setting_pressed";
inline constexpr auto RpPopupRewardShownEvent = "rp_popup_reward_shown";
inline constexpr auto RpPopupRewardGetEvent = "rp_popup_reward_get";
inline constexpr auto RpPopupRewardCloseEvent = "rp_popup_reward_close";
inline constexpr auto DebuggerEnabledEvent = "debugger_enabled";
// Written "heart_hunt" here but "hearthunt" in rm_hearthunt_pressed, so one search term does not
// find both.
inline constexpr auto HeartHuntActionEvent = "heart_hunt_action";
inline constexpr auto EventPopupShownEvent = "event_popup_shown";
inline constexpr auto EventPopupPressedEvent = "event_popup_pressed";
inline constexpr auto EventPopupCloseEvent = "event_popup_close";
inline constexpr auto FindHeartsEvent = "find_hearts";
inline constexpr auto RetentionPopupShownEvent = "retention_popup_shown";
inline constexpr auto RetentionPopupClaimEvent = "retention_popup_claim";
inline constexpr auto FortunewheelShownEvent = "fortunewheel_shown";
inline constexpr auto FortunewheelAdsEvent = "fortunewheel_ads";
inline constexpr auto FortunewheelAdsSuccessEvent = "fortunewheel_ads_success";
// FortuneWheelAnalytics adds first_launch to this event and to fortunewheel_shown, and to no other
// wheel event. It compares the full text, so use these constants rather than a retyped name.
inline constexpr auto FortunewheelClickCloseEvent = "fortunewheel_click_close";
inline constexpr auto FortunewheelFreespinEvent = "fortunewheel_freespin";
// The word "free" comes first, so a filter on texts starting with "fortunewheel" does not include
// this press.
inline constexpr auto FreeFortunewheelPressedEvent = "free_fortunewheel_pressed";

// Not-enough popups.
inline constexpr auto NedShownEvent = "ned_shown";
// The ned and nek texts differ by one letter, as do the keys ned_type and nek_type. Swapping two
// of these constants still compiles and shows up only as wrong figures in the reports.
inline constexpr auto NedCloseEvent = "ned_close";
inline constexpr auto NekShownEvent = "nek_shown";
inline constexpr auto NekCloseEvent = "nek_close";

// The week's results of the leagues.
inline constexpr auto LeaderboardWeekResultShownEvent = "leaderboard_week_result_shown";
inline constexpr auto LeaderboardWeekResultClosedEvent = "leaderboard_week_result_closed";

// Loading timers.
inline constexpr auto StartLoadingTimerEvent = "start_loading_timer";
// Each loading timer has its own event name, so the start and the episodes can be told apart
// without reading a parameter.
inline constexpr auto EpisodeLoadingTimerEvent = "episode_loading_timer";

// The settings, the settings inside a story and the language popup.
inline constexpr auto ProfileSettingsPressedEvent = "profile_settings_pressed";
inline constexpr auto ProfileSoundEvent = "profile_sound";
inline constexpr auto ProfileFpsEvent = "profile_fps";
inline constexpr auto ProfileBackEvent = "profile_back";
inline constexpr auto ProfileSupportEvent = "profile_support";
inline constexpr auto ProfileTosEvent = "profile_tos";
inline constexpr auto ProfilePpEvent = "profile_pp";
inline constexpr auto ProfileDeleteAccEvent = "profile_delete_acc";
inline constexpr auto StorySettingsShownEvent = "story_settings_shown";
inline constexpr auto StorySettingsSoundEvent = "story_settings_sound";
inline constexpr auto StorySettingsFpsEvent = "story_settings_fps";
inline constexpr auto StorySettingsSupportEvent = "story_settings_support";
inline constexpr auto StorySettingsCloseEvent = "story_settings_close";
inline constexpr auto LangChangeShownEvent = "lang_change_shown";
inline constexpr auto LangChangeCloseEvent = "lang_change_close";
inline constexpr auto LangChangeConfirmedEvent = "lang_change_confirmed";
// A parameter key, not an event, although it stands in a list of events. Passing it as an event's
// name would compile, since both kinds of constant have the same type.
inline constexpr auto ConfirmedLanguageProp = "confirmed_language";

// The feedback popup and the in-story rating popup.
inline constexpr auto FeedbackPopupShownEvent = "feedback_popup_shown";
inline constexpr auto FeedbackPopupCloseEvent = "feedback_popup_close";
inline constexpr auto FeedbackPopupLaterEvent = "feedback_popup_later";
// FeedbackPopupPressedButtonClick holds the same text but names a stored preference. They are
// separate constants, so the event can be renamed alone. Changing the preference's text would make
// a device forget that the button had been pressed.
inline constexpr auto FeedbackPopupPressedEvent = "feedback_popup_pressed";
// The device preference that the mail button sets.
inline constexpr auto FeedbackPopupPressedButtonClick = "feedback_popup_pressed";
inline constexpr auto RateusPopupShownEvent = "rateus_popup_shown";
inline constexpr auto RateusPopupRatedEvent = "rateus_popup_rated";
inline constexpr auto RateusPopupSkippedEvent = "rateus_popup_skipped";

// The story quiz.
inline constexpr auto QuizPopupShownEvent = "quiz_popup_shown";
inline constexpr auto QuizNovelLikeEvent = "quiz_novel_like";
inline constexpr auto QuizNovelDislikeEvent = "quiz_novel_dislike";
inline constexpr auto QuizNovelNpEvent = "quiz_novel_np";
inline constexpr auto QuizRateShownEvent = "quiz_rate_shown";
inline constexpr auto QuizPopupCloseEvent = "quiz_popup_close";
inline constexpr auto QuizPopupStartEvent = "quiz_popup_start";
inline constexpr auto QuizRateCloseEvent = "quiz_rate_close";
inline constexpr auto QuizRateConfirmedEvent = "quiz_rate_confirmed";

// The first-launch quiz.
inline constexpr auto FirstOnbShownEvent = "first_onb_shown";
inline constexpr auto FirstOnbStartEvent = "first_onb_start";
// The first-launch quiz shares the "quiz_" stem with the story quiz above, for example quiz_shown
// against quiz_popup_shown. A prefix filter would merge two different quizzes.
inline constexpr auto QuizShownEvent = "quiz_shown";
inline constexpr auto QuizAnswerSelectedEvent = "quiz_answer_selected";
inline constexpr auto PersonOnbShownEvent = "person_onb_shown";
inline constexpr auto RecommendationsShownEvent = "recommendations_shown";
inline constexpr auto QuizStorySelectedEvent = "quiz_story_selected";
inline constexpr auto QuizHomeSelectedEvent = "quiz_home_selected";
inline constexpr auto SkiphomePlayPressedEvent = "skiphome_play_pressed";
inline constexpr auto SkiphomeShownEvent = "skiphome_shown";
inline constexpr auto LastOnbShownEvent = "last_onb_shown";
inline constexpr auto OnbChoiceShownEvent = "onb_choice_shown";
inline constexpr auto OnbChoiceConfirmedEvent = "onb_choice_confirmed";
inline constexpr auto OnbTypeProp = "onb_type";
inline constexpr auto QuestionNumberIdProp = "question_number_id";
// Three keys concern a question: question_number_id, question_id and question_text. They are
// distinct parameters, and Set would treat each as a separate entry, never as a replacement for
// another.
inline constexpr auto QuestionIdProp = "question_id";
inline constexpr auto QVariantProp = "q_variant";
// The key is spelled "confirme_answer_text", while the similar key for story choices is
// "confirmed_choice_text". Use the constants, as retyping the key from memory would create a new
// parameter.
inline constexpr auto ConfirmeAnswerTextProp = "confirme_answer_text";
inline constexpr auto AnswerPositionProp = "answer_position";
// EventParameters holds a single text for each key, so several ids have to be joined into one
// string before they are set here.
inline constexpr auto RecommendedStoryIdsProp = "recommended_story_ids";
inline constexpr auto CardPositionProp = "card_position";
// Flags are not sent as JSON booleans. EventParameters turns every value into text and JsonOf
// writes that text as a string, so a report has to compare this parameter with text.
inline constexpr auto IsTopMatchProp = "is_top_match";
inline constexpr auto StoryTagsProp = "story_tags";

// Parameter keys.
inline constexpr auto DeviceUuidProp = "device_uuid";
// Unless the caller gives a value, this is DeviceInfo::UniqueDeviceId: the first 32 of the 64 hex
// digits of a SHA-256 digest, kept in the preferences. It follows the device, so two players on
// one device share it.
inline constexpr auto UniqueUserIdProp = "unique_user_id";
// Filled in as "dev" for a debug build and "prod" otherwise, unless the event already has a value.
inline constexpr auto BuildProp = "build";
// Added by default only once the engine is initialized. Earlier events go out without this key, so
// a report must expect it to be missing.
inline constexpr auto PlayerLevelProp = "player_level";
// Two sources fill this. AddCatalogueStory writes the story's title through ToAnalyticsName, and
// PlayedStory writes the script's name as it is, so check which helper an event uses before
// joining reports on it.
inline constexpr auto StoryNameProp = "story_name";
// AddCatalogueEpisode puts the episode's title here, while PlayedEpisode puts the number of the
// loaded book part. The same key can thus hold either kind of value, depending on the event.
inline constexpr auto EpisodeNameProp = "episode_name";
inline constexpr auto CharacterNameProp = "character_name";
inline constexpr auto CharacterStyleProp = "character_style";
inline constexpr auto ChosenStyleProp = "chosen_style";
inline constexpr auto ScriptLineProp = "script_line";
inline constexpr auto PlayedCommandProp = "played_command";
inline constexpr auto DropoutFromProp = "dropout_from";
inline constexpr auto QuestionTextProp = "question_text";
inline constexpr auto ConfirmedChoiceTextProp = "confirmed_choice_text";
inline constexpr auto MagicAllocatedProp = "magic_allocated";
inline constexpr auto HomeCtaProp = "home_cta";
inline constexpr auto DirectionProp = "direction";
inline constexpr auto FromProp = "from";
inline constexpr auto AxisProp = "axis";
inline constexpr auto TropeProp = "trope";
inline constexpr auto GenreProp = "genre";
inline constexpr auto CurrencyTypeProp = "currency_type";
// A number becomes text on its way out: an amount of 5 reaches the JSON as a string. Sums in a
// report need a conversion first.
inline constexpr auto AmountProp = "amount";
inline constexpr auto FromPriceProp = "from_price";
inline constexpr auto RatingProp = "rating";
inline constexpr auto HasPaidOptionsProp = "has_paid_options";
inline constexpr auto IsPaidOptionProp = "is_paid_option";
inline constexpr auto PaidOptionPriceProp = "paid_option_price";
inline constexpr auto PaidOptionCurrencyProp = "paid_option_currency";
inline constexpr auto BackgroundNameProp = "background_name";
inline constexpr auto KeysAmountUnlockProp = "keys_amount_unlock";
// Suppose an event already holds 3 keys and the player now has 5. AddBalances leaves 3, the value
// the caller recorded, and SetBalances writes 5. Choose by whether the event describes an earlier
// moment or the present one.
inline constexpr auto BalanceKeysProp = "balance_keys";
inline constexpr auto BalanceDiamondsProp = "balance_diamonds";
inline constexpr auto TextShownProp = "text_shown";
inline constexpr auto CharacterEmotionProp = "character_emotion";
inline constexpr auto FinishedProp = "finished";
inline constexpr auto FirstLaunchProp = "first_launch";
inline constexpr auto TimerProp = "timer";
inline constexpr auto SignInTypeProp = "sign_in_type";
inline constexpr auto ArtsNameProp = "arts_name";
inline constexpr auto AmountDizProp = "amount_diz";
inline constexpr auto AmountLikeProp = "amount_like";
inline constexpr auto SwipedProp = "swiped";
inline constexpr auto AchieveNameProp = "achieve_name";
inline constexpr auto AchieveStatusProp = "achieve_status";
inline constexpr auto StatusProp = "status";
inline constexpr auto FirstTimeShownProp = "first_time_shown";
inline constexpr auto ChosenNovelProp = "chosen_novel";
inline constexpr auto InsightStageProp = "insight_stage";
inline constexpr auto SwitchTypeProp = "switch_type";
inline constexpr auto OpenedUnpurchasedInsightsProp = "opened_unpurchased_insights";
inline constexpr auto OpenedInsightsProp = "opened_insights";
inline constexpr auto NedTypeProp = "ned_type";
inline constexpr auto NekTypeProp = "nek_type";
inline constexpr auto FesTypeProp = "fes_type";
inline constexpr auto FesTypeTestProp = "fes_type_test";
// A parameter key in spite of its name, which lacks the Prop ending. It does not hold the event's
// own name, which is passed to SendEvent separately.
inline constexpr auto EventType = "event_type";
inline constexpr auto HeartIdProp = "heart_id";
inline constexpr auto HeartsFoundProp = "hearts_found";
inline constexpr auto TabFromProp = "tab_from";
inline constexpr auto TabToProp = "tab_to";
inline constexpr auto AccessTypeProp = "access_type";
inline constexpr auto IsOwnedProp = "is_owned";
inline constexpr auto UnlockCostProp = "unlock_cost";
inline constexpr auto UnlockedProp = "unlocked";
inline constexpr auto ItemTypeProp = "item_type";
inline constexpr auto ItemIdProp = "item_id";
inline constexpr auto ChangedFieldsProp = "changed_fields";
inline constexpr auto GenderProp = "gender";
inline constexpr auto DataTypeProp = "data_type";
inline constexpr auto TutorialNameProp = "tutorial_name";
inline constexpr auto PushTextProp = "push_text";
// AddCatalogueStory takes a story's id but writes only story_name. An event that needs the id has
// to set this key itself.
inline constexpr auto StoryIdProp = "story_id";
inline constexpr auto RewardDiamondsProp = "reward_diamonds";
inline constexpr auto LeagueIdProp = "league_id";
inline constexpr auto LeagueResultStateProp = "league_result_state";
inline constexpr auto RankProp = "rank";
inline constexpr auto WeeklyXpProp = "weekly_xp";
inline constexpr auto SignedInProp = "signed_in";
inline constexpr auto ListTypeProp = "list_type";
inline constexpr auto ListCountProp = "list_count";
inline constexpr auto ActionProp = "action";
inline constexpr auto LeaderboardTabProp = "leaderboard_tab";
inline constexpr auto LeaderboardSocialTabProp = "leaderboard_social_tab";
inline constexpr auto LeaderboardBlockerProp = "leaderboard_blocker";
inline constexpr auto XpBeforeProp = "xp_before";
inline constexpr auto XpAfterProp = "xp_after";
inline constexpr auto XpAddedProp = "xp_added";
inline constexpr auto XpSourceProp = "xp_source";
inline constexpr auto PlayerLevelBeforeProp = "player_level_before";
inline constexpr auto PlayerLevelAfterProp = "player_level_after";
// This key ends in Property instead of Prop, so a search of the code for constants ending in Prop
// does not find it.
inline constexpr auto BonusTypeProperty = "bonus_type";
inline constexpr auto SocialTypeProp = "social_type";
inline constexpr auto SourceProp = "source";
// This key and the two below are field names that AppsFlyer uses in its conversion data, so their
// spelling must stay as that service has it.
inline constexpr auto AfStatusProp = "af_status";
inline constexpr auto MediaSourceProp = "media_source";
inline constexpr auto CampaignIdProp = "campaign_id";

// The networks of the reward menu's social links.
inline constexpr auto RMSocialTypeFacebookValue = "facebook";
// These are values for a parameter, not keys or events. They are full lower-case names, unlike the
// short endings "fb" and "inst" of the press events.
inline constexpr auto RMSocialTypeInstagramValue = "instagram";
inline constexpr auto RMSocialTypeRedditValue = "reddit";
inline constexpr auto RMSocialTypeThreadsValue = "threads";
inline constexpr auto RMSocialTypeTiktokValue = "tiktok";
inline constexpr auto RPDirectionSettingsValue = "settings";
inline constexpr auto RPDirectionStoryValue = "story";

// Pieces of a bonus type.
inline constexpr auto DailyLogin = "daily_login";
// This and the two below start with an underscore, so they can be appended directly to a preceding
// text. Adding another separator would double it.
inline constexpr auto ChoiceFree = "_fc";
inline constexpr auto ChoicePremium = "_pc";
// Source files here open the whole namespace with a using directive. A short name like this then
// becomes ambiguous where a global type has the same name, and has to be qualified.
inline constexpr auto Episode = "_ep";

// User properties.
inline constexpr auto PlayFabIdAmplitude = "PlayFab ID";
// From here on the names are set with SetUserProperty, which describes the user and not one event.
// This one is true when the "free_keys_in" test gives "v2" and false for any other value.
inline constexpr auto FreeKeysInAmplitude = "Free Keys In";
// Written when the engine is ready and again on each change of language, so it follows the current
// language rather than the first one.
inline constexpr auto InAppLanguageAmplitude = "In App Language";
// The constant mentions PlayFabId, but the value is the player's count of keys.
// UpdateCurrencyProps writes it together with the diamonds, so both are as recent as its last
// call.
inline constexpr auto PlayFabIdKeysCountAmplitude = "Keys Amount";
inline constexpr auto DiamondsCountAmplitude = "Diamonds Amount";
// The text has spaces, capitals and brackets, unlike the event keys. It must be kept to the
// letter, or Amplitude records a second property beside the old one.
inline constexpr auto CompletedNovelsAmplitude = "Completed Novels (Released)";

// The values run from Home as 0 to Gallery as 6. Adding one in the middle shifts all those after
// it, so append new ones if a number may have been stored.
enum class FromType { Home, Story, Choice, FinalScreen, PlayerProfile, Rewards, Gallery };
// The enumerators are repeated by hand, so a new one has to be added to both lists.
NAMED_ENUM(FromType, Home, Story, Choice, FinalScreen, PlayerProfile, Rewards, Gallery)

}  // namespace CommonEventsData
