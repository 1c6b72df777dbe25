/*
 * Takes LocalNotifications through scheduling, delivery, restart and damaged stored schedules,
 * with the wall clock moved by hand. Start puts the service on a scene node with a presenter that
 * records instead of showing, and collects bodies from the received and tapped callbacks.
 * Initialize finishes on a later frame, so tests run a Frame after Start before they look at the
 * results. Advancing the clock delivers nothing by itself; frames have to follow it. Restart ends
 * one session, and the next Start reads the schedule from the data folder.
 */
#include "services/notifications/local_notifications.h"

#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/scene/node.h"
#include "standin_fixture.h"

namespace {

using services::LocalNotification;
using services::LocalNotifications;
using standin::NOON;

// Keeps what would have been shown and lets a test click it.
struct RecordingPresenter : services::NotificationPresenter {
  struct Shown {
    LocalNotification notification;
    std::function<void()> click;
  };
  // Shared, because the presenter is moved into the service: the fixture holds on to the same list
  // and can read it afterwards.
  std::shared_ptr<std::vector<Shown>> shown = std::make_shared<std::vector<Shown>>();
  void Present(const LocalNotification& n, std::function<void()> onClick) override {
    // The click is kept and not run, so a test decides if and when the user taps.
    shown->push_back({n, std::move(onClick)});
  }
};

class LocalNotificationsTest : public standin::StandInTest {
 protected:
  // The service on a node of the current scene, initialised and ready.
  LocalNotifications* Start() {
    service_ = scene_->CreateNode("Notifications")->AddComponent<LocalNotifications>();
    RecordingPresenter presenter;
    // Taken before the move below, which leaves the local presenter's pointer empty.
    shown_ = presenter.shown;
    service_->SetPresenter(std::make_unique<RecordingPresenter>(std::move(presenter)));
    // The callbacks are in place before Initialize, since notifications missed while closed are
    // reported during start-up.
    service_->onNotificationReceived = [this](const LocalNotification& n) { received_.push_back(n.body); };
    service_->onNotificationTapped = [this](const LocalNotification& n) { tapped_.push_back(n.body); };
    service_->Initialize([this] { ++ready_; });
    return service_;
  }
  static LocalNotification At(int64_t when, std::string body, bool reschedule = false) {
    LocalNotification n;
    n.title = "Spider";
    n.body = std::move(body);
    n.deliveryTime = when;
    n.reschedule = reschedule;
    return n;
  }

