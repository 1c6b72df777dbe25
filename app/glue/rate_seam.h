#pragma once
// The game-complete dialog's calls into the kit's rate prompt. Without the kit's configuration the
// prompt is never due, as with an absent "rate_pop"; should it be asked for anyway, the caller's
// close callback still runs, so the next game starts.
#include <functional>

namespace app {

class RateSeam {
 public:
  static bool IsShowRate() { return false; }
  static void ShowRateDialog(const std::function<void()>& closeCallback) {
    if (closeCallback) closeCallback();
  }
};

}  // namespace app
