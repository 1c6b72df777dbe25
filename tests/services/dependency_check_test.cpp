/*
 * Checks that the dependency answer comes through a callback in game time, with its result taken
 * from a script, the settings file or the defaults. The callback fills an optional, so an empty
 * one means that no answer has come yet, and the tests run frames to let it arrive.
 */
#include "services/platform/dependency_check.h"

#include "standin_fixture.h"

namespace {

using services::DependencyCheck;
using services::DependencyStatus;

using DependencyCheckTest = standin::StandInTest;

TEST_F(DependencyCheckTest, AnswersLaterInGameTimeWithTheScriptedResult) {
  DependencyCheck::SetScript(DependencyStatus::UnavailableMissing, 0.5);
  std::optional<DependencyStatus> answer;
  DependencyCheck::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
  EXPECT_FALSE(answer);
  // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; the ten after them bring it to 0.6
  // s.
  Frames(20, 0.02);
  EXPECT_FALSE(answer);
  Frames(10, 0.02);
  EXPECT_EQ(answer, DependencyStatus::UnavailableMissing);
}

TEST_F(DependencyCheckTest, TheDataFolderSettingsChooseTheResult) {
  WriteFile(DependencyCheck::SETTINGS_FILE_NAME, R"({"result": "unavailable_updating", "delay": 0})");
  std::optional<DependencyStatus> answer;
  DependencyCheck::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
  // Even a delay of 0 does not answer inside the call itself, so a caller can finish its own setup
  // first.
  EXPECT_FALSE(answer);
  Frame();
  EXPECT_EQ(answer, DependencyStatus::UnavailableUpdating);
}

TEST_F(DependencyCheckTest, ShippedDefaultsAnswerAvailableAndAnUnknownResultIsNot) {
  std::optional<DependencyStatus> answer;
  DependencyCheck::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
  Frames(30, 0.02);
  EXPECT_EQ(answer, DependencyStatus::Available);

  // The file is written after the first check and still decides the second, so a new check picks
  // up changed settings.
  WriteFile(DependencyCheck::SETTINGS_FILE_NAME, R"({"result": "maybe", "delay": 0})");
  // Clears the earlier Available, which could otherwise be taken for the new answer.
  answer.reset();
  DependencyCheck::CheckAndFixDependenciesAsync([&](DependencyStatus s) { answer = s; });
  Frame();
  EXPECT_EQ(answer, DependencyStatus::UnavailableOther);
  EXPECT_EQ(services::DependencyStatusName(*answer), "unavailable_other");
}

}  // namespace
