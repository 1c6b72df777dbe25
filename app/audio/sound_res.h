/*
 * Names the sound effects at compile time. SoundManager copies ALL to preload the files, and the
 * same values serve as names for its PlaySound. ALL is kept by hand: a new name must be added
 * there too, with the array size raised, or it is not preloaded.
 */
#pragma once
// The game's sound effects by name: each is the WAV file "Sound/<name>.wav" among the assets.
#include <array>
#include <string_view>

namespace app {

struct SoundRes {
  static constexpr std::string_view achievement = "achievement";
  // The value, not the field name, selects the file: this one is "Sound/card_error-wav.wav".
  static constexpr std::string_view card_error = "card_error-wav";
  static constexpr std::string_view cardbacksite = "cardbacksite-wav";
  static constexpr std::string_view draw_card1 = "draw_card1-wav";
  static constexpr std::string_view draw_card3 = "draw_card3-wav";
  static constexpr std::string_view main_menu_slide_in = "main_menu_slide_in-wav";
  static constexpr std::string_view main_menu_slide_out = "main_menu_slide_out-wav";
  static constexpr std::string_view new_deal = "new_deal-wav";
  static constexpr std::string_view new_record = "new_record";
  static constexpr std::string_view place_card = "place_card-wav";
  static constexpr std::string_view undo = "undo";
  static constexpr std::string_view victory = "victory-wav";

  // all twelve, in this order
  static constexpr std::array<std::string_view, 12> ALL = {
      achievement,         card_error, cardbacksite, draw_card1, draw_card3, main_menu_slide_in,
      main_menu_slide_out, new_deal,   new_record,   place_card, undo,       victory};
};

}  // namespace app
