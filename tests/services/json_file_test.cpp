// The stand-ins' JSON files in a planted or damaged data folder: nothing planted is read,
// written through or waited on, a damaged file (too deep, too large, of the wrong shape) is
// kept aside and the shipped defaults hold.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/prefs/stored_file.h"
#include "engine/planted_files.h"
#include "services/common/json_file.h"
#include "services/games/games_service.h"
#include "services/mediation/mediation_script.h"
#include "standin_fixture.h"

namespace {

namespace fs = std::filesystem;
using planted::Kind;

// Generous for a slow machine, yet it bounds a read or write that would otherwise wait on a pipe.
constexpr auto LIMIT = std::chrono::seconds(30);

// Every file of the data folder that the stand-ins read as JSON, with its shipped defaults.
const struct {
  const char* file;
  // Null for files with no shipped defaults; these are checked through ReadJsonFile, which has to
  // come back empty.
  const char* defaults;
} FILES[] = {
    {"device.json", "Services/device"},
    {"remote_settings.json", "Services/remote_settings"},
    {"mediation.json", "Services/mediation"},
    {"games_service.json", "Services/games"},
    {"notifications_service.json", "Services/notifications"},
    {"platform_check.json", "Services/platform_check"},
    {"consent.json", "Services/consent"},
    {"cloud_config.json", "Services/cloud_config"},
    {"games_profile.json", nullptr},
    {"notifications.json", nullptr},
    {"cloud_config_active.json", nullptr},
};

class JsonFileTest : public standin::StandInTest {
 protected:
  planted::Folder planted_;
};

TEST_F(JsonFileTest, APlantedOrDamagedFileGivesTheDefaultsAndIsNeverFollowed) {
  // Two outcomes are expected. A pipe named device.json gives the shipped settings, the log says
  // "not a regular file", a write is refused and no .damaged file appears. A huge device.json
  // gives the same settings, but the log says "is damaged", the file is renamed and a write then
  // succeeds.
  const struct {
    Kind kind;
    bool keptAside;  // damaged: renamed to .damaged; planted: left as it is
  } kinds[] = {
      {Kind::Pipe, false},  {Kind::LinkToDecoy, false}, {Kind::LinkToZero, false}, {Kind::Folder, false},
      {Kind::Huge, true},   {Kind::Deep, true},         {Kind::NotObject, true},
  };
  const fs::path dir = planted_.Data();
  int cases = 0;
  for (const auto& f : FILES) {
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(f.file) + " as " + planted::Name(k.kind));
      const fs::path file = dir / f.file;
      planted_.Plant(k.kind, file);
      // Made anew for each case, so a message from the case before cannot satisfy the check.
      engine::Log::Capture log;
      planted::Within(LIMIT, file.string(), [&] {
        if (f.defaults) {
          const nlohmann::json settings = services::LoadSettings(f.defaults, file, "test");
          // Parsed straight from the resource, past LoadSettings, so that the two sides come by
          // different ways.
          const nlohmann::json shipped =
              *services::ParseJsonText(*engine::Resources::Instance().LoadText(f.defaults));
          EXPECT_EQ(settings, shipped);
        } else {
          EXPECT_FALSE(services::ReadJsonFile(file, "test"));
        }
        // What was planted stays; the place of a damaged file, now kept aside, is free.
        EXPECT_EQ(services::WriteJsonFile(file, {{"k", 1}}, "test"), k.keptAside);
      });
      EXPECT_TRUE(log.Contains(k.keptAside ? "is damaged" : "not a regular file"));
      // symlink_status looks at the name itself and does not follow it, so a link moved aside
      // would count as present too.
      EXPECT_EQ(fs::exists(fs::symlink_status(file.string() + services::DAMAGED_SUFFIX)), k.keptAside);
      EXPECT_TRUE(planted_.DecoyIntact());
      std::error_code ec;
      // Clears the aside file so that the next kind starts without one. The error code keeps this
      // from throwing.
      fs::remove_all(file.string() + services::DAMAGED_SUFFIX, ec);
      ++cases;
    }
  }
  // 11 files times 7 kinds. A file or kind added to the tables has to change this number, which
  // also shows that no case was skipped.
  EXPECT_EQ(cases, 77);
}

