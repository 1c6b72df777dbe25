/*
 * Gathers the bus's message names as compile-time constants, so that senders and listeners share
 * one spelling, and repeats them in an array for code that walks through them. A mistyped constant
 * fails to compile, whereas a mistyped literal would just be another name.
 */
#pragma once
// The names of the messages on the game's bus. Each value is exactly its own name.
#include <array>
#include <string_view>

namespace core {

struct MsgType {
  static constexpr std::string_view Game_Card_Move = "Game_Card_Move";
  static constexpr std::string_view Game_Undo = "Game_Undo";
  static constexpr std::string_view Game_CardBackStyleChange = "Game_CardBackStyleChange";
  static constexpr std::string_view Game_CardFrontStyleChange = "Game_CardFrontStyleChange";
  static constexpr std::string_view Game_StateChange = "Game_StateChange";  // data: GameState
  // Data travels as std::any, so the sender must post exactly the type the handler casts to: an
  // int posted here would not any_cast to bool.
  static constexpr std::string_view Game_BgMusic = "Game_BgMusic";          // data: bool
  static constexpr std::string_view Game_ShowAdOnMainStackDeal = "Game_ShowAdOnMainStackDeal";
  static constexpr std::string_view UI_Menu_NewGame = "UI_Menu_NewGame";
  static constexpr std::string_view UI_Menu_Undo = "UI_Menu_Undo";
  static constexpr std::string_view UI_Menu_Replay = "UI_Menu_Replay";
  static constexpr std::string_view UI_Menu_Hit = "UI_Menu_Hit";
  static constexpr std::string_view UI_Menu_DailyGame = "UI_Menu_DailyGame";  // data: the chosen day
  static constexpr std::string_view UI_Setting_Orientation_Changed = "UI_Setting_Orientation_Changed";  // data: int
  static constexpr std::string_view UI_Setting_LeftHand_Changed = "UI_Setting_LeftHand_Changed";
  static constexpr std::string_view UI_Setting_AutoHint_Changed = "UI_Setting_AutoHint_Changed";
  static constexpr std::string_view UI_Backdrop_Changed = "UI_Backdrop_Changed";
  static constexpr std::string_view UI_Daily_Open = "UI_Daily_Open";
  static constexpr std::string_view UI_RestrictedDeal_Tip = "UI_RestrictedDeal_Tip";

  // Keep this in step with the constants above. A nineteenth entry does not compile until the size
  // is raised, but a constant left out of the list goes unnoticed, and removing an entry without
  // lowering the size leaves an empty name at the end.
  static constexpr std::array<std::string_view, 18> ALL = {
      Game_Card_Move,   Game_Undo,          Game_CardBackStyleChange,
      Game_CardFrontStyleChange,            Game_StateChange,
      Game_BgMusic,     Game_ShowAdOnMainStackDeal,
      UI_Menu_NewGame,  UI_Menu_Undo,       UI_Menu_Replay,
      UI_Menu_Hit,      UI_Menu_DailyGame,  UI_Setting_Orientation_Changed,
      UI_Setting_LeftHand_Changed,          UI_Setting_AutoHint_Changed,
      UI_Backdrop_Changed,                  UI_Daily_Open,
      UI_RestrictedDeal_Tip};
};

}  // namespace core
