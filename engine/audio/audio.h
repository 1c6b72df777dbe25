#pragma once
// Short sound effects by name: "click" plays Sound/click.wav from the assets. Sounds are
// loaded once and kept; playing is fire-and-forget and sounds may overlap. Two backends:
// the sound device through SDL2_mixer, and a recorder that plays nothing but keeps a list
// of what was played (headless runs, tests, and machines without a sound device).
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/singleton.h"

struct Mix_Chunk;

namespace engine {

class Audio : public Singleton<Audio> {
 public:
  static constexpr const char* SOUND_FOLDER = "Sound/";
  static constexpr const char* SOUND_EXT = ".wav";
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int OUTPUT_CHANNELS = 2;
  static constexpr int BUFFER_SAMPLES = 1024;
  // Voices at the start; more are added while every one is busy, up to the limit.
  static constexpr int INITIAL_VOICES = 8;
  static constexpr int MAX_VOICES = 64;

  enum class Backend { Recorder, Device };
  struct Played {
    std::string name;
    double time = 0;  // game time of the current scene, 0 without one
  };

  // Audio::Instance() starts with the recorder.
  Audio() = default;
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // ---- backend -------------------------------------------------------------------------
  // Opens the sound device. Without one (a CI machine) the recorder stays, after one log line.
  bool OpenDevice();
  // The same on a worker thread, so a slow or missing device holds up no frame: the recorder
  // serves until the device is ready (the main thread switches over in a posted step).
  void OpenDeviceInBackground();
  bool opening() const { return opener_.joinable(); }
  // Waits for a device still opening in the background and takes its result.
  void FinishOpening();
  // Closes the device, if open, and records from now on.
  void UseRecorder();
  Backend backend() const { return backend_; }

  // ---- sounds --------------------------------------------------------------------------
  // Loads the sound now; false (with a warning, once) when its file is missing or unreadable.
  bool Preload(std::string_view name);
  // Plays the sound once, over whatever else plays. Nothing while muted.
  void Play(std::string_view name);
  void SetMuted(bool muted);
  bool muted() const { return muted_; }

  // ---- recorder ------------------------------------------------------------------------
  const std::vector<Played>& played() const { return played_; }

 private:
  struct Sound {
    bool ok = false;
    Mix_Chunk* chunk = nullptr;  // device backend only; freed by FreeSounds
  };
  Sound* Load(std::string_view name);
  void FreeSounds();
  void CloseDevice();
  // Both run the SDL side of opening; a failure shuts the audio subsystem down again there.
  static bool TryOpen(std::string& error);
  void Opened(bool ok, const std::string& error);

  Backend backend_ = Backend::Recorder;
  bool muted_ = false;
  int voices_ = 0;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::vector<Played> played_;
  std::thread opener_;
  bool openedOk_ = false;  // the opener's result, read after joining it
  std::string openError_;
};

}  // namespace engine
