#pragma once
// What the test network does, read from a JSON script: how each load ends and after how
// long, how a show goes, what an impression earns, and how the network starts. The shipped
// defaults live in the assets ("Services/mediation"); a "mediation.json" in the data folder
// is laid over them key by key. Every field is read on its own with its default, so a
// damaged file costs only the fields it damages.
//
//   {
//     "seed": 7, "startup_delay": 0.5, "never_starts": false,
//     "consent_dialog_state": "does_not_apply",      // or "applies", "unknown"
//     "worker_thread": false,                         // callbacks from a worker thread
//     "interstitial": {
//       "loads": [{"result": "fail", "code": 204, "delay": 2}, {"result": "fill"}],
//       "load_delay": 1, "fill_rate": 1, "fail_code": 204, "expiry": 0, "revenue": 0.004,
//       "show": {"result": "display", "fail_code": -23, "click_after": -1, "auto_close": 0}
//     },
//     "rewarded": {..., "show": {"reward_seconds": 5}},
//     "banner": {..., "refresh": 30},
//     "units": {"some-unit-id": {"fill_rate": 0}}      // laid over its format's block
//   }
//
// "loads" are used in order, one per load; after the last one each load fills with the
// chance "fill_rate" (else fails with "fail_code") after "load_delay" seconds. A "never"
// load does not answer at all. A loaded ad stops being ready after "expiry" seconds (0 =
// never).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/mediation/mediation_types.h"

namespace services {

struct LoadStep {
  enum class Result { Fill, Fail, Never };
  Result result = Result::Fill;
  double delay = 0;
  int code = 0;
};

struct ShowPlan {
  bool displayFails = false;
  int failCode = 0;
  double clickAfter = -1;  // seconds after display; < 0 no scripted click
  double autoClose = 0;    // seconds after display; 0 waits for the player's close
  int rewardSeconds = 0;   // rewarded: the countdown before the reward
};

struct FormatScript {
  std::vector<LoadStep> loads;
  double loadDelay = 0;
  double fillRate = 1;
  int failCode = 0;
  double expiry = 0;
  double revenue = 0;
  std::string network;
  double refresh = 0;  // banners: seconds between reloads, 0 none
  ShowPlan show;
};

class MediationScript {
 public:
  static constexpr const char* DEFAULTS_RESOURCE = "Services/mediation";
  static constexpr const char* DATA_FILE_NAME = "mediation.json";

  // The shipped defaults, with the data folder's file laid over them when it is there and
  // readable (an unreadable one is logged and left out). Empty dataDir: defaults only.
  static MediationScript Load(const std::filesystem::path& dataDir);
  // From a JSON text or value; anything that is not an object reads as all defaults.
  static MediationScript FromText(const std::string& text);
  static MediationScript FromJson(const nlohmann::json& json);

  uint64_t seed() const { return seed_; }
  double startupDelay() const { return startupDelay_; }
  bool neverStarts() const { return neverStarts_; }
  ConsentDialogState consentDialogState() const { return consent_; }
  bool workerThread() const { return workerThread_; }

  // The plan of one unit: its format's block with the unit's own entry laid over it.
  FormatScript For(AdFormat format, const std::string& unit) const;

 private:
  nlohmann::json raw_ = nlohmann::json::object();
  uint64_t seed_ = 1;
  double startupDelay_ = 0;
  bool neverStarts_ = false;
  ConsentDialogState consent_ = ConsentDialogState::DoesNotApply;
  bool workerThread_ = false;
};

}  // namespace services
