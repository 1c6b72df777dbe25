#pragma once
// One button of a kit message dialog.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace kit {

struct MsgBtnData {
  static constexpr int DEFAULT_TEXT_SIZE = 35;

  int id = 0;
  std::string text;  // a key of the kit's text table shows its translation; other texts as they stand
  engine::Color textColor{1.f, 1.f, 1.f, 1.f};
  engine::Color bgColor{0.f, 0.f, 0.f, 1.f};
  int textSize = DEFAULT_TEXT_SIZE;
  std::function<void()> callback;

  void SefeCallback() const {
    if (callback) callback();
  }
};

}  // namespace kit
