/*
 * Finds and loads backdrop pictures, sizes a picture to cover its parent, and builds the two clips
 * that pop the tip box in and out. The clips address their targets by the path constants of the
 * header, so the nodes they animate must carry those names.
 */
#include "app/screens/screen_art.h"

#include <algorithm>

#include "app/settings/setting_manager.h"
#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace app {
namespace {

constexpr float TIPBOX_OPEN_PEAK_TIME = 0.16f;
constexpr float TIPBOX_OPEN_TIME = 0.24f;
constexpr float TIPBOX_OPEN_FROM = 0.6f;
constexpr float TIPBOX_OPEN_PEAK = 1.04f;
constexpr float TIPBOX_CLOSE_TIME = 0.22f;
constexpr float TIPBOX_CLOSE_TO = 0.7f;
constexpr float SCRIM_ALPHA = 0.55f;

engine::Color Scrim(float alpha) { return {0.f, 0.f, 0.f, alpha}; }

}  // namespace

std::string DefaultBackdropPath() {
  // With an empty list the result is the bare folder, which names no picture.
  const auto& list = SettingManager::Instance().GetBackdropList();
  return std::string(BACKDROP_FOLDER) + (list.empty() ? std::string() : list.front());
}

engine::SpritePtr LoadBackdrop(std::string_view name) {
  // Names outside the backdrop list are turned away before a path is built from them.
  if (!engine::Resources::IsKnownName(name, SettingManager::Instance().GetBackdropList())) return nullptr;
  return engine::Resources::Instance().LoadSprite(std::string(BACKDROP_FOLDER) + std::string(name));
}

void CoverFit::Fit() {
  auto* image = node().GetComponent<engine::Image>();
  engine::Node* parent = node().parent();
  if (!image || !image->sprite() || !parent) return;
  const engine::Vec2 area = parent->size();
  const float w = image->sprite()->Width();
  const float h = image->sprite()->Height();
  // Sizes of 0 are skipped: the picture's would be divided by below, and the parent's would shrink
  // the node to nothing. Update tries again later.
  if (area.x <= 0.f || area.y <= 0.f || w <= 0.f || h <= 0.f) return;
  // The larger ratio covers both directions, the smaller would leave a gap. A 1000 x 1000 picture
  // in a 1000 x 2000 parent has ratios 1 and 2, so it becomes 2000 x 2000 and loses 500 at either
  // side.
  const float scale = std::max(area.x / w, area.y / h);
  const engine::Vec2 size{w * scale, h * scale};
  // Fit also runs from Update, so a node that is already right is left untouched.
  if (node().anchorMin() == Anchor::Center && node().anchorMax() == Anchor::Center && node().sizeDelta() == size) return;
  node().SetAnchors(Anchor::Center, Anchor::Center);
  node().SetPivot(Anchor::Center);
  node().SetAnchoredPosition({});
  node().SetSizeDelta(size);
}

std::shared_ptr<const engine::AnimationClip> TipBoxOpenClip() {
  // Built on the first call and shared by later callers, hence const.
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(std::string(TIPBOX_OPEN_CLIP));
    const std::string box(TIPBOX_PATH);
    // Grows from 0.6 past full size to 1.04, then settles at 1.
    c->Scale(box, {{0.f, {TIPBOX_OPEN_FROM, TIPBOX_OPEN_FROM, 1.f}},
                   {TIPBOX_OPEN_PEAK_TIME, {TIPBOX_OPEN_PEAK, TIPBOX_OPEN_PEAK, 1.f}},
                   {TIPBOX_OPEN_TIME, {1.f, 1.f, 1.f}}});
    // Needed because the close clip ends by switching the box off.
    c->Active(box, {{0.f, true}});
    c->Colour(std::string(TIPBOX_SCRIM_PATH), {{0.f, Scrim(0.f)}, {TIPBOX_OPEN_PEAK_TIME, Scrim(SCRIM_ALPHA)}});
    return std::shared_ptr<const engine::AnimationClip>(c);
  }();
  return clip;
}

std::shared_ptr<const engine::AnimationClip> TipBoxCloseClip() {
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(std::string(TIPBOX_CLOSE_CLIP));
    const std::string box(TIPBOX_PATH);
    c->Scale(box, {{0.f, {1.f, 1.f, 1.f}}, {TIPBOX_CLOSE_TIME, {TIPBOX_CLOSE_TO, TIPBOX_CLOSE_TO, 1.f}}});
    // The box stays active until its shrinking ends, at the same time as the scrim reaches full
    // transparency.
    c->Active(box, {{0.f, true}, {TIPBOX_CLOSE_TIME, false}});
    c->Colour(std::string(TIPBOX_SCRIM_PATH), {{0.f, Scrim(SCRIM_ALPHA)}, {TIPBOX_CLOSE_TIME, Scrim(0.f)}});
    return std::shared_ptr<const engine::AnimationClip>(c);
  }();
  return clip;
}

}  // namespace app
