#pragma once
// Views of other screens that these screens open by name ("Prefabs/<name>"): a view that is not
// built in yet simply does not show.
#include <string_view>

namespace app::ViewNames {

inline constexpr std::string_view UIDaily = "UIDaily";
inline constexpr std::string_view UIStatistics = "UIStatistics";
inline constexpr std::string_view UIOption = "UIOption";
inline constexpr std::string_view UITheme = "UITheme";
inline constexpr std::string_view UILanguages = "UILanguages";
inline constexpr std::string_view UIBackdrop = "UIBackdrop";
inline constexpr std::string_view UICardBackStyle = "UICardBackStyle";
inline constexpr std::string_view UICardFrontStyle = "UICardFrontStyle";

}  // namespace app::ViewNames
