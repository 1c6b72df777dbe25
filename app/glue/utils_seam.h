#pragma once
// The kit's device helpers the screens use. Sending the app to the background is the phone's
// way to leave without closing; the desktop minimises the window.
#include "engine/runner/application.h"

namespace app {

class UtilsSeam {
 public:
  static void SentToBack() { engine::Application::MoveToBack(); }
};

}  // namespace app
