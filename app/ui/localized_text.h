#pragma once
// Keeps a Text showing the translation of a key, also after the player changes the language.
#include <string>

#include "engine/scene/behaviour.h"

namespace app {

class LocalizedText : public engine::Behaviour {
 public:
  explicit LocalizedText(std::string key) : key_(std::move(key)) {}

  const std::string& key() const { return key_; }
  // Writes the translation into the Text beside it.
  void Apply();

  void Awake() override;
  void OnDestroy() override;

 private:
  std::string key_;
  int listener_ = 0;
};

}  // namespace app
