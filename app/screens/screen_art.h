#pragma once
// Looks shared by the game screens: text styles, the table backdrop, and the pop clips of the
// start and pause boxes.
#include <memory>
#include <string>
#include <string_view>

#include "app/ui/widgets_builder.h"
#include "engine/anim/clip.h"
#include "engine/res/sprite.h"
#include "engine/scene/behaviour.h"

namespace app {

namespace Screens {
// Full-screen layers reach this far past the screen, under the safe-area insets.
inline constexpr float OVERHANG = 400.f;
inline constexpr engine::Color SHADOW_TEXT{0.f, 0.f, 0.f, 0.45f};
inline constexpr engine::Color PANEL_TEXT{0.36f, 0.26f, 0.14f, 1.f};
inline constexpr engine::Color VALUE_TEXT{0.18f, 0.42f, 0.22f, 1.f};

inline TextStyle HeadlineStyle() {
  return engine::TextStyle{FontSize::HEADLINE + 8, Palette::TEXT_LIGHT, engine::TextAnchor::MiddleCenter,
                           engine::Text::FontStyle::Bold, false};
}
inline TextStyle CounterStyle() {
  return engine::TextStyle{FontSize::BODY, Palette::TEXT_LIGHT, engine::TextAnchor::MiddleLeft,
                           engine::Text::FontStyle::Bold, false};
}
inline TextStyle SmallLabelStyle() {
  return engine::TextStyle{FontSize::SMALL - 4, Palette::TEXT_LIGHT, engine::TextAnchor::MiddleCenter,
                           engine::Text::FontStyle::Normal, false};
}
}  // namespace Screens

// ---- the table backdrop ------------------------------------------------------------------------
inline constexpr std::string_view BACKDROP_FOLDER = "Texture/Bg/";
std::string DefaultBackdropPath();
// The backdrop picture of that name, or null when it is not a known backdrop.
engine::SpritePtr LoadBackdrop(std::string_view name);

// Keeps its node covering the parent with the picture's aspect (centred, cropped at the edges),
// so one portrait backdrop also fills a landscape screen.
class CoverFit : public engine::Behaviour {
 public:
  void Fit();
  void Awake() override { Fit(); }
  void Update() override { Fit(); }
};

// ---- the start and pause boxes' clips -----------------------------------------------------------
inline constexpr std::string_view TIPBOX_OPEN_CLIP = "AM_UI_TipBox_OP";
inline constexpr std::string_view TIPBOX_CLOSE_CLIP = "AM_UI_TipBox_Close";
// The box the clips scale, and the dimming layer they fade, as children of the animated root.
inline constexpr std::string_view TIPBOX_PATH = "TipBox";
inline constexpr std::string_view TIPBOX_SCRIM_PATH = "Background";
std::shared_ptr<const engine::AnimationClip> TipBoxOpenClip();
std::shared_ptr<const engine::AnimationClip> TipBoxCloseClip();

}  // namespace app
