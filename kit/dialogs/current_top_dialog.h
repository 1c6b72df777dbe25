#pragma once
// The kit dialog on top: the one most recently registered. A top whose object is gone counts as
// no top.
#include "engine/core/singleton.h"
#include "engine/scene/weak.h"

namespace kit {

class PellView;

class CurrentTopDialog : public engine::Singleton<CurrentTopDialog> {
 public:
  engine::Weak<PellView> mCurrentTopDialog;
};

}  // namespace kit
