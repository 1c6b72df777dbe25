/*
 * Checks that installed hooks replace the defaults, that an empty hook falls back to its default
 * and that ResetAll undoes an install.
 */
#include <gtest/gtest.h>

#include "engine/core/singletons.h"
#include "kit/util/game_hooks.h"

namespace {

TEST(GameHooksTest, InstalledAnswersReplaceOnlyTheDefaultsTheyGiveAndResetAllRestoresThem) {
  // Taken once and read after each install, so installing must change this same object in place.
  const kit::GameHooks& hooks = kit::GetGameHooks();
  EXPECT_EQ(hooks.currentLanguage(), "English");

  kit::GameHooks given;
  given.currentLanguage = [] { return std::string("German"); };
  kit::InstallGameHooks(std::move(given));
  EXPECT_EQ(hooks.currentLanguage(), "German");

  kit::GameHooks emptied;
  emptied.currentLanguage = nullptr;  // emptied by mistake: the default answers
  kit::InstallGameHooks(std::move(emptied));
  EXPECT_EQ(hooks.currentLanguage(), "English");

  kit::InstallGameHooks({[] { return std::string("Korean"); }});
  engine::Singletons::ResetAll();
  EXPECT_EQ(kit::GetGameHooks().currentLanguage(), "English");
}

}  // namespace
