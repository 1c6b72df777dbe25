#include "kit/util/show_fps.h"

namespace kit {
void ShowFPS::Awake() {}
void ShowFPS::Update() {}
std::string ShowFPS::Label() const { return {}; }
void ShowFPS::ShowLabel() {}
}  // namespace kit
