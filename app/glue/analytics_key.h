/*
 * Holds the analytics names as compile-time views over literals, so they need no set-up and stay
 * valid for the whole run. For a once-only event the same text is both the name sent and the key
 * of its stored flag, so changing the text makes an existing install look as if the event had
 * never gone out.
 */
#pragma once
// The game's analytics event names. The once-only events keep a stored flag under their name.
#include <string_view>

namespace app {

struct AnalyticsKey {
  // The analytics bookkeeping uses this name as a stored flag, read as true when absent.
  static constexpr std::string_view IsFirstPlayer = "IsFirstPlayer";
  static constexpr std::string_view First_Game_Complete = "First_Game_Complete";
  static constexpr std::string_view First_Game_Start = "First_Game_Start";
  static constexpr std::string_view Level_Start = "Level_Start";
  static constexpr std::string_view Level_Replay = "Level_Replay";
  static constexpr std::string_view Level_Complete = "Level_Complete";
  static constexpr std::string_view Setting_Suit = "Setting_Suit";
  static constexpr std::string_view Setting_Deal = "Setting_Deal";
  static constexpr std::string_view Setting_Orientation = "Setting_Orientation";
  static constexpr std::string_view RateUs = "RateUs";
  // The text, not the identifier, is what is sent and stored: the second completed game goes out
  // as Game_Complete_2.
  static constexpr std::string_view Second_Game_Complete = "Game_Complete_2";
  static constexpr std::string_view Third_Game_Complete = "Game_Complete_3";
  static constexpr std::string_view Fifth_Game_Complete = "Game_Complete_5";
  static constexpr std::string_view Tenth_Game_Complete = "Game_Complete_10";
  static constexpr std::string_view Day2_login = "day2_login";
  static constexpr std::string_view Day3_login = "day3_login";
  static constexpr std::string_view Day4_login = "day4_login";
  static constexpr std::string_view Day5_login = "day5_login";
  static constexpr std::string_view Day6_login = "day6_login";
  static constexpr std::string_view Day7_login = "day7_login";
  static constexpr std::string_view Day14_login = "day14_login";
  static constexpr std::string_view Day30_login = "day30_login";
  static constexpr std::string_view Day60_login = "day60_login";
  static constexpr std::string_view Day90_login = "day90_login";
};

}  // namespace app
