#include "services/common/back_key_holder.h"

#include "engine/input/event_system.h"

namespace services {

void BackKeyHolder::OnEnable() {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events || listener_ >= 0) return;
  events_ = events;
  listener_ = events->AddBackKeyListener([self = engine::Weak<BackKeyHolder>(this)] {
    engine::EventSystem* current = engine::EventSystem::Current();
    if (!self || !current) return;
    current->TakeBackKey();
    if (self->onBack) self->onBack();
  });
}

void BackKeyHolder::OnDisable() {
  if (listener_ >= 0 && events_ && events_ == engine::EventSystem::Current()) events_->RemoveBackKeyListener(listener_);
  listener_ = -1;
  events_ = nullptr;
}

}  // namespace services
