/*
 * Compile-time names for UIManager::Show. They view string literals, which last the whole run, so
 * click handlers can capture them without a copy. A changed value must change together with the
 * name its template is registered under.
 */
#pragma once
// The names views are opened by ("Prefabs/<name>"); a screen's VIEW_NAME is its entry here.
#include <string_view>

namespace app::ViewNames {

inline constexpr std::string_view UIHome = "UIHome";
inline constexpr std::string_view UIHomeOption = "UIHomeOption";
inline constexpr std::string_view UIPause = "UIPause";
inline constexpr std::string_view UIStartGameBox = "UIStartGameBox";
inline constexpr std::string_view UIDaily = "UIDaily";
inline constexpr std::string_view UIStatistics = "UIStatistics";
inline constexpr std::string_view UIOption = "UIOption";
inline constexpr std::string_view UITheme = "UITheme";
inline constexpr std::string_view UILanguages = "UILanguages";
inline constexpr std::string_view UIBackdrop = "UIBackdrop";
inline constexpr std::string_view UICardBackStyle = "UICardBackStyle";
inline constexpr std::string_view UICardFrontStyle = "UICardFrontStyle";

}  // namespace app::ViewNames
