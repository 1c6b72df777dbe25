/*
 * Drives the consent check from request to final status against a scripted consent service. A
 * script sets what the service will answer, Check starts the request, and frames deliver the
 * update, the form and the result. The fixture collects start calls, event lines and statuses, so
 * a test can compare their order and number as well as their content. Tests that get a form on
 * screen answer it through its own buttons, and the answer must then be found in the platform
 * preferences.
 */
#include "consent_fixture.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace consent_test {
namespace {

using Strings = std::vector<std::string>;

// A script of the defaults with one change.
template <class F>
ConsentScript With(F change) {
  ConsentScript s;
  change(s);
  return s;
}

TEST_F(ConsentTest, NotRequiredReportsBothEventsInOrderThenTheStatus) {
  Script(With([](ConsentScript& s) { s.required = false; }));
  Check();
  EXPECT_EQ(starts, 1);  // right after the request, before its answer
  EXPECT_TRUE(results.empty());
  Frame();
  // Even with nothing to ask, both the show and the status event are sent.
  EXPECT_EQ(events, (Strings{"cmp_pop_show result=not_request", "cmp_pop_status action=not_request"}));
  EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_NOT_REQUIRED});
  EXPECT_FALSE(ConsentInformation::Instance().lastParameters().tagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, TheFormInTheWindowAsksAndTheAnswerIsKeptAcrossARestart) {
  Check();
  Frames(20);  // the shipped update delay
  ASSERT_NE(Form(), nullptr);
  // No status arrives while the form is open: the check waits for the user, and ads may not be
  // requested yet.
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(ConsentManager::Instance().CanRequestAds());
  scene_->Find("ConsentForm/Panel/Main/ConsentButton")->GetComponent<engine::Button>()->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(events, (Strings{"cmp_pop_show result=show_success", "cmp_pop_status action=obtained"}));
  EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_OBTAINED});
  // One character for each purpose; the plain consent button grants all three.
  EXPECT_EQ(ConsentManager::ReadPlatformString(ConsentManager::PURPOSE_CONSENTS_KEY), "111");
  EXPECT_TRUE(ConsentManager::Instance().CanRequestAds());

  Restart();
  // The lists belong to the fixture and survive the restart, so old entries must go before the
  // second check.
  events.clear();
  results.clear();
  Check();
  Frames(20);
  EXPECT_EQ(Form(), nullptr);
  // A stored answer gives the status without any pop-up event.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_OBTAINED});
}

TEST_F(ConsentTest, ManagedChoicesAreStoredPurposeByPurpose) {
  Check();
  Frames(20);  // the shipped update delay
  ASSERT_NE(Form(), nullptr);
  Form()->Manage();
  EXPECT_FALSE(scene_->Find("ConsentForm/Panel/Main"));
  // Purposes count from 0 and start refused. Toggling 1 once grants it and toggling 2 twice
  // returns it to refused, which makes "010".
  Form()->TogglePurpose(1);
  Form()->TogglePurpose(2);
  Form()->TogglePurpose(2);
  scene_->Find("ConsentForm/Panel/Manage/ConfirmButton")->GetComponent<engine::Button>()->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(ConsentManager::ReadPlatformString(ConsentManager::PURPOSE_CONSENTS_KEY), "010");
  EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_OBTAINED});
}

// Each failure still ends the check, so the start-up goes on.
TEST_F(ConsentTest, FailuresEndTheCheckWithAStatus) {
  struct Case {
    const char* what;
    ConsentScript script;
    Strings events;
    int result;
  };
  // The status tells how far the check came: an update error leaves it unknown, while failures
  // around the form leave it required. A missing form and an undetermined status send no event,
  // since neither is an error with a code.
  const Case cases[] = {
      {"update error", With([](ConsentScript& s) { s.updateError = 7; }), {"cmp_pop_show result=update_fail"}, ConsentManager::STATUS_UNKNOWN},
      {"no form", With([](ConsentScript& s) { s.formAvailable = false; }), {}, ConsentManager::STATUS_REQUIRED},
      {"form load error", With([](ConsentScript& s) { s.loadError = 3; }), {"cmp_pop_show result=update_fail"}, ConsentManager::STATUS_REQUIRED},
      {"form show error", With([](ConsentScript& s) { s.showError = 4; }), {"cmp_pop_show result=show_fail"}, ConsentManager::STATUS_REQUIRED},
      {"not determined", With([](ConsentScript& s) { s.status = ConsentStatus::Unknown; }), {}, ConsentManager::STATUS_UNKNOWN},
  };
  // The cases share one run without a restart, because none of them stores an answer that would
  // change the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    results.clear();
    Script(c.script);
    // A new capture per case keeps an earlier error line from satisfying a later check.
    engine::Log::Capture log;
    Check();
    Frames(20);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(results, std::vector<int>{c.result});
    EXPECT_EQ(Form(), nullptr);
    if (!c.events.empty()) {
      EXPECT_TRUE(log.Contains("error code:"));
    }
  }
}

TEST_F(ConsentTest, AnUpdateThatTakesLongerStillAnswersOnce) {
  Script(With([](ConsentScript& s) {
    s.required = false;
    s.updateDelay = 1.0;
  }));
  Check();
  // 30 frames of 0.02 s make 0.6 s, short of the 1 s delay; the next 30 reach 1.2 s. Comparing the
  // whole list also shows that the answer came once.
  Frames(30, 0.02);
  EXPECT_TRUE(results.empty());
  Frames(30, 0.02);
  EXPECT_EQ(results, std::vector<int>{ConsentManager::STATUS_NOT_REQUIRED});
}

}  // namespace
}  // namespace consent_test
