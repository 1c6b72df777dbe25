// Libraries opened on first use: a missing one, or a missing function, is an error to report,
// never a crash; a present one gives its functions.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/shared_library.h"

namespace {

TEST(SharedLibraryTest, GivesFunctionsOrSaysWhyNot) {
  const engine::SharedLibrary missing("libno-such-library.so.0");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("libno-such-library"), std::string::npos);
  EXPECT_EQ(missing.Find<void (*)()>("anything"), nullptr);

  const engine::SharedLibrary sdl("libSDL2-2.0.so.0");  // already loaded: the same library
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  const auto getTicks = sdl.Find<decltype(&SDL_GetTicks)>("SDL_GetTicks");
  ASSERT_NE(getTicks, nullptr);
  EXPECT_EQ(getTicks, &SDL_GetTicks);
  EXPECT_EQ(sdl.Find<void (*)()>("SDL_NoSuchFunction"), nullptr);
  EXPECT_NE(sdl.error().find("SDL_NoSuchFunction"), std::string::npos);
}

}  // namespace
