#pragma once
// Labels whose translations vary a lot in length shrink to their box instead of spilling out.
namespace engine {
class Button;
class Text;
}

namespace app {

// Smallest share of its own size a shrinking label is drawn at.
inline constexpr float SHRINK_MIN_SCALE = 0.6f;

// The text may be drawn as small as SHRINK_MIN_SCALE of its size when it would not fit.
void ShrinkToFit(engine::Text& text);
// The same for a button's "Label"; the button is handed back.
engine::Button* ShrinkLabelToFit(engine::Button* button);

}  // namespace app
