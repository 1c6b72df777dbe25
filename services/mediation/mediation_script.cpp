/*
 * Turns a JSON script into the typed plans the test network follows. Load patches the data
 * folder's file over the asset defaults, FromText starts from a string, and both end in FromJson,
 * which keeps the whole object and reads the network-wide fields at once. Unit plans come later:
 * each call of For merges the unit's entry over its format's block in that kept object and parses
 * the result afresh, so warnings about a bad format field appear then, not at load.
 */
#include "services/mediation/mediation_script.h"

#include <optional>

#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "services/common/json_file.h"

namespace services {
namespace {

constexpr const char* WHO = "mediation script";

void Warn(const std::string& what) { engine::Log::Warning(std::string(WHO) + ": " + what); }

// One field of an object with its default; a field of the wrong type is logged and skipped.
double Number(const nlohmann::json& obj, const char* key, double fallback) { return Field(obj, key, fallback, WHO); }
int Int(const nlohmann::json& obj, const char* key, int fallback) { return Field(obj, key, fallback, WHO); }
bool Bool(const nlohmann::json& obj, const char* key, bool fallback) { return Field(obj, key, fallback, WHO); }
std::string Text(const nlohmann::json& obj, const char* key, const std::string& fallback) {
  return Field(obj, key, fallback, WHO);
}

// The result refers either into obj or to one shared empty object, so obj must outlive it. An
// absent key is quiet; a value of another type is logged.
const nlohmann::json& Object(const nlohmann::json& obj, const char* key) {
  static const nlohmann::json empty = nlohmann::json::object();
  auto it = obj.find(key);
  if (it == obj.end()) return empty;
  if (it->is_object()) return *it;
  Warn(std::string("\"") + key + "\" is not an object");
  return empty;
}

// A step without its own delay or code inherits the block's: with load_delay 1 and fail_code 204,
// {"result": "fail"} becomes a failure 204 after 1 second.
LoadStep ReadStep(const nlohmann::json& step, double loadDelay, int failCode) {
  LoadStep out;
  out.delay = Number(step, "delay", loadDelay);
  out.code = Int(step, "code", failCode);
  const std::string result = Text(step, "result", "fill");
  if (result == "fail") {
    out.result = LoadStep::Result::Fail;
  } else if (result == "never") {
    out.result = LoadStep::Result::Never;
  } else if (result != "fill") {
    Warn("unknown load result \"" + result + "\", taken as a fill");
  }
  return out;
}

FormatScript ReadFormat(const nlohmann::json& block) {
  FormatScript f;
  f.loadDelay = Number(block, "load_delay", f.loadDelay);
  f.fillRate = Number(block, "fill_rate", f.fillRate);
  f.failCode = Int(block, "fail_code", f.failCode);
  f.expiry = Number(block, "expiry", f.expiry);
  f.revenue = Number(block, "revenue", f.revenue);
  f.network = Text(block, "network", f.network);
  f.refresh = Number(block, "refresh", f.refresh);
  // Must follow the reads of load_delay and fail_code, as the steps fall back to them. A step that
  // is not an object is dropped, so later ones move up one load.
  if (auto it = block.find("loads"); it != block.end()) {
    if (it->is_array()) {
      for (const auto& step : *it) {
        if (step.is_object()) {
          f.loads.push_back(ReadStep(step, f.loadDelay, f.failCode));
        } else {
          Warn("a load step is not an object");
        }
      }
    } else {
      Warn("\"loads\" is not a list");
    }
  }
  const nlohmann::json& show = Object(block, "show");
  // Any text but "display_failed" counts as a normal display, without a warning.
  f.show.displayFails = Text(show, "result", "display") == "display_failed";
  f.show.failCode = Int(show, "fail_code", f.show.failCode);
  f.show.clickAfter = Number(show, "click_after", f.show.clickAfter);
  f.show.autoClose = Number(show, "auto_close", f.show.autoClose);
  f.show.rewardSeconds = Int(show, "reward_seconds", f.show.rewardSeconds);
  return f;
}

const char* FormatKey(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
  }
  return "interstitial";
}

std::optional<nlohmann::json> ParseObject(const std::string& text, const std::string& where) {
  std::optional<nlohmann::json> json = ParseJsonText(text);
  if (!json || !json->is_object()) {
    Warn(where + " is not a JSON object; left out");
    return std::nullopt;
  }
  return json;
}

}  // namespace

MediationScript MediationScript::Load(const std::filesystem::path& dataDir) {
  nlohmann::json merged = nlohmann::json::object();
  if (auto text = engine::Resources::Instance().LoadText(DEFAULTS_RESOURCE)) {
    if (auto json = ParseObject(*text, DEFAULTS_RESOURCE)) merged = std::move(*json);
  }
  if (!dataDir.empty()) {
    // A merge patch descends into nested objects but replaces lists whole: {"interstitial":
    // {"fill_rate": 0}} keeps the default load_delay, while a "loads" list there displaces the
    // default one. A null removes its key.
    if (auto json = ReadJsonFile(dataDir / DATA_FILE_NAME, WHO)) merged.merge_patch(*json);
  }
  return FromJson(merged);
}

MediationScript MediationScript::FromText(const std::string& text) {
  auto json = ParseObject(text, "the script");
  return FromJson(json ? *json : nlohmann::json::object());
}

MediationScript MediationScript::FromJson(const nlohmann::json& json) {
  MediationScript s;
  if (!json.is_object()) {
    Warn("the script is not an object");
    return s;
  }
  s.raw_ = json;
  s.seed_ = static_cast<uint64_t>(Number(json, "seed", static_cast<double>(s.seed_)));
  s.startupDelay_ = Number(json, "startup_delay", s.startupDelay_);
  s.neverStarts_ = Bool(json, "never_starts", s.neverStarts_);
  s.workerThread_ = Bool(json, "worker_thread", s.workerThread_);
  const std::string consent = Text(json, "consent_dialog_state", "does_not_apply");
  if (consent == "applies") {
    s.consent_ = ConsentDialogState::Applies;
  } else if (consent == "unknown") {
    s.consent_ = ConsentDialogState::Unknown;
  } else {
    s.consent_ = ConsentDialogState::DoesNotApply;
  }
  return s;
}

FormatScript MediationScript::For(AdFormat format, const std::string& unit) const {
  // A copy, since the patch below must not touch raw_ or the shared empty object. Block
  // {"fill_rate": 1, "load_delay": 1} with unit entry {"fill_rate": 0} gives fill rate 0 and delay
  // 1. A unit without an entry gets the plain block.
  nlohmann::json block = Object(raw_, FormatKey(format));
  const nlohmann::json& units = Object(raw_, "units");
  if (auto it = units.find(unit); it != units.end() && it->is_object()) block.merge_patch(*it);
  return ReadFormat(block);
}

}  // namespace services
