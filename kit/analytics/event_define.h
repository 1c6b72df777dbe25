/*
 * Holds the event names as compile-time views of literals, which lets other code build constant
 * tables from them. PellGameAnalytics also uses the login and milestone names as the keys of its
 * stored once-only flags, so a changed text both renames the event and forgets that it was sent.
 * Only the error names are built at run time, by SdkErrorEventKey.
 */
#pragma once
// The kit's analytics event names.
#include <string>
#include <string_view>

namespace kit {

// The fixed int base lets the enum be passed by value here without its definition, and makes the
// cast to int in SdkErrorEventKey keep the value.
enum class AdSdkError : int;

class EventDefine {
 public:
  // ad forms and actions
  static constexpr std::string_view ADBanner = "ADBanner";
  static constexpr std::string_view ADInterstitial = "ADInterstitial";
  static constexpr std::string_view ADRewardVideo = "ADRewardVideo";
  // An action is the middle part of the GA ad event ("ADBanner:Request:type") and the parameter
  // key in the cloud one.
  static constexpr std::string_view AdActionRequest = "Request";
  static constexpr std::string_view AdActionLoaded = "Loaded";
  static constexpr std::string_view AdActionFail = "Fail";
  static constexpr std::string_view AdActionClick = "Click";
  static constexpr std::string_view AdActionOpen = "Open";
  static constexpr std::string_view AdActionFinished = "Finished";

  // self-promotion
  static constexpr std::string_view AD_RECOMMEND_QUIT = "AD_RECOMMEND_QUIT";
  static constexpr std::string_view AD_RECOMMEND_ICON = "AD_RECOMMEND_ICON";
  static constexpr std::string_view AD_RECOMMEND_INTERSTITIAL = "AD_RECOMMEND_INTERSTITIAL";

  // day-N logins
  static constexpr std::string_view Game_Day_1 = "day1_login";
  // Days count from the first start as day 1, so "day2_login" belongs to one day after it.
  static constexpr std::string_view Game_Day_2 = "day2_login";
  static constexpr std::string_view Game_Day_3 = "day3_login";
  static constexpr std::string_view Game_Day_4 = "day4_login";
  static constexpr std::string_view Game_Day_5 = "day5_login";
  static constexpr std::string_view Game_Day_6 = "day6_login";
  static constexpr std::string_view Game_Day_7 = "day7_login";
  static constexpr std::string_view Game_Day_14 = "day14_login";
  static constexpr std::string_view Game_Day_30 = "day30_login";
  static constexpr std::string_view Game_Day_60 = "day60_login";
  static constexpr std::string_view Game_Day_90 = "day90_login";

  // milestones
  static constexpr std::string_view First_Game_Start = "First_Game_Start";
  static constexpr std::string_view First_Game_Complete = "First_Game_Complete";
  // The number is the completed-game count at which PellGameAnalytics sends the event.
  static constexpr std::string_view Game_Complete_2 = "Game_Complete_2";
  static constexpr std::string_view Game_Complete_3 = "Game_Complete_3";
  static constexpr std::string_view Game_Complete_5 = "Game_Complete_5";
  static constexpr std::string_view Game_Complete_10 = "Game_Complete_10";
  static constexpr std::string_view Game_Complete_15 = "Game_Complete_15";
  static constexpr std::string_view Game_Complete_20 = "Game_Complete_20";
  static constexpr std::string_view Game_Complete_30 = "Game_Complete_30";

  // rewarded video steps (declared for games)
  static constexpr std::string_view RVEvent_Click = "Click";
  static constexpr std::string_view RVEvent_Show = "Show";
  static constexpr std::string_view RVEvent_Close = "Close";
  static constexpr std::string_view RVEvent_Watch = "Watch";
  static constexpr std::string_view RVEvent_Finished = "Finished";

  // kit errors
  static constexpr std::string_view SdkError_Remoteconfig_Fetch = "Remoteconfig_Fetch";
  // The spelling is part of the reported name; changing it would start a separate event.
  static constexpr std::string_view SdkError_ShowInti_Nofill = "ShowInti_Nofill";
  static constexpr std::string_view SdkError_ShowRewardVideo_Nofill = "ShowRewardVideo_Nofill";
  // The ":" makes CloudAnalytics::OnEvent drop these events, while GaAnalytics passes them on.
  static constexpr std::string_view SDK_ERROR_FORMAT = "SdkError:{0}";

  // The event name of an ad-facade error value (1 fetch_remoteconfig_error,
  // 2 interstitial_show_nofill, 3 rewardvideo_show_nofill); "" for every other value.
  static std::string SdkErrorEventKey(AdSdkError error);
  static std::string SdkErrorEventKey(int error);
};

}  // namespace kit
