#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"

namespace engine {

Audio::~Audio() {
  FinishOpening();
  CloseDevice();
}

bool Audio::TryOpen(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES) != 0) {
    error = Mix_GetError();
    // Without a sound card this can wait ~100 ms for SDL's device watcher to stop: one more
    // reason to open away from the main thread.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void Audio::Opened(bool ok, const std::string& error) {
  if (!ok) {
    Log::Info("Audio: no sound device (" + error + "), sounds are recorded instead");
    return;
  }
  FreeSounds();  // the recorder's entries hold no samples
  voices_ = Mix_AllocateChannels(INITIAL_VOICES);
  backend_ = Backend::Device;
}

bool Audio::OpenDevice() {
  FinishOpening();
  if (backend_ == Backend::Device) return true;
  std::string error;
  const bool ok = TryOpen(error);
  Opened(ok, error);
  return ok;
}

void Audio::OpenDeviceInBackground() {
  if (backend_ == Backend::Device || opener_.joinable()) return;
  opener_ = std::thread([this] {
    std::string error;
    const bool ok = TryOpen(error);
    openError_ = std::move(error);
    openedOk_ = ok;
    SDL_TLSCleanup();  // SDL's error text for this thread
    // A reset instance joined this thread in its destructor before a new one could exist, so
    // the step finds either this instance or one that is not opening.
    MainThread::Post([] {
      if (HasInstance()) Instance().FinishOpening();
    });
  });
}

void Audio::FinishOpening() {
  if (!opener_.joinable()) return;
  opener_.join();
  Opened(openedOk_, openError_);
}

void Audio::UseRecorder() {
  FinishOpening();
  CloseDevice();
}

void Audio::CloseDevice() {
  if (backend_ != Backend::Device) return;
  Mix_HaltChannel(-1);
  FreeSounds();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  backend_ = Backend::Recorder;
  voices_ = 0;
}

void Audio::FreeSounds() {
  for (auto& [name, sound] : sounds_) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  }
  sounds_.clear();
}

Audio::Sound* Audio::Load(std::string_view name) {
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second.ok ? &it->second : nullptr;
  Sound sound;
  const std::string path = std::string(SOUND_FOLDER) + std::string(name) + SOUND_EXT;
  if (auto file = Resources::Instance().FilePath(path)) {  // warns when missing
    if (backend_ == Backend::Device) {
      sound.chunk = Mix_LoadWAV(file->c_str());
      sound.ok = sound.chunk != nullptr;
    } else {
      // The recorder checks the file as the device would, so both agree on what plays.
      SDL_AudioSpec spec;
      Uint8* buffer = nullptr;
      Uint32 length = 0;
      sound.ok = SDL_LoadWAV(file->c_str(), &spec, &buffer, &length) != nullptr;
      SDL_FreeWAV(buffer);
    }
    if (!sound.ok) Log::Warning("Audio: cannot read sound \"" + path + "\": " + SDL_GetError());
  }
  auto [it, added] = sounds_.emplace(std::string(name), sound);  // failures too: reported once
  return it->second.ok ? &it->second : nullptr;
}

bool Audio::Preload(std::string_view name) { return Load(name) != nullptr; }

void Audio::Play(std::string_view name) {
  if (muted_) return;
  Sound* sound = Load(name);
  if (!sound) return;
  if (backend_ == Backend::Recorder) {
    const Scene* scene = Scene::Current();
    played_.push_back({std::string(name), scene ? scene->clock().time() : 0.0});
    return;
  }
  if (Mix_PlayChannel(-1, sound->chunk, 0) >= 0) return;
  // Every voice busy: add voices rather than drop the sound.
  if (voices_ < MAX_VOICES) {
    voices_ = Mix_AllocateChannels(std::min(MAX_VOICES, voices_ * 2));
    if (Mix_PlayChannel(-1, sound->chunk, 0) >= 0) return;
  }
  Log::Warning("Audio: no free voice for \"" + std::string(name) + "\"");
}

void Audio::SetMuted(bool muted) {
  muted_ = muted;
  if (muted && backend_ == Backend::Device) Mix_HaltChannel(-1);
}

}  // namespace engine
