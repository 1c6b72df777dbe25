/*
 * Holds the back key while enabled; the weak self makes the handler do nothing once the component
 * is gone.
 */
#include "services/common/back_key_holder.h"

#include "engine/scene/weak.h"

namespace services {

void BackKeyHolder::OnEnable() {
  claim_.Claim(engine::EventSystem::BackKeyLevel::Screen, [self = engine::Weak<BackKeyHolder>(this)] {
    if (self && self->onBack) self->onBack();
  });
}

void BackKeyHolder::OnDisable() { claim_.Release(); }

}  // namespace services