  LocalNotifications* service_ = nullptr;
  std::shared_ptr<std::vector<RecordingPresenter::Shown>> shown_;
  std::vector<std::string> received_, tapped_;
  int ready_ = 0;
};

TEST_F(LocalNotificationsTest, ReadyComesLaterOnTheMainThreadAndOnlyOnce) {
  Start();
  EXPECT_EQ(ready_, 0);
  Frame();
  EXPECT_EQ(ready_, 1);
  // A second Initialize must not report ready again, even with a new callback.
  service_->Initialize([this] { ++ready_; });
  Frames(2);
  EXPECT_EQ(ready_, 1);
}

TEST_F(LocalNotificationsTest, DueWhileRunningIsShownReceivedAndAClickIsReported) {
  Start();
  Frame();
  auto scheduled = service_->ScheduleNotification(At(NOON + 90, "come back"));
  ASSERT_TRUE(scheduled && scheduled->id);
  service_->ScheduleNotification(At(NOON + 3600, "later"));
  // 100 s passes the entry due at 90 s and leaves the one due at 3600 s waiting.
  engine::WallClock::Advance(100);
  Frames(2, LocalNotifications::LONGEST_WAIT);
  ASSERT_EQ(shown_->size(), 1u);
  EXPECT_EQ(received_, std::vector<std::string>{"come back"});
  EXPECT_TRUE(tapped_.empty());
  shown_->front().click();  // the presenter hands the click over on the main thread
  EXPECT_EQ(tapped_, std::vector<std::string>{"come back"});
  ASSERT_EQ(service_->scheduled().size(), 1u);
  EXPECT_EQ(service_->scheduled().front().body, "later");
}

TEST_F(LocalNotificationsTest, DueWhileClosedIsReceivedAtTheNextStartAndTheRestIsKept) {
  Start();
  Frame();
  service_->ScheduleNotification(At(NOON + 600, "missed"));
  service_->ScheduleNotification(At(NOON + 900, "daily", /*reschedule=*/true));
  service_->ScheduleNotification(At(NOON + 7200, "tonight"));
  Restart();
  // The clock moves while no service runs. At 3600 s the entries due at 600 s and 900 s were
  // missed, and the one at 7200 s is still to come.
  engine::WallClock::Advance(3600);
  Start();
  // Missed entries are handed over on the next frame, not inside Start.
  EXPECT_TRUE(received_.empty());
  Frame();
  EXPECT_EQ(received_, (std::vector<std::string>{"missed", "daily"}));
  EXPECT_TRUE(shown_->empty());  // the device showed them while the game was closed
  ASSERT_EQ(service_->scheduled().size(), 2u);
  EXPECT_EQ(service_->scheduled()[0].body, "daily");
  // The repeating entry moves on by one period from its own time, not from the time of the
  // restart, so it keeps its hour.
  EXPECT_EQ(service_->scheduled()[0].deliveryTime, NOON + 900 + LocalNotifications::REPEAT_SECONDS);
  EXPECT_EQ(service_->scheduled()[1].body, "tonight");
  // ids go on from the stored ones
  EXPECT_GT(*service_->ScheduleNotification(At(NOON + 9000, "new"))->id, 3);
}

TEST_F(LocalNotificationsTest, CancelAllEmptiesTheStoredSchedule) {
  Start();
  Frame();
  service_->ScheduleNotification(At(NOON + 600, "a"));
  service_->CancelAllScheduledNotifications();
  EXPECT_TRUE(service_->scheduled().empty());
  // The file is checked too, or the cancelled entry could return at the next start.
  EXPECT_TRUE(ReadJson(LocalNotifications::FILE_NAME)["scheduled"].empty());
  engine::WallClock::Advance(700);
  Frames(2, LocalNotifications::LONGEST_WAIT);
  EXPECT_TRUE(received_.empty());
}

TEST_F(LocalNotificationsTest, DamagedScheduleIsKeptAsideAndReadAsEmpty) {
  // Cut off in the middle, so it does not parse at all.
  WriteFile(LocalNotifications::FILE_NAME, "{\"scheduled\": [");
  // A neighbour in the same folder, to show that only the schedule is moved aside.
  WriteFile("other.txt", "mine");
  engine::Log::Capture log;
  Start();
  Frame();
  EXPECT_TRUE(service_->scheduled().empty());
  EXPECT_TRUE(log.Contains("is damaged"));
  EXPECT_TRUE(standin::fs::exists(dir_ / (std::string(LocalNotifications::FILE_NAME) + ".damaged")));
  EXPECT_TRUE(standin::fs::exists(dir_ / "other.txt"));
  // The service has to stay usable after the damage: a new entry is still accepted.
  EXPECT_TRUE(service_->ScheduleNotification(At(NOON + 60, "fresh")));
}

TEST_F(LocalNotificationsTest, AnEntryMissingItsTimeIsSkippedAlone) {
  // The first entry has no delivery time and is dropped; the second is complete and must survive
  // it.
  WriteFile(LocalNotifications::FILE_NAME,
            R"({"next_id": 5, "scheduled": [{"id": 1, "body": "no time"}, {"id": 2, "body": "ok", "delivery": 1773147600}]})");
  Start();
  Frame();
  ASSERT_EQ(service_->scheduled().size(), 1u);
  EXPECT_EQ(service_->scheduled().front().body, "ok");
}

// A schedule another program damaged: impossible times are dropped (a daily one far in the past
// must not walk forward a day at a time), a daily one a thousand days late comes back at its
// next hour, and ids at the top of the range start again at 1, passing over those still there.
TEST_F(LocalNotificationsTest, ImpossibleTimesAreDroppedAndIdsAtTheTopStartAgain) {
  // 1000 periods before noon, plus 5 s. The next time at that hour is NOON + 5, still ahead, so it
  // is what the entry must be moved to.
  const int64_t late = NOON - 1000 * LocalNotifications::REPEAT_SECONDS + 5;
  // The two "past" times fit in an int64 and are refused for being out of range. 1e300 and
  // 18446744073709551615 do not fit, so they must be refused before any conversion. next_id is the
  // largest 32-bit int, and the entry "top" already uses it.
  WriteFile(LocalNotifications::FILE_NAME, R"({"next_id": 2147483647, "scheduled": [
      {"id": 3, "body": "float past", "delivery": -9.2e18, "reschedule": true},
      {"id": 4, "body": "integer past", "delivery": -9200000000000000000, "reschedule": true},
      {"id": 6, "body": "too far", "delivery": 1e300},
      {"id": 7, "body": "beyond int64", "delivery": 18446744073709551615},
      {"id": 2147483647, "body": "top", "delivery": )" + std::to_string(NOON + 600) + R"(},
      {"id": 1, "body": "late daily", "delivery": )" + std::to_string(late) + R"(, "reschedule": true}]})");
  engine::Log::Capture log;
  Start();
  Frame();
  std::vector<std::string> kept;
  for (const auto& n : service_->scheduled()) kept.push_back(n.body);
  // The kept entries stay in the order of the file: "top" comes first although "late daily" is due
  // earlier.
  EXPECT_EQ(kept, (std::vector<std::string>{"top", "late daily"}));
  EXPECT_TRUE(log.Contains("due at an impossible time is dropped"));
  // One delivery stands for all the missed periods, not a thousand of them.
  EXPECT_EQ(received_, std::vector<std::string>{"late daily"});
  EXPECT_EQ(service_->scheduled()[1].deliveryTime, NOON + 5);

  std::vector<int> ids;
  // Ids wrap to 1, which "late daily" holds, so 2 comes next. 3 is free again because its entry
  // was dropped.
  for (int i = 0; i < 2; ++i) ids.push_back(*service_->ScheduleNotification(At(NOON + 60, "new"))->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 3}));  // 1 is still scheduled
  EXPECT_FALSE(service_->ScheduleNotification(At(-9200000000000000000, "refused")));
  Restart();
  Start();
  Frame();
  // Goes on from the stored next id. Taking the highest id in use plus one would overflow, as
  // "top" still holds the largest int.
  EXPECT_EQ(*service_->ScheduleNotification(At(NOON + 60, "after a restart"))->id, 4);
}

TEST(LogPresenter, WritesTheNotificationToTheLog) {
  engine::Log::Capture log;
  LocalNotification n;
  n.title = "Spider";
  n.body = "come back";
  services::LogPresenter().Present(n, [] {});
  EXPECT_TRUE(log.Contains("Spider: come back"));
}

}  // namespace
