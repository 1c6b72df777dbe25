/*
 * Loads key-value settings once and delivers them later on the main thread. Start reads the file
 * right away but holds the values back in a closure, which a scene timer or the main thread's
 * queue runs; Apply then swaps the stored values and calls the listeners. Until that moment the
 * getters find nothing and return the caller's default.
 */
#include "services/remote_config/engine_remote_settings.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"
#include "services/common/json_file.h"

namespace services {
namespace {
constexpr const char* WHO = "remote settings";
}  // namespace

void EngineRemoteSettings::Start() {
  if (started_) return;
  started_ = true;
  const std::filesystem::path folder = DataFolder();
  const nlohmann::json settings = LoadSettings(DEFAULTS_RESOURCE, folder.empty() ? folder : folder / FILE_NAME, WHO);
  // Clamped at both ends: 8 becomes 5 seconds, and -1 becomes 0, which takes the posted path
  // below.
  const double delay = std::clamp(Field<double>(settings, "load_delay", 0.0, WHO), 0.0, MAX_LOAD_DELAY_SECONDS);
  // A "values" entry of the wrong kind is passed on as it is; Apply checks for an object and logs
  // it.
  nlohmann::json values = settings.contains("values") ? settings["values"] : nlohmann::json::object();
  engine::LifeWatch life = life_.Watch();
  auto deliver = [this, life, values = std::move(values)] {
    if (life) Apply(values);
  };
  engine::Scene* scene = engine::Scene::Current();
  if (delay > 0 && scene) {
    scene->timers().After(delay, std::move(deliver));
  } else {
    engine::MainThread::Post(std::move(deliver));
  }
}

void EngineRemoteSettings::Apply(const nlohmann::json& values) {
  // An update replaces everything: a key missing from the new values disappears instead of keeping
  // its old value.
  values_.clear();
  if (values.is_object()) {
    for (const auto& [key, value] : values.items()) {
      if (value.is_string()) {
        values_[key] = value.get<std::string>();
      } else if (value.is_boolean()) {
        values_[key] = value.get<bool>();
      } else if (value.is_number()) {
        // Whole numbers are stored as double too, so 3 becomes 3.0 and only GetFloat can read it.
        values_[key] = value.get<double>();
      } else {
        engine::Log::Warning(std::string(WHO) + ": \"" + key + "\" is not a text, bool or number, left out");
      }
    }
  } else {
    engine::Log::Warning(std::string(WHO) + ": \"values\" is not an object, no values");
  }
  // a copy: a listener may add or remove listeners
  const auto listeners = listeners_;
  // Ids grow with each registration and the map is ordered by id, so listeners run in the order
  // they were added. One added during this loop waits for the next update.
  for (const auto& [id, listener] : listeners) listener();
}

// The pointer goes into the map and is good only until the next Apply clears it.
const EngineRemoteSettings::Value* EngineRemoteSettings::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool EngineRemoteSettings::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string EngineRemoteSettings::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  // No conversion between types: a stored true read as a string gives the default, although HasKey
  // reports the key. The other getters follow the same rule.
  if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
  return std::string(defaultValue);
}

bool EngineRemoteSettings::GetBool(std::string_view key, bool defaultValue) const {
  const Value* v = Find(key);
  if (const auto* b = v ? std::get_if<bool>(v) : nullptr) return *b;
  return defaultValue;
}

float EngineRemoteSettings::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  if (const auto* d = v ? std::get_if<double>(v) : nullptr) return static_cast<float>(*d);
  return defaultValue;
}

uint64_t EngineRemoteSettings::AddUpdatedListener(Listener listener) {
  // Ids start at 1, so 0 is not given out and a caller can use it for "no listener".
  listeners_[nextId_] = std::move(listener);
  return nextId_++;
}

}  // namespace services