TEST_F(JsonFileTest, AWriteReplacesAPlantedAsideFileAndNeverWritesThroughIt) {
  const fs::path file = planted_.Data() / "notifications.json";
  for (Kind kind : {Kind::LinkToDecoy, Kind::LinkToZero}) {
    SCOPED_TRACE(planted::Name(kind));
    // A write goes to the aside name before it takes the place of the real file. With a link
    // planted there, the write must replace the link and leave its target alone.
    planted_.Plant(kind, engine::AsideName(file));
    EXPECT_TRUE(services::WriteJsonFile(file, {{"next_id", 7}}, "test"));
    // Reading the value back shows that the write reached the real file and not just the aside
    // one.
    EXPECT_EQ((*services::ReadJsonFile(file, "test"))["next_id"], 7);
    EXPECT_TRUE(planted_.DecoyIntact());
  }
  // Unlike the links, a pipe at the aside name makes the write fail, and it has to fail without
  // waiting for a reader.
  planted_.Plant(Kind::Pipe, engine::AsideName(file));
  engine::Log::Capture log;
  planted::Within(LIMIT, "a pipe as the aside file", [&] {
    EXPECT_FALSE(services::WriteJsonFile(file, {{"next_id", 8}}, "test"));
  });
  EXPECT_TRUE(log.Contains("cannot write"));
  // Still 7 and not 8: a failed write must not have touched the file that was there.
  EXPECT_EQ((*services::ReadJsonFile(file, "test"))["next_id"], 7) << "the old file stays whole";
}

TEST_F(JsonFileTest, DepthUpToTheLimitReadsAndBeyondItIsDamaged) {
  std::string why;
  // One level below the limit reads and one above fails; the case exactly at the limit is not
  // pinned down here.
  EXPECT_TRUE(services::ParseJsonText(planted::DeepJson(services::MAX_JSON_DEPTH - 1), &why)) << why;
  EXPECT_FALSE(services::ParseJsonText(planted::DeepJson(services::MAX_JSON_DEPTH + 1), &why));
  EXPECT_NE(why.find("nested deeper"), std::string::npos) << why;
  EXPECT_FALSE(services::ParseJsonText("[" + planted::DeepJson() + "]"));
  // Broken text gives another reason than deep nesting, so a log reader can tell the two apart.
  EXPECT_FALSE(services::ParseJsonText("{broken", &why));
  EXPECT_EQ(why, "not JSON");
}

TEST_F(JsonFileTest, AGamesProfileOfTheWrongShapeIsDamagedAndSignInGoesOn) {
  // The texts are all valid JSON. The first four are not objects; the last is one, but its
  // sections have the wrong types, which a check of the top level alone would let through.
  for (const char* text : {"[1, 2]", "42", "\"text\"", "null", R"({"leaderboards": 3, "achievements": []})"}) {
    SCOPED_TRACE(text);
    // The service is a singleton, so each turn needs a restart to make it read the profile written
    // next.
    Restart();
    WriteFile(services::GamesService::PROFILE_FILE_NAME, text);
    services::GamesService& service = services::GamesService::Instance();
    EXPECT_NO_THROW(service.Activate(dir_));
    bool answer = false;
    service.Authenticate([&](bool ok) { answer = ok; });
    Frame();
    EXPECT_TRUE(answer);
  }
}

TEST_F(JsonFileTest, AMediationScriptNestedTooDeepKeepsTheShippedScript) {
  WriteFile(services::MediationScript::DATA_FILE_NAME, planted::DeepJson());
  engine::Log::Capture log;
  const services::MediationScript script = services::MediationScript::Load(dir_);
  // A fill rate of 1 is what the shipped script gives, so the damaged file had no part in it.
  EXPECT_EQ(script.For(services::AdFormat::Interstitial, "u").fillRate, 1);
  EXPECT_TRUE(log.Contains("is damaged"));
}

}  // namespace
