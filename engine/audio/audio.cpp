#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/shared_library.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"

namespace engine {
namespace {

// SDL2_mixer is opened by the device's opener, off the first frame's path; the recorder never
// needs it.
constexpr const char* MIXER_LIBRARY = "libSDL2_mixer-2.0.so.0";

struct Mixer {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  std::string error;  // why it cannot be used; empty when it can
};

// Loaded once, on whichever thread first asks (the opener, or a test on the main thread).
const Mixer& TheMixer() {
  static const Mixer mixer = [] {
    static const SharedLibrary library(MIXER_LIBRARY);
    Mixer m;
    m.OpenAudio = library.Find<decltype(m.OpenAudio)>("Mix_OpenAudio");
    m.CloseAudio = library.Find<decltype(m.CloseAudio)>("Mix_CloseAudio");
    m.AllocateChannels = library.Find<decltype(m.AllocateChannels)>("Mix_AllocateChannels");
    m.LoadWAV = library.Find<decltype(m.LoadWAV)>("Mix_LoadWAV");
    m.FreeChunk = library.Find<decltype(m.FreeChunk)>("Mix_FreeChunk");
    m.PlayChannel = library.Find<decltype(m.PlayChannel)>("Mix_PlayChannel");
    m.HaltChannel = library.Find<decltype(m.HaltChannel)>("Mix_HaltChannel");
    const bool all = m.OpenAudio && m.CloseAudio && m.AllocateChannels && m.LoadWAV && m.FreeChunk &&
                     m.PlayChannel && m.HaltChannel;
    if (!all) m.error = library.error();
    return m;
  }();
  return mixer;
}

}  // namespace

Audio::~Audio() {
  FinishOpening();
  CloseDevice();
}

bool Audio::TryOpen(std::string& error) {
  const Mixer& mix = TheMixer();
  if (!mix.error.empty()) {
    error = mix.error;
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (mix.OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES) != 0) {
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
  voices_ = TheMixer().AllocateChannels(INITIAL_VOICES);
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
  TheMixer().HaltChannel(-1);
  FreeSounds();
  TheMixer().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  backend_ = Backend::Recorder;
  voices_ = 0;
}

void Audio::FreeSounds() {
  for (auto& [name, sound] : sounds_) {
    if (sound.chunk) TheMixer().FreeChunk(sound.chunk);  // only the device's sounds have one
  }
  sounds_.clear();
}

Audio::Sound* Audio::Load(std::string_view name) {
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second.ok ? &it->second : nullptr;
  Sound sound;
  const std::string path = std::string(SOUND_FOLDER) + std::string(name) + SOUND_EXT;
  if (auto file = Resources::Instance().FilePath(path)) {  // warns when missing
    if (backend_ == Backend::Device) {
      sound.chunk = TheMixer().LoadWAV(file->c_str());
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
  const Mixer& mix = TheMixer();
  if (mix.PlayChannel(-1, sound->chunk, 0) >= 0) return;
  // Every voice busy: add voices rather than drop the sound.
  if (voices_ < MAX_VOICES) {
    voices_ = mix.AllocateChannels(std::min(MAX_VOICES, voices_ * 2));
    if (mix.PlayChannel(-1, sound->chunk, 0) >= 0) return;
  }
  Log::Warning("Audio: no free voice for \"" + std::string(name) + "\"");
}

void Audio::SetMuted(bool muted) {
  muted_ = muted;
  if (muted && backend_ == Backend::Device) TheMixer().HaltChannel(-1);
}

}  // namespace engine
