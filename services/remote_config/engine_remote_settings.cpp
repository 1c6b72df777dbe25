#include "services/remote_config/engine_remote_settings.h"

namespace services {
EngineRemoteSettings::~EngineRemoteSettings() {
  if (worker_.joinable()) worker_.join();
}
void EngineRemoteSettings::Start() { started_ = true; }
void EngineRemoteSettings::WaitForWorker() {
  if (worker_.joinable()) worker_.join();
}
bool EngineRemoteSettings::HasKey(std::string_view key) const { return Find(key) != nullptr; }
std::string EngineRemoteSettings::GetString(std::string_view, std::string_view d) const { return std::string(d); }
bool EngineRemoteSettings::GetBool(std::string_view, bool d) const { return d; }
float EngineRemoteSettings::GetFloat(std::string_view, float d) const { return d; }
uint64_t EngineRemoteSettings::AddUpdatedListener(Listener listener) {
  listeners_[nextId_] = std::move(listener);
  return nextId_++;
}
void EngineRemoteSettings::RemoveUpdatedListener(uint64_t id) { listeners_.erase(id); }
void EngineRemoteSettings::Apply(const nlohmann::json&) {}
const EngineRemoteSettings::Value* EngineRemoteSettings::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}
}  // namespace services
