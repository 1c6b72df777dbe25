#include <gtest/gtest.h>

#include "engine/core/singletons.h"
#include "kit/util/game_hooks.h"

namespace {

TEST(GameHooksTest, InstalledAnswersReplaceOnlyTheDefaultsTheyGiveAndResetAllRestoresThem) {
  const kit::GameHooks& hooks = kit::GetGameHooks();
  EXPECT_FALSE(hooks.isMuted());
  EXPECT_TRUE(hooks.isBannerAllowed());
  EXPECT_TRUE(hooks.isNotificationOn());

  kit::GameHooks given;
  given.isMuted = [] { return true; };
  given.isNotificationOn = nullptr;  // emptied by mistake: the default answers
  kit::InstallGameHooks(std::move(given));
  EXPECT_TRUE(hooks.isMuted());
  EXPECT_TRUE(hooks.isBannerAllowed());
  EXPECT_TRUE(hooks.isNotificationOn());

  engine::Singletons::ResetAll();
  EXPECT_FALSE(kit::GetGameHooks().isMuted());
}

}  // namespace
