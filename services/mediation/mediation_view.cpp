/*
 * Builds the test ads out of scene nodes and tears them down again. The banner and the full-screen
 * cover both hang under whatever Parent picks at that moment, and opening one replaces the
 * previous one of its kind. The view holds its nodes through weak handles and tests them before
 * use. Clicks and closes only run the caller's callbacks; the view itself changes nothing until
 * the caller calls HideBanner or CloseFullscreen.
 */
#include "services/mediation/mediation_view.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/common/back_key_holder.h"

namespace services {
namespace {

constexpr engine::Color CREATIVE_COLOR{0.16f, 0.45f, 0.78f, 1.f};
constexpr engine::Color COVER_COLOR{0.08f, 0.09f, 0.12f, 1.f};
constexpr engine::Color CLOSE_COLOR{0.85f, 0.85f, 0.88f, 1.f};
constexpr engine::Color TEXT_COLOR{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color DARK_TEXT_COLOR{0.1f, 0.1f, 0.1f, 1.f};
constexpr int BANNER_FONT = 30;
constexpr int TITLE_FONT = 56;
constexpr int BODY_FONT = 34;
constexpr float TITLE_HEIGHT = 120.f;

engine::Text* AddLabel(engine::Node& parent, const char* name, const std::string& text, int size,
                       const engine::Color& color) {
  engine::Node* node = parent.AddChild(name);
  node->StretchToParent();
  auto* label = node->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->color = color;
  // Text takes no touches, so a tap on a label reaches the button it is drawn on.
  label->raycastTarget = false;
  return label;
}

void Remove(engine::Weak<engine::Node>& node) {
  if (node) engine::Destroy(node.Get());
  node.Reset();
}

}  // namespace

// The ads are removed one by one because they may sit under a canvas the view does not own;
// removing ownRoot_ alone would leave them there.
MediationView::~MediationView() {
  Remove(banner_);
  Remove(fullscreen_);
  Remove(ownRoot_);
}

// The order of choice is the parent that was set, then the scene's ad canvas, then an overlay of
// the view's own, made once and reused while it lives. Null means there is no current scene, and
// the callers then draw nothing and keep what they had.
engine::Node* MediationView::Parent() {
  if (parent_) return parent_.Get();
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  if (engine::Node* canvas = scene->Find(AD_CANVAS_NAME)) return canvas;
  if (!ownRoot_) {
    engine::Node* root = scene->CreateNode("TestAdOverlay");
    root->AddComponent<engine::Canvas>()->sortingOrder = OVERLAY_ORDER;
    root->AddComponent<engine::CanvasScaler>();
    ownRoot_ = root;
  }
  return ownRoot_.Get();
}

void MediationView::ShowBanner(bool top, const std::string& label, const engine::Color& background,
                               std::function<void()> onClick) {
  engine::Node* parent = Parent();
  if (!parent) return;
  Remove(banner_);
  engine::Node* strip = parent->AddChild("TestBanner");
  // The edge serves as both anchor and pivot: at the top it is 1, so the strip hangs down from the
  // upper edge; at the bottom it is 0, so it stands on the lower one.
  const float edge = top ? 1.f : 0.f;
  strip->SetAnchors({0.f, edge}, {1.f, edge});
  strip->SetPivot({0.5f, edge});
  strip->SetAnchoredPosition({0.f, 0.f});
  strip->SetSizeDelta({0.f, BANNER_HEIGHT});
  auto* back = strip->AddComponent<engine::Image>();
  back->color = background;
  // Only the creative in the middle takes clicks; touches on the strip beside it are not caught by
  // this image.
  back->raycastTarget = false;

  engine::Node* creative = strip->AddChild("Creative");
  creative->SetAnchors({0.5f, 0.f}, {0.5f, 1.f});
  creative->SetSizeDelta({CREATIVE_WIDTH, 0.f});
  creative->AddComponent<engine::Image>()->color = CREATIVE_COLOR;
  creative->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  AddLabel(*creative, "Label", label, BANNER_FONT, TEXT_COLOR);
  banner_ = strip;
  // Each new creative comes in as the canvas's last child; a full-screen ad up there stays on top.
  if (fullscreen_) fullscreen_->SetAsLastSibling();
}

void MediationView::HideBanner() { Remove(banner_); }

void MediationView::OpenFullscreen(const std::string& title, const std::string& subtitle,
                                   std::function<void()> onClose, std::function<void()> onClick) {
  engine::Node* parent = Parent();
  if (!parent) return;
  Remove(fullscreen_);
  engine::Node* cover = parent->AddChild("TestFullscreenAd");
  cover->StretchToParent();
  // An opaque raycast target over the whole canvas: nothing under it gets a touch.
  cover->AddComponent<engine::Image>()->color = COVER_COLOR;
  cover->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  // A full-screen ad is a screen of its own on a phone: the back key is its, not the game's.
  cover->AddComponent<BackKeyHolder>();

  engine::Node* head = cover->AddChild("Title");
  head->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
  head->SetSizeDelta({0.f, TITLE_HEIGHT});
  // The three text rows are each 120 high and offset by +120, 0 and -120, so title, subtitle and
  // countdown stack without overlapping.
  head->SetAnchoredPosition({0.f, TITLE_HEIGHT});
  AddLabel(*head, "Text", title, TITLE_FONT, TEXT_COLOR);

  engine::Node* sub = cover->AddChild("Subtitle");
  sub->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
  sub->SetSizeDelta({0.f, TITLE_HEIGHT});
  AddLabel(*sub, "Text", subtitle, BODY_FONT, TEXT_COLOR);

  engine::Node* count = cover->AddChild("Countdown");
  count->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
  count->SetSizeDelta({0.f, TITLE_HEIGHT});
  count->SetAnchoredPosition({0.f, -TITLE_HEIGHT});
  countdown_ = AddLabel(*count, "Text", "", BODY_FONT, TEXT_COLOR);

  // Added after the rest of the cover's children so that it lies above them and above the cover's
  // own click area. The negative offsets move it inward from the top right corner.
  engine::Node* close = cover->AddChild("CloseButton");
  close->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  close->SetPivot({1.f, 1.f});
  close->SetSizeDelta({CLOSE_SIZE, CLOSE_SIZE});
  close->SetAnchoredPosition({-CLOSE_MARGIN, -CLOSE_MARGIN});
  close->AddComponent<engine::Image>()->color = CLOSE_COLOR;
  close->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClose));
  AddLabel(*close, "Text", "X", BODY_FONT, DARK_TEXT_COLOR);
  cover->SetAsLastSibling();
  fullscreen_ = cover;
}

void MediationView::SetCountdown(const std::string& text) {
  if (countdown_) countdown_->SetText(text);
}

void MediationView::CloseFullscreen() {
  Remove(fullscreen_);
  // Dropping the handle makes a late SetCountdown do nothing once the ad is closed.
  countdown_.Reset();
}

}  // namespace services
