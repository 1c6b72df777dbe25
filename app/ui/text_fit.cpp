/*
 * Lets texts shrink by setting a minimum font size worked out from their current size.
 */
#include "app/ui/text_fit.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace app {

void ShrinkToFit(engine::Text& text) {
  // Rounded up, so size 32 gives 20 rather than 19. Set the font size before calling this.
  text.SetMinFontSize(int(std::ceil(float(text.fontSize()) * SHRINK_MIN_SCALE)));
}

engine::Button* ShrinkLabelToFit(engine::Button* button) {
  // A null button, or one without a "Label" text, is returned unchanged.
  engine::Node* label = button ? button->node().FindChild("Label") : nullptr;
  if (engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr) ShrinkToFit(*text);
  return button;
}

}  // namespace app
