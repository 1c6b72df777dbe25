#pragma once
// Plays the game's short sound effects by name (a SoundRes field), only while the sound setting
// is on, through the engine's audio. Every effect is loaded once, when the manager is created;
// each play is fire-and-forget and effects may overlap (two in one frame both play).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

namespace app {

class SoundManager : public engine::Singleton<SoundManager> {
 public:
  SoundManager();

  void PlaySound(std::string_view name);

  // the twelve effect names, in SoundRes order
  const std::vector<std::string>& SoundNames() const { return soundNames_; }

 private:
  std::vector<std::string> soundNames_;
};

}  // namespace app
