#pragma once
// The kit's broadcast channel: named messages with typed payloads ("MESSAGE_ADCONFIG_READY",
// "MESSAGE_ADSDK_EVENT", ...), delivered synchronously on the sender's thread (the main one).
#include "engine/core/singleton.h"
#include "engine/msg/dispatcher.h"

namespace kit {

class KitMessenger : public engine::Dispatcher, public engine::Singleton<KitMessenger> {
 public:
  using engine::Singleton<KitMessenger>::Instance;
};

}  // namespace kit
