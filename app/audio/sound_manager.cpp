#include "app/audio/sound_manager.h"

#include "app/audio/sound_res.h"
#include "app/settings/setting_manager.h"
#include "engine/audio/audio.h"

namespace app {

SoundManager::SoundManager() : soundNames_(SoundRes::ALL.begin(), SoundRes::ALL.end()) {
  // Loading at start-up keeps the first card sound from waiting for its file.
  for (const auto& name : soundNames_) engine::Audio::Instance().Preload(name);
}

void SoundManager::PlaySound(std::string_view name) {
  if (!SettingManager::Instance().GetSound()) return;
  engine::Audio::Instance().Play(name);
}

}  // namespace app
