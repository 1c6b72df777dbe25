/*
 * Registers how the loading view is built: a scrim over the full root, an hourglass in the middle
 * and a label beneath it.
 */
#include "app/ui/ui_loading.h"

#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"

namespace app {
namespace {
constexpr engine::Vec2 HOURGLASS_SIZE{160.f, 160.f};
constexpr engine::Vec2 LABEL_SIZE{600.f, 60.f};
constexpr float LABEL_BELOW = 130.f;
}  // namespace

void RegisterLoadingViewTemplate() {
  engine::Templates::Instance().Register(UIManager::TemplatePath(UILoading::VIEW_NAME), [](engine::Node& root) {
    Place::Fill().ApplyTo(root);
    MakeScrim(root, ScrimStyle());
    MakeImage(root, "Hourglass", Place::Center(HOURGLASS_SIZE), UISprite("ad_break"));
    // The hourglass ends 80 below the middle and the label begins at 100, which leaves 20 between
    // them.
    MakeLabel(root, "Label", Place::Center(LABEL_SIZE, {0.f, -LABEL_BELOW}), "common.loading",
              TextStyle::Title());
    // UIManager::Show looks for a UIView on the root node and destroys the node if there is none.
    root.AddComponent<UILoading>();
  });
}

}  // namespace app
