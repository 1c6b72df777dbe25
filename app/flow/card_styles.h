#pragma once
// The card art the settings choose, put on every card of the table: the back style and the face
// style. A back that cannot be loaded leaves the cards as they are.

namespace app {

struct CardStyles {
  static void ApplyCardBackStyle();
  static void ApplyCardFrontStyle();
};

}  // namespace app
