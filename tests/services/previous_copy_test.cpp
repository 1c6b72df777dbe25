// The files the stand-ins write for the player (the games profile, the notification schedule, the
// active cloud configuration): one bad byte, a cut or valid JSON of another shape costs only what
// changed since the previous write, never the whole file, and the damaged file is kept aside.
#include <functional>

#include "engine/scene/node.h"
#include "services/common/json_file.h"
#include "services/games/games_service.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/notification_presenter.h"
#include "services/remote_config/cloud_config_service.h"
#include "standin_fixture.h"

namespace {

namespace fs = std::filesystem;

using services::CloudConfigService;
using services::GamesService;
using services::LocalNotifications;

constexpr const char* BOARD = "SPLWINTOTAL0000001";

struct Silent final : services::NotificationPresenter {
  void Present(const services::LocalNotification&, std::function<void()>) override {}
};

class PreviousCopyTest : public standin::StandInTest {
 protected:
  // Each file's owner: `write(n)` makes its n-th change (each one stored), `read()` is what a new
  // run reads back from the folder: the number of the change it holds, 0 for none.
  struct Owner {
    const char* file;
    std::function<void(int)> write;
    std::function<int()> read;
  };

  std::vector<Owner> Owners() {
    return {
        {GamesService::PROFILE_FILE_NAME,
         [this](int) {
           SignIn();
           GamesService::Instance().ReportScore(1, BOARD, nullptr);
         },
         [this] {
           Restart();
           SignIn();
           return GamesService::Instance().FindLeaderboard(BOARD)->reports;
         }},
        {LocalNotifications::FILE_NAME,
         [this](int n) {
           services::LocalNotification one;
           one.title = "Spider";
           one.body = "reminder " + std::to_string(n);
           one.deliveryTime = standin::NOON + 86400 * n;
           Notifications()->ScheduleNotification(one);
         },
         [this] {
           Restart();
           notifications_ = nullptr;
           return int(Notifications()->scheduled().size());
         }},
        {CloudConfigService::ACTIVE_FILE,
         [this](int n) {
           WriteFile(CloudConfigService::SERVER_FILE, R"({"values": {"round": )" + std::to_string(n) + "}}");
           CloudConfigService::Instance().FetchAsync(0, nullptr);
           CloudConfigService::Instance().ActivateAsync(nullptr);
           engine::MainThread::RunPending();
         },
         [this] {
           Restart();
           return int(CloudConfigService::Instance().GetValue("round").DoubleValue());
         }},
    };
  }

  void SignIn() {
    GamesService::Instance().Activate(dir_);
    GamesService::Instance().Authenticate(nullptr);
    Frame();
  }
  LocalNotifications* Notifications() {
    if (!notifications_) {
      notifications_ = scene_->CreateNode("Notifications")->AddComponent<LocalNotifications>();
      notifications_->SetPresenter(std::make_unique<Silent>());
      notifications_->Initialize(nullptr);
      Frame();
    }
    return notifications_;
  }
  void Empty() {
    Restart();
    notifications_ = nullptr;
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  LocalNotifications* notifications_ = nullptr;
};

TEST_F(PreviousCopyTest, ADamagedFileGivesWayToItsPreviousGoodCopy) {
  struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;  // null: the file is gone
  };
  const std::vector<Damage> damages = {
      {"a bit flipped in its last brace", [](std::string& t) { t[t.rfind('}')] ^= 0x01; }},
      {"cut short", [](std::string& t) { t.resize(t.size() / 2); }},
      {"valid JSON but not an object", [](std::string& t) { t = "[]"; }},
      {"an object without its contents", [](std::string& t) { t = R"({"player": "someone"})"; }},
      // an earlier run set the damaged file aside and was killed before it wrote again
      {"gone", nullptr},
  };
  for (const Owner& owner : Owners()) {
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(owner.file) + ", " + damage.name);
      Empty();
      owner.write(1);
      const std::string first = Read(owner.file);
      owner.write(2);
      ASSERT_EQ(owner.read(), 2);
      std::string text = Read(owner.file);
      if (damage.apply) {
        damage.apply(text);
        WriteFile(owner.file, text);
      } else {
        fs::remove(dir_ / owner.file);
      }
      engine::Log::Capture log;
      EXPECT_EQ(owner.read(), 1) << "the change before the last survives";
      EXPECT_TRUE(log.Contains("using its previous good copy"));
      if (damage.apply) EXPECT_EQ(Read(std::string(owner.file) + services::DAMAGED_SUFFIX), text);
      // The next change is stored again, and the good copy stays the previous one.
      owner.write(3);
      EXPECT_GT(owner.read(), 1);
      EXPECT_EQ(Read(std::string(owner.file) + services::PREVIOUS_SUFFIX), first);
    }
  }
}

TEST_F(PreviousCopyTest, WithBothCopiesDamagedTheOwnerStartsEmptyAndKeepsBoth) {
  for (const Owner& owner : Owners()) {
    SCOPED_TRACE(owner.file);
    Empty();
    owner.write(1);
    owner.write(2);
    const std::string previous = std::string(owner.file) + services::PREVIOUS_SUFFIX;
    WriteFile(owner.file, "{");
    WriteFile(previous, "[1]");
    EXPECT_EQ(owner.read(), 0);
    EXPECT_EQ(Read(std::string(owner.file) + services::DAMAGED_SUFFIX), "{");
    EXPECT_EQ(Read(previous + services::DAMAGED_SUFFIX), "[1]");
  }
}

}  // namespace
