/*
 * Names the entries that SettingManager and other owners of stored data read and write. The
 * strings are a storage format: after a change to one, the value saved under the old string is no
 * longer found and the default applies.
 */
#pragma once
// Every stored key of the game's settings, saved game and player records. The stored key is the
// field name, except the three settings whose meaning changed once and moved to a "_1" key, so
// values written under the old names are never read back.
#include <string_view>

namespace app {

// Each string must be unique, or two entries would overwrite each other.
struct PrefsKey {
  // saved game
  static constexpr std::string_view GameData_Stacks = "GameData_Stacks";
  static constexpr std::string_view GameData_CardState = "GameData_CardState";
  static constexpr std::string_view GameData_RandomCards = "GameData_RandomCards";
  static constexpr std::string_view GameData_Records = "GameData_Records";
  static constexpr std::string_view GameData_Win = "GameData_Win";
  static constexpr std::string_view GameData_Score = "GameData_Score";
  static constexpr std::string_view GameData_Step = "GameData_Step";
  static constexpr std::string_view GameData_Time = "GameData_Time";
  static constexpr std::string_view GameData_Date = "GameData_Date";
  static constexpr std::string_view GameData_State = "GameData_State";
  static constexpr std::string_view GameData_Difficulty = "GameData_Difficulty";
  static constexpr std::string_view GameData_Type = "GameData_Type";
  static constexpr std::string_view GameData_LevelCode = "GameData_LevelCode";

  // player records
  static constexpr std::string_view Player_Daily_TotoalCrown = "Player_Daily_TotoalCrown";
  // No other key should start with this text, as it could then collide with a month's key.
  static constexpr std::string_view Player_Daily_Month = "Player_Daily_Month";  // prefix of the month keys
  static constexpr std::string_view Player_Statistics = "Player_Statistics";
  static constexpr std::string_view Player_GameToday = "Player_GameToday";
  static constexpr std::string_view Player_PlayTime = "Player_PlayTime";
  static constexpr std::string_view Player_FirstWin = "Player_FirstWin";
  static constexpr std::string_view Player_FirstStart = "Player_FirstStart";

  // settings
  static constexpr std::string_view Setting_Backdrop = "Setting_Backdrop";
  // Holds a picture name, checked against the card-back list when read. The front style below is
  // stored as an index from 0 to 4 instead.
  static constexpr std::string_view Setting_CardBackStyle = "Setting_CardBackStyle";
  static constexpr std::string_view Setting_CardFrontStyle = "Setting_CardFrontStyle";
  static constexpr std::string_view Setting_AutoHint = "Setting_AutoHint";
  // Stores the index, not the suit count: 2 stands for four suits.
  static constexpr std::string_view Setting_Difficulty = "Setting_Difficulty";
  static constexpr std::string_view Setting_Sound = "Setting_Sound";
  // A value left under plain "Setting_LeftHand" is ignored, so such a player starts with the
  // default, off.
  static constexpr std::string_view Setting_LeftHand = "Setting_LeftHand_1";
  static constexpr std::string_view Setting_Language = "Setting_Language";
  // Whether this key exists matters: while it is missing, the orientation follows the tablet
  // check, and saving any valid value ends that.
  static constexpr std::string_view Setting_Orientation = "Setting_Orientation";
  static constexpr std::string_view Setting_RestrictedDeal = "Setting_RestrictedDeal_1";
  static constexpr std::string_view Setting_Music = "Setting_Music_1";
  static constexpr std::string_view Setting_Notification = "Setting_Notification";
  // The three developer entries hold integers, not booleans, and read as 1 when missing.
  static constexpr std::string_view Setting_DeveloperWin = "Setting_DeveloperWin";
  static constexpr std::string_view Setting_DeveloperMoveCard = "Setting_DeveloperMoveCard";
  static constexpr std::string_view Setting_DeveloperPlayCard = "Setting_DeveloperPlayCard";
};

}  // namespace app
