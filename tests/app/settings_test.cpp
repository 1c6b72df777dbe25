/*
 * Runs the settings manager on a store in a temporary folder and checks its defaults, key names,
 * flushing, fallbacks and warnings. Tests write through the manager's setters or straight into the
 * preferences with PellPlayerPrefs, then read back through the getters, through OnDisk() for what
 * reached the file, or through the captured log. Restart() resets the singletons and opens the
 * store again, so a reference taken from Settings() earlier must be fetched anew. Tests that add
 * pictures do so first, then call ResetResources() and Restart() before reading any setting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/settings/prefs_key.h"
#include "app/settings/setting_manager.h"
#include "engine/res/resources.h"
#include "kit/util/pell_player_prefs.h"
#include "engine/prefs/stored_file.h"
#include "settings_fixture.h"

namespace {

using app::PrefsKey;
using app::SettingManager;
using kit::PellPlayerPrefs;

class SettingsTest : public apptest::AppStoreTest {
 protected:
  // Looks the singleton up on each call, so a call after Restart() reaches the new manager and not
  // the one that was reset.
  SettingManager& Settings() { return SettingManager::Instance(); }
};

TEST_F(SettingsTest, FreshStoreGivesTheDefaults) {
  auto& s = Settings();
  EXPECT_TRUE(s.GetSound());
  EXPECT_FALSE(s.GetMuiscOn());
  EXPECT_TRUE(s.GetAutoHint());
  EXPECT_EQ(s.GetDifficulty(), 0);
  EXPECT_FALSE(s.GetLeftHand());
  EXPECT_FALSE(s.GetRestrictedDeal());
  EXPECT_TRUE(s.GetNotificationOn());
  EXPECT_EQ(s.GetCardFrontStyleId(), 0);
  EXPECT_EQ(s.GetCardBackStyleId(), "");  // no pictures: no name
  EXPECT_EQ(s.GetBackdropId(), "");
  EXPECT_EQ(s.GetLanguage(), "");
  // This test installs no tablet check, and without one the unset orientation reads as portrait.
  EXPECT_EQ(s.GetScreenOrientation(), SettingManager::ORIENTATION_PORTRAIT);
  EXPECT_EQ(s.GetDeveloperWin(), 1);
  EXPECT_EQ(s.GetDeveloperMoveCard(), 1);
  EXPECT_EQ(s.GetDeveloperPlayCard(), 1);
  EXPECT_EQ(s.GetCardFrontStyleList(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(s.GetLanguageList().empty());
}

TEST_F(SettingsTest, OnlyAStoredOneReadsTrue) {
  // Sound and auto hint default to true, so false here proves that the stored 2 and -1 were read
  // and compared with 1, neither replaced by the default nor taken as "not zero".
  PellPlayerPrefs::SetInt(PrefsKey::Setting_Sound, 2);
  PellPlayerPrefs::SetInt(PrefsKey::Setting_AutoHint, -1);
  PellPlayerPrefs::SetInt(PrefsKey::Setting_Music, 1);
  EXPECT_FALSE(Settings().GetSound());
  EXPECT_FALSE(Settings().GetAutoHint());
  EXPECT_TRUE(Settings().GetMuiscOn());
}

TEST_F(SettingsTest, LeftHandRestrictedDealAndMusicLiveUnderTheUnderscoreOneKeys) {
  // All three getters default to false, so one that still read a plain key would turn true here.
  for (const char* plain : {"Setting_LeftHand", "Setting_RestrictedDeal", "Setting_Music"}) {
    PellPlayerPrefs::SetInt(plain, 1);
  }
  EXPECT_FALSE(Settings().GetLeftHand());
  EXPECT_FALSE(Settings().GetRestrictedDeal());
  EXPECT_FALSE(Settings().GetMuiscOn());

  Settings().SetLeftHand(true);
  Settings().SetRestrictedDeal(true);
  Settings().SetMuiscOn(true);
  const auto disk = OnDisk();  // setters flush at once
  EXPECT_EQ(disk.GetInt("Setting_LeftHand_1"), 1);
  EXPECT_EQ(disk.GetInt("Setting_RestrictedDeal_1"), 1);
  EXPECT_EQ(disk.GetInt("Setting_Music_1"), 1);
}

TEST_F(SettingsTest, SettersStoreAndFlushEveryValue) {
  // Each value set below differs from what a fresh store gives, so a write that was lost would
  // show up as the default after the restart.
  auto& s = Settings();
  s.SetSound(false);
  s.SetAutoHint(false);
  s.SetNotificationOn(false);
  s.SetDifficulty(2);
  s.SetCardFrontStyleId(3);
  s.SetLanguage("German");
  s.SetScreenOrientation(SettingManager::ORIENTATION_AUTO);
  s.SetDeveloperWin(0);
  Restart();
  // The reference s belongs to the manager that Restart() has reset and must not be used from here
  // on.
  auto& again = Settings();
  EXPECT_FALSE(again.GetSound());
  EXPECT_FALSE(again.GetAutoHint());
  EXPECT_FALSE(again.GetNotificationOn());
  EXPECT_EQ(again.GetDifficulty(), 2);
  EXPECT_EQ(again.GetCardFrontStyleId(), 3);
  EXPECT_EQ(again.GetLanguage(), "German");
  EXPECT_EQ(again.GetScreenOrientation(), SettingManager::ORIENTATION_AUTO);
  EXPECT_EQ(again.GetDeveloperWin(), 0);
}

TEST_F(SettingsTest, AdsPlayMutedUnlessSoundAndMusicAreOn) {
  struct Case {
    bool sound, music, muted;
  };
  // All four on/off pairs run on one manager, so the answer also has to follow the latest setters
  // instead of being kept from an earlier pair.
  for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, true, true},
                       Case{false, false, true}}) {
    Settings().SetSound(c.sound);
    Settings().SetMuiscOn(c.music);
    EXPECT_EQ(Settings().GetAdMuted(), c.muted) << "sound " << c.sound << " music " << c.music;
  }
}

TEST_F(SettingsTest, OrientationDefaultFollowsTheDeviceUntilAChoiceIsStored) {
  bool tablet = true;
  // The check captures tablet by reference: flipping the variable changes the device's answer
  // without installing the check again, and a default remembered from the first read would fail
  // the second expectation.
  Settings().SetTabletCheck([&] { return tablet; });
  EXPECT_EQ(Settings().GetScreenOrientation(), SettingManager::ORIENTATION_LANDSCAPE);
  tablet = false;
  EXPECT_EQ(Settings().GetScreenOrientation(), SettingManager::ORIENTATION_PORTRAIT);

  // Stores what is the default at this moment. Once tablet is true again the default would be
  // landscape, so portrait can only come from the stored choice.
  Settings().SetScreenOrientation(SettingManager::ORIENTATION_PORTRAIT);
  tablet = true;
  EXPECT_EQ(Settings().GetScreenOrientation(), SettingManager::ORIENTATION_PORTRAIT);
}

TEST_F(SettingsTest, PictureListsComeFromTheFoldersAndTheirFirstNamesAreTheDefaults) {
  // Added out of order, so the lists must sort them; card_empty lies in the card folder but lacks
  // the card backs' name prefix and must stay out.
  for (const char* p : {"Texture/Bg/bg03", "Texture/Bg/bg01", "Texture/Bg/bg02", "Texture/Card/Card-Back-BG-2",
                        "Texture/Card/Card-Back-BG-1", "Texture/Card/card_empty"}) {
    AddPicture(p);
  }
  ResetResources();
  Restart();
  auto& s = Settings();
  EXPECT_EQ(s.GetBackdropList(), (std::vector<std::string>{"bg01", "bg02", "bg03"}));
  EXPECT_EQ(s.GetCardBackStyleList(), (std::vector<std::string>{"Card-Back-BG-1", "Card-Back-BG-2"}));
  EXPECT_EQ(s.GetBackdropId(), "bg01");
  EXPECT_EQ(s.GetCardBackStyleId(), "Card-Back-BG-1");

  s.SetBackdropId("bg03");
  s.SetCardBackStyleId("Card-Back-BG-2");
  EXPECT_EQ(s.GetBackdropId(), "bg03");
  EXPECT_EQ(s.GetCardBackStyleId(), "Card-Back-BG-2");
}

// The folders and name prefix match what the art build writes.
TEST_F(SettingsTest, TheShippedPicturesFillBothLists) {
  // Replaces the temporary assets root for this test only; TearDown resets the resources.
  engine::Resources::Instance().SetRoot(SPIDER_ASSETS_DIR);
  Restart();
  EXPECT_GE(Settings().GetBackdropList().size(), 6u);
  EXPECT_GE(Settings().GetCardBackStyleList().size(), 6u);
  // An id is a bare name, and the folder is put in front of it to get the resource path.
  EXPECT_TRUE(engine::Resources::Instance().LoadSprite("Texture/Card/" + Settings().GetCardBackStyleId()));
  EXPECT_TRUE(engine::Resources::Instance().LoadSprite("Texture/Bg/" + Settings().GetBackdropId()));
}

// Stored values reach resource paths and array indices: what is not a known choice reads as the
// default, reported once per value.
TEST_F(SettingsTest, UnknownStoredChoicesFallBackToTheDefaultWithOneWarning) {
  AddPicture("Texture/Bg/bg01");
  AddPicture("Texture/Card/Card-Back-BG-1");
  ResetResources();
  Restart();
  // Written past the setters, as a damaged or foreign store would hold them. The front style -1,
  // for one, lies outside the list 0 to 4.
  PellPlayerPrefs::SetString(PrefsKey::Setting_Backdrop, "../../etc/passwd");
  PellPlayerPrefs::SetString(PrefsKey::Setting_CardBackStyle, "card_empty");
  PellPlayerPrefs::SetInt(PrefsKey::Setting_Difficulty, 3);
  PellPlayerPrefs::SetInt(PrefsKey::Setting_CardFrontStyle, -1);
  PellPlayerPrefs::SetInt(PrefsKey::Setting_Orientation, 7);
  auto& s = Settings();
  // The second pass reads the same five bad values again: ten reads, yet the log may hold five
  // warnings only.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(s.GetBackdropId(), "bg01");
    EXPECT_EQ(s.GetCardBackStyleId(), "Card-Back-BG-1");
    EXPECT_EQ(s.GetDifficulty(), 0);
    EXPECT_EQ(s.GetCardFrontStyleId(), 0);
    EXPECT_EQ(s.GetScreenOrientation(), SettingManager::ORIENTATION_PORTRAIT);
  }
  EXPECT_EQ(CountLogged("is not a known choice"), 5u);
  EXPECT_TRUE(Logged("Setting_Backdrop \"../../etc/passwd\""));
}

TEST_F(SettingsTest, AHugeStoredValueIsLoggedCutShort) {
  AddPicture("Texture/Bg/bg01");
  ResetResources();
  Restart();
  PellPlayerPrefs::SetString(PrefsKey::Setting_Backdrop, std::string(10'000'000, 'x'));
  EXPECT_EQ(Settings().GetBackdropId(), "bg01");
  ASSERT_EQ(CountLogged("is not a known choice"), 1u);
  EXPECT_TRUE(Logged("(10000000 bytes)"));
  // The searched run of x is one longer than the limit, so finding it would mean the value was
  // logged uncut.
  EXPECT_FALSE(Logged(std::string(engine::LOG_VALUE_LIMIT + 1, 'x')));
}

}  // namespace
