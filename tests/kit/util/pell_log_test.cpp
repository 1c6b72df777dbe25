/*
 * Checks the text, level and filtering of PellLog's lines by capturing what reaches the engine
 * log. The mask, the secrets and the clock are shared by the whole process, so the fixture resets
 * them around each test. SetLogType writes lines of its own, so it matters whether a test opens
 * its capture before or after that call.
 */
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "engine/log/log.h"
#include "kit/util/pell_log.h"

using kit::PellLog;

namespace {

class PellLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PellLog::Reset();
    // Keeps the lines off the console while the tests run; a Capture still receives them.
    engine::Log::SetStderr(false);
  }
  void TearDown() override {
    engine::WallClock::Reset();
    PellLog::Reset();
    engine::Log::SetStderr(true);
  }
};

TEST_F(PellLogTest, LinesCarryLocalTimeTagAndMessageOnTheirChannel) {
  // 1 March 2024, 09:05:07 local time, in a zone one hour east of UTC.
  engine::WallClock::SetFixed(1709280307, 3600);
  engine::Log::Capture log;
  PellLog::Info("InitSetting...");
  PellLog::Debug("[Pell.AdSdk]", "[3070] load");
  PellLog::Warning("[Pell.AdBase]", "w");
  PellLog::Error("e");
  PellLog::IntegrationLog("Init...");
  PellLog::Info("", "no tag");
  // Debug lines are expected at Info level in the engine log, and calls without a tag of their own
  // get [Pell].
  const struct {
    const char* text;
    engine::LogLevel level;
  } expected[] = {
      {"2024-03-01 09:05:07 [Pell] InitSetting...", engine::LogLevel::Info},
      {"2024-03-01 09:05:07 [Pell.AdSdk] [3070] load", engine::LogLevel::Info},
      {"2024-03-01 09:05:07 [Pell.AdBase] w", engine::LogLevel::Warning},
      {"2024-03-01 09:05:07 [Pell] e", engine::LogLevel::Error},
      {"2024-03-01 09:05:07 [Pell.Integration] Init...", engine::LogLevel::Info},
      {"2024-03-01 09:05:07  no tag", engine::LogLevel::Info},  // an empty tag leaves two blanks
  };
  // Asserted, not just expected, because the loop below indexes the lines.
  ASSERT_EQ(log.Lines().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(log.Lines()[i].text, expected[i].text);
    EXPECT_EQ(log.Lines()[i].level, expected[i].level);
  }
}

TEST_F(PellLogTest, MaskDecidesWhichLevelsAreWritten) {
  const struct {
    int mask;
    bool debug, info, warning, error;
  } cases[] = {
      {PellLog::INITIAL_MASK, true, true, true, true},
      {PellLog::Enable_Info | PellLog::Enable_Error, false, true, false, true},
      {PellLog::Enable_Debug, true, false, false, false},
      {PellLog::Enable_Warning, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    // Called before the capture opens, so its confirmation lines stay out of it.
    PellLog::SetLogType(c.mask);
    engine::Log::Capture log;
    PellLog::Debug("d");
    PellLog::Info("i");
    PellLog::IntegrationLog("n");
    PellLog::Warning("w");
    PellLog::Error("e");
    EXPECT_EQ(log.Contains("[Pell] d"), c.debug);
    EXPECT_EQ(log.Contains("[Pell] i"), c.info);
    // Integration lines have no bit of their own; they follow Info.
    EXPECT_EQ(log.Contains("[Pell.Integration] n"), c.info);
    EXPECT_EQ(log.Contains("[Pell] w"), c.warning);
    EXPECT_EQ(log.Contains("[Pell] e"), c.error);
    // Enable_None asks for no level, so it is allowed under each mask.
    EXPECT_TRUE(PellLog::IsAllow(PellLog::Enable_None));
  }
  PellLog::SetLogType(PellLog::Enable_Debug);
  // For a combination all bits must be set: with only Debug on, Debug | Info is refused.
  EXPECT_FALSE(PellLog::IsAllow(PellLog::Enable_Debug | PellLog::Enable_Info));
}

TEST_F(PellLogTest, SetLogTypeConfirmsEachLevelUntagged) {
  engine::Log::Capture log;
  PellLog::SetLogType(PellLog::Enable_Info | PellLog::Enable_Error);
  // There is one line per level whatever the mask, so even the levels being switched off are
  // confirmed.
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[0].text, "IsAllow Enable_DebugFalse");
  EXPECT_EQ(log.Lines()[1].text, "IsAllow Enable_InfoTrue");
  EXPECT_EQ(log.Lines()[2].text, "IsAllow Enable_WarningFalse");
  EXPECT_EQ(log.Lines()[3].text, "IsAllow Enable_ErrorTrue");
  EXPECT_EQ(PellLog::logMask(), 10);
}

TEST_F(PellLogTest, MaskZeroSilencesTheWholeLogConfirmationsIncluded) {
  engine::Log::Capture log;
  PellLog::SetLogType(PellLog::Enable_None);
  PellLog::Error("e");
  // Logged past PellLog on purpose: a zero mask switches off the engine log as a whole, not just
  // the kit's lines.
  engine::Log::Error("an engine line");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(engine::Log::IsEnabled());
  PellLog::SetLogType(PellLog::Enable_Error);  // and back on
  EXPECT_TRUE(engine::Log::IsEnabled());
  // These four are the confirmations of switching back on, so the engine log must be enabled
  // before they are written. Nothing from the silent time turns up later.
  EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(PellLogTest, SecretsNeverReachALine) {
  PellLog::AddSecret("app-key-1234");
  PellLog::AddSecret("");  // ignored, would mask everything
  engine::Log::Capture log;
  // The secret appears twice, so replacing only the first match would fail the test.
  PellLog::Info("init with app-key-1234 and app-key-1234!");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text.find("1234"), std::string::npos);
  EXPECT_TRUE(log.Contains("init with *** and ***!"));
}

}  // namespace
