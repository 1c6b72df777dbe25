/*
 * Plays sounds through both backends of the audio singleton: the recorder, which lists each play
 * with its game time, and a real mixer device on SDL's dummy driver. An unknown driver name forces
 * the case without a device. The fixture fills a temporary asset folder with one good and one
 * broken sound and resets the singletons around each test, because they and the driver variable
 * are shared by the whole process. The last two tests open the device in the background, where the
 * result takes effect only once the main thread runs its pending work.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"
#include "render_fixture.h"

using engine::Audio;

namespace {

// A short 44.1 kHz 16-bit mono PCM tone.
void WriteWav(const std::filesystem::path& file, int samples) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the machine's own byte order, which is what WAV expects on a little-endian
  // machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // Two bytes a sample: 4410 samples make 8820 bytes of data, and the size after "RIFF" becomes
  // 8856, as it counts the 36 header bytes that follow it too.
  const uint32_t bytes = uint32_t(samples) * 2;
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
  u32(44100), u32(44100 * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
  // A square wave repeating every 100 samples, 441 Hz. The cast keeps the bit pattern of -8000,
  // which the reader takes as signed again.
  for (int i = 0; i < samples; ++i) u16(uint16_t((i % 100) < 50 ? 8000 : -8000));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    engine::Log::SetStderr(false);
    Audio::ResetInstance();
    engine::Resources::ResetInstance();
    engine::Resources::Instance().SetRoot(assets.path());
    WriteWav(assets.path() / "Sound" / "click.wav", 4410);
    std::filesystem::create_directories(assets.path() / "Sound");
    // The file exists but cannot be decoded, a different failure from a missing file.
    std::ofstream(assets.path() / "Sound" / "junk.wav") << "not a sound";
  }
  ~AudioTest() override {
    Audio::ResetInstance();
    engine::Resources::ResetInstance();
    // The variable belongs to the process, so a later test would otherwise inherit this driver.
    unsetenv("SDL_AUDIODRIVER");
    engine::Log::SetStderr(true);
  }
  rendertest::TempDir assets;
};

TEST_F(AudioTest, TheRecorderKeepsWhatWasPlayedInOrder) {
  Audio& audio = Audio::Instance();
  EXPECT_EQ(audio.backend(), Audio::Backend::Recorder);
  engine::Scene scene;
  scene.MakeCurrent();
  // Moves the scene's clock to 0.5 s, the time the recorded plays must carry.
  scene.Step(0.5);
  EXPECT_TRUE(audio.Preload("click"));
  audio.Play("click");
  audio.Play("click");  // overlapping plays are separate sounds
  audio.SetMuted(true);
  audio.Play("click");
  audio.SetMuted(false);
  ASSERT_EQ(audio.played().size(), 2u);
  EXPECT_EQ(audio.played()[0].name, "click");
  EXPECT_DOUBLE_EQ(audio.played()[1].time, 0.5);
}

TEST_F(AudioTest, MissingOrBrokenSoundsPlayNothingAndAreReportedOnce) {
  Audio& audio = Audio::Instance();
  engine::Log::Capture log;
  // A missing file, an undecodable one and a name leading out of the sound folder. Each is asked
  // for three times, yet only three lines are logged, not nine.
  for (const char* name : {"nothing", "junk", "../escape"}) {
    EXPECT_FALSE(audio.Preload(name)) << name;
    audio.Play(name);
    audio.Play(name);
  }
  EXPECT_TRUE(audio.played().empty());
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(AudioTest, TheDeviceAddsVoicesWhenAllAreBusy) {
  // Has to be set before the device is opened, since SDL picks its driver then.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio& audio = Audio::Instance();
  ASSERT_TRUE(audio.OpenDevice());
  EXPECT_EQ(audio.backend(), Audio::Backend::Device);
  engine::Log::Capture log;
  for (int i = 0; i < Audio::INITIAL_VOICES + 4; ++i) audio.Play("click");
  // -1 counts all busy channels. The sound lasts 0.1 s, so the loop has to finish within that time
  // for every voice still to be playing.
  EXPECT_GT(Mix_Playing(-1), Audio::INITIAL_VOICES);  // none was dropped
  EXPECT_TRUE(audio.played().empty());
  EXPECT_TRUE(log.Lines().empty());
  audio.UseRecorder();
  audio.Play("click");
  EXPECT_EQ(audio.played().size(), 1u);
}

TEST_F(AudioTest, WithoutASoundDeviceTheRecorderStaysAfterOneLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Log::Capture log;
  Audio& audio = Audio::Instance();
  EXPECT_FALSE(audio.OpenDevice());
  EXPECT_EQ(audio.backend(), Audio::Backend::Recorder);
  EXPECT_EQ(log.Lines().size(), 1u);
  audio.Play("click");
  EXPECT_EQ(audio.played().size(), 1u);
}

TEST_F(AudioTest, OpenedInTheBackgroundTheRecorderServesUntilTheMainThreadTakesTheDevice) {
  // The window's start-up: nothing waits for the device, found or not.
  struct Case {
    const char* driver;
    Audio::Backend after;
    size_t lines;
  };
  for (const Case& c : {Case{"dummy", Audio::Backend::Device, 0}, Case{"no-such-driver", Audio::Backend::Recorder, 1}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    // Work left over from an earlier test would end the wait below too soon and spoil the count of
    // one.
    engine::MainThread::Clear();
    engine::Log::Capture log;
    Audio& audio = Audio::Instance();
    audio.OpenDeviceInBackground();
    EXPECT_TRUE(audio.opening());
    audio.Play("click");  // while the device opens
    EXPECT_EQ(audio.backend(), Audio::Backend::Recorder);
    EXPECT_EQ(audio.played().size(), 1u);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Only waits for the opener to post its step and does not run it; the limit turns a stuck
    // opener into a failure instead of a hang.
    while (!engine::MainThread::HasPending() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(audio.backend(), Audio::Backend::Recorder) << "switched over off the main thread";
    // One step is posted whether or not a device was found.
    EXPECT_EQ(engine::MainThread::RunPending(), 1u);
    EXPECT_FALSE(audio.opening());
    EXPECT_EQ(audio.backend(), c.after);
    EXPECT_EQ(log.Lines().size(), c.lines);
    // The next case needs a fresh instance that has not tried to open a device.
    Audio::ResetInstance();
  }
}

TEST_F(AudioTest, EndingWhileTheDeviceStillOpensWaitsForItAndLeavesNothingBehind) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::MainThread::Clear();
  Audio::Instance().OpenDeviceInBackground();
  Audio::ResetInstance();  // joins the opener and closes what it opened
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  engine::MainThread::RunPending();  // its posted step finds no instance opening: nothing happens
  EXPECT_EQ(Audio::Instance().backend(), Audio::Backend::Recorder);
}

}  // namespace
