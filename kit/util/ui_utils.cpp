#include "kit/util/ui_utils.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace kit {
engine::Routine UIUtils::SetTexture(engine::Weak<engine::RawImage>, std::string, std::function<void()> callback) {
  if (callback) callback();
  co_return;
}
engine::Color UIUtils::ColorWithHtmlStr(std::string_view) { return PARSE_FAILURE_COLOR; }
bool UIUtils::TryParseHtmlColor(std::string_view, engine::Color&) { return false; }
engine::Vec2 UIUtils::SwitchToRectTransform(const engine::Node&, const engine::Node&) { return {}; }
}  // namespace kit
