#include "kit/util/show_fps.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace kit {
namespace {
constexpr const char* LABEL_NODE = "FPSLabel";
constexpr engine::Vec2 TOP_LEFT{0.f, 1.f};
}  // namespace

void ShowFPS::Awake() {
  lastInterval = static_cast<float>(scene().clock().unscaledTime());
  frames = 0;
  ShowLabel();
}

void ShowFPS::Update() {
  ++frames;
  const float now = static_cast<float>(scene().clock().unscaledTime());
  if (now > lastInterval + f_UpdateInterval) {
    fps = static_cast<float>(frames) / (now - lastInterval);
    frames = 0;
    lastInterval = now;
  }
  if (engine::Node* label = node().FindChild(LABEL_NODE)) {
    if (auto* text = label->GetComponent<engine::Text>()) text->SetText(Label());
  }
}

std::string ShowFPS::Label() const { return fmt::format("FPS:{:.2f}", fps); }

void ShowFPS::ShowLabel() {
  // Placed from the top-left corner, as an on-screen overlay label is.
  engine::Node* label = node().FindChild(LABEL_NODE);
  if (!label) label = node().AddChild(LABEL_NODE);
  label->SetAnchors(TOP_LEFT, TOP_LEFT);
  label->SetPivot(TOP_LEFT);
  label->SetAnchoredPosition({LABEL_POSITION.x, -LABEL_POSITION.y});
  label->SetSizeDelta(LABEL_SIZE);
  auto* text = label->GetComponent<engine::Text>();
  if (!text) text = label->AddComponent<engine::Text>();
  text->SetFontSize(LABEL_FONT_SIZE);
  text->SetColor(LABEL_COLOR);
  text->SetText(Label());
}

}  // namespace kit
