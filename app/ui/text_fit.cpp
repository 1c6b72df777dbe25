#include "app/ui/text_fit.h"

#include <cmath>

#include "engine/ui/text.h"

namespace app {

void ShrinkToFit(engine::Text& text) {
  text.SetMinFontSize(int(std::ceil(float(text.fontSize()) * SHRINK_MIN_SCALE)));
}

}  // namespace app
