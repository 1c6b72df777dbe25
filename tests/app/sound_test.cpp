/*
 * Checks which effects the sound manager hands to the audio layer, and that the core and kit hooks
 * reach the app's settings, play count, sounds and language. SetUp writes a small WAV for each
 * name in SoundRes::ALL and then resets the audio and sound singletons, so the next manager finds
 * its files when it is created. The audio layer records what it played, and Played() turns that
 * record into names to compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/audio/i18n_manager.h"
#include "app/audio/sound_manager.h"
#include "app/audio/sound_res.h"
#include "app/glue/core_hooks.h"
#include "app/glue/kit_hooks.h"
#include "app/records/player_manager.h"
#include "app/settings/setting_manager.h"
#include "core/app_hooks.h"
#include "core/levels/level_manager.h"
#include "engine/audio/audio.h"
#include "kit/util/game_hooks.h"
#include "settings_fixture.h"

namespace {

using app::SettingManager;
using app::SoundManager;
using app::SoundRes;

class SoundTest : public apptest::AppStoreTest {
 protected:
  void SetUp() override {
    // Must come first: it creates the temporary folders and points the resources at the assets
    // root that WriteWav fills.
    AppStoreTest::SetUp();
    for (const auto name : SoundRes::ALL) WriteWav(std::string(name));
    engine::Audio::ResetInstance();  // the recorder
    SoundManager::ResetInstance();
  }
  void TearDown() override {
    // The hooks and sound singletons go before the base TearDown resets the settings and records
    // that they read.
    core::ResetAppHooks();
    core::LevelManager::ResetForTests();
    SoundManager::ResetInstance();
    engine::Audio::ResetInstance();
    AppStoreTest::TearDown();
  }

  // A short silent 16-bit mono WAV the audio layer accepts.
  void WriteWav(const std::string& name) {
    std::filesystem::create_directories(AssetsDir() / "Sound");
    std::ofstream out(AssetsDir() / "Sound" / (name + ".wav"), std::ios::binary);
    // WAV numbers are little-endian and both helpers write the bytes as they lie in memory, so
    // this relies on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t samples = 64;
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 header bytes and 64 * 2 = 128 bytes of
    // samples, 164 in all.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(44100);
    // Bytes per second: 44100 samples of 2 bytes, 88200. The 2 after it is the size of one mono
    // frame.
    u32(44100 * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
  }

  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& p : engine::Audio::Instance().played()) names.push_back(p.name);
    return names;
  }
};

TEST_F(SoundTest, TwelveEffectsInOrderEachLoadedAtCreation) {
  const std::vector<std::string> expected = {
      "achievement",        "card_error-wav", "cardbacksite-wav", "draw_card1-wav", "draw_card3-wav",
      "main_menu_slide_in-wav", "main_menu_slide_out-wav", "new_deal-wav", "new_record", "place_card-wav",
      "undo",               "victory-wav"};
  EXPECT_EQ(SoundManager::Instance().SoundNames(), expected);
  EXPECT_FALSE(Logged("Audio:")) << "every effect found and read";
}

TEST_F(SoundTest, TheShippedEffectsAllLoad) {
  engine::Resources::Instance().SetRoot(SPIDER_ASSETS_DIR);
  // Reset again after the root changed, so that the effects come from the shipped files and not
  // from the WAVs of SetUp.
  SoundManager::ResetInstance();
  engine::Audio::ResetInstance();
  // Called for its side effect: creating the manager loads the effects, and a failure would leave
  // a line in the log.
  SoundManager::Instance();
  EXPECT_FALSE(Logged("Audio:"));
  for (const auto name : SoundRes::ALL) EXPECT_TRUE(engine::Audio::Instance().Preload(name)) << name;
}

TEST_F(SoundTest, NothingPlaysWhileTheSoundSettingIsOff) {
  auto& sound = SoundManager::Instance();
  // The manager exists already, so the setting has to be asked at each play and not just at
  // creation.
  SettingManager::Instance().SetSound(false);
  for (const auto name : SoundRes::ALL) sound.PlaySound(name);
  EXPECT_TRUE(Played().empty());

  SettingManager::Instance().SetSound(true);
  sound.PlaySound(SoundRes::main_menu_slide_in);
  sound.PlaySound(SoundRes::undo);  // the same frame: both play
  EXPECT_EQ(Played(), (std::vector<std::string>{"main_menu_slide_in-wav", "undo"}));
}

// The core reaches settings, sounds and the play count only through the hooks.
TEST_F(SoundTest, CoreHooksReadTheSettingsAndPlayTheCoreSounds) {
  app::InstallCoreHooks();
  const auto& hooks = core::GetAppHooks();
  auto& settings = SettingManager::Instance();
  // Set after the hooks were installed and all different from the defaults, so a hook that had
  // copied a value early would fail.
  settings.SetLeftHand(true);
  settings.SetAutoHint(false);
  settings.SetRestrictedDeal(true);
  settings.SetDifficulty(2);
  EXPECT_TRUE(hooks.getLeftHand());
  EXPECT_FALSE(hooks.getAutoHint());
  EXPECT_TRUE(hooks.getRestrictedDeal());
  EXPECT_EQ(hooks.getDifficulty(), 2);
  app::PlayerManager::Instance().SavePlayTime();
  EXPECT_EQ(hooks.playTime(), 1);

  for (const auto s : {core::CoreSound::card_error, core::CoreSound::cardbacksite, core::CoreSound::new_deal,
                       core::CoreSound::place_card}) {
    hooks.playSound(s);
  }
  EXPECT_EQ(Played(),
            (std::vector<std::string>{"card_error-wav", "cardbacksite-wav", "new_deal-wav", "place_card-wav"}));
  // The hook obeys the sound setting too: the fifth call adds nothing to the four sounds played.
  settings.SetSound(false);
  hooks.playSound(core::CoreSound::place_card);
  EXPECT_EQ(Played().size(), 4u);
}

TEST_F(SoundTest, KitHooksAnswerTheGamesLanguage) {
  app::InstallKitHooks();
  app::I18NManager::Instance().SetLanguage("French");
  EXPECT_EQ(kit::GetGameHooks().currentLanguage(), "French");
  // TearDown resets the core hooks only, so the kit's are put back here.
  kit::ResetGameHooks();
}

}  // namespace
