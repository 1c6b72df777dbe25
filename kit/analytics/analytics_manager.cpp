#include "kit/analytics/analytics_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "kit/ads/ad_sdk_types.h"
#include "kit/analytics/event_define.h"
#include "kit/util/debug_lines.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/pell_android_utils.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"

namespace kit {

// The stored record: each list under its field name, an absent list left out.
void to_json(nlohmann::json& j, const GaCustomDimension& d) {
  j = nlohmann::json::object();
  if (d.customDimension01) j["customDimension01"] = *d.customDimension01;
  if (d.customDimension02) j["customDimension02"] = *d.customDimension02;
  if (d.customDimension03) j["customDimension03"] = *d.customDimension03;
}

void from_json(const nlohmann::json& j, GaCustomDimension& d) {
  auto read = [&j](const char* key, std::optional<std::vector<std::string>>& list) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) list = it->get<std::vector<std::string>>();
  };
  read("customDimension01", d.customDimension01);
  read("customDimension02", d.customDimension02);
  read("customDimension03", d.customDimension03);
}

namespace {

constexpr int DIMENSION_01 = 1;
constexpr int DIMENSION_02 = 2;
constexpr int DIMENSION_03 = 3;

struct AdFormAction {
  std::string_view form;
  std::string_view action;
};

// The form and action of an ad event value; none for the events analytics does not report.
AdFormAction FormAction(AdBase::AdEvent event) {
  using E = AdBase::AdEvent;
  switch (event) {
    case E::banner_request: return {EventDefine::ADBanner, EventDefine::AdActionRequest};
    case E::banner_loaded: return {EventDefine::ADBanner, EventDefine::AdActionLoaded};
    case E::banner_failed: return {EventDefine::ADBanner, EventDefine::AdActionFail};
    case E::banner_click: return {EventDefine::ADBanner, EventDefine::AdActionClick};
    case E::banner_show: return {EventDefine::ADBanner, EventDefine::AdActionOpen};
    case E::interstitial_request: return {EventDefine::ADInterstitial, EventDefine::AdActionRequest};
    case E::interstitial_loaded: return {EventDefine::ADInterstitial, EventDefine::AdActionLoaded};
    case E::interstitial_failed: return {EventDefine::ADInterstitial, EventDefine::AdActionFail};
    case E::interstitial_opened: return {EventDefine::ADInterstitial, EventDefine::AdActionOpen};
    case E::interstitial_click: return {EventDefine::ADInterstitial, EventDefine::AdActionClick};
    case E::rewardvideo_request: return {EventDefine::ADRewardVideo, EventDefine::AdActionRequest};
    case E::rewardvideo_loaded: return {EventDefine::ADRewardVideo, EventDefine::AdActionLoaded};
    case E::rewardvideo_failed: return {EventDefine::ADRewardVideo, EventDefine::AdActionFail};
    case E::rewardvideo_click: return {EventDefine::ADRewardVideo, EventDefine::AdActionClick};
    case E::rewardvideo_opened: return {EventDefine::ADRewardVideo, EventDefine::AdActionOpen};
    case E::rewardvideo_finished: return {EventDefine::ADRewardVideo, EventDefine::AdActionFinished};
    default: return {};
  }
}

std::optional<std::vector<std::string>>& DimensionList(GaCustomDimension& d, int which) {
  return which == DIMENSION_01 ? d.customDimension01 : which == DIMENSION_02 ? d.customDimension02 : d.customDimension03;
}

std::string LevelText(const AnalyticsManager::Level& level) { return level ? *level : std::string(); }

}  // namespace

AnalyticsManager::AnalyticsManager() {
  host_.Get([this](bool paused) { OnApplicationPause(paused); });
  PellAndroidUtils::SetEventSink([this](std::string_view name, float value) { OnEvent(name, value); });
}

AnalyticsManager::~AnalyticsManager() {
  PellAndroidUtils::SetEventSink(nullptr);
  if (engine::Node* host = host_.Get()) {
    // the relay must not call a manager that is gone
    if (auto* relay = dynamic_cast<PauseRelay*>(host_.Relay())) relay->onPause = nullptr;
    engine::Destroy(host);
  }
}

// ---- start -----------------------------------------------------------------------------------

void AnalyticsManager::Init(std::optional<std::vector<BackEnd>> list) {
  if (isReady_) return;
  host_.Get([this](bool paused) { OnApplicationPause(paused); });
  if (list) {
    analyticsList_.clear();
    for (auto& backEnd : *list)
      if (backEnd) analyticsList_.push_back(std::move(backEnd));
  }
  for (const auto& backEnd : analyticsList_) backEnd->Init();

  // values saved before Init join the stored ones, after them
  GaCustomDimension early = customDimensions_;
  customDimensions_ = PellPlayerPrefs::LoadFromJson<GaCustomDimension>(CustomDimensionKey).value_or(GaCustomDimension{});
  // ready before the replay: the stored values reach the back ends at once, ahead of what the game
  // kept, so the back end ends with the game's latest value
  isReady_ = true;
  ReplayDimensions();
  for (int which : {DIMENSION_01, DIMENSION_02, DIMENSION_03}) {
    const auto& list = DimensionList(early, which);
    if (list)
      for (const auto& v : *list) AddDimension(which, v);
  }

  auto& messenger = KitMessenger::Instance();
  engine::LifeWatch alive = alive_.Watch();
  messenger.AddListener(std::string(MESSAGE_ADSDK_EVENT), [this, alive](const std::any& payload) {
    auto* args = engine::Dispatcher::PayloadAs<AdSdkEventArgs>(payload);
    if (alive && args && args->ad)
      OnAdSdkEvent(args->ad->ToString(), static_cast<int>(args->event), AdBase::EventName(args->event));
  });
  messenger.AddListener(std::string(MESSAGE_ADSDK_ERROR_EVENT), [this, alive](const std::any& payload) {
    auto* error = engine::Dispatcher::PayloadAs<AdSdkError>(payload);
    if (alive && error) OnAdSdkError(static_cast<int>(*error));
  });

  // what the game sent before the back ends were there, in its order
  std::vector<std::function<void()>> kept;
  kept.swap(pending_);
  for (auto& send : kept) send();
  messenger.Send(MESSAGE_ANALYTICS_INIT);
}

void AnalyticsManager::ReplayDimensions() {
  const GaCustomDimension stored = customDimensions_;
  if (stored.customDimension01)
    for (const auto& v : *stored.customDimension01) SetCustomDimension01(v, false);
  if (stored.customDimension02)
    for (const auto& v : *stored.customDimension02) SetCustomDimension02(v, false);
  if (stored.customDimension03)
    for (const auto& v : *stored.customDimension03) SetCustomDimension03(v, false);
}

// ---- fan-out -----------------------------------------------------------------------------------

std::vector<AnalyticsAbstract*> AnalyticsManager::Filter(Mode mode) const {
  std::vector<AnalyticsAbstract*> out;
  if (mode == Mode::Undefine) {
    out.reserve(analyticsList_.size());
    for (const auto& b : analyticsList_) out.push_back(b.get());
  } else {
    for (const auto& b : analyticsList_) {
      if (b->GetMode() == mode) {
        out.push_back(b.get());
        break;
      }
    }
  }
  return out;
}

template <class F>
void AnalyticsManager::ForEach(Mode mode, F&& call) {
  if (!isReady_) {
    Keep([this, mode, call]() mutable { ForEach(mode, call); });
    return;
  }
  // a copy: a back end may not change the list under the walk
  for (AnalyticsAbstract* backEnd : Filter(mode)) call(*backEnd);
}

void AnalyticsManager::Keep(std::function<void()> send) {
  if (pending_.size() >= MAX_PENDING_EVENTS) {
    PellLog::Warning(analyticsTag, "too many events before Init, the oldest is dropped");
    pending_.erase(pending_.begin());
  }
  pending_.push_back(std::move(send));
}

// ---- events -----------------------------------------------------------------------------------

void AnalyticsManager::OnEvent(std::string_view name, Mode mode) {
  if (DebugLinesOn()) PellLog::Debug(analyticsTag, "OnEvent eventName : " + std::string(name));
  ForEach(mode, [n = std::string(name)](AnalyticsAbstract& b) { b.OnEvent(n); });
}

void AnalyticsManager::OnEvent(std::string_view name, std::string_view value, Mode mode) {
  Values values;
  values.Set(name, value);
  OnEvent(name, values, mode);
}

void AnalyticsManager::OnEvent(std::string_view name, const Values& values, Mode mode) {
  if (values.empty()) {
    PellLog::Debug(analyticsTag, "OnEvent values is empty, eventName: " + std::string(name));
    return;
  }
  if (DebugLinesOn()) PellLog::Debug(analyticsTag, "OnEvent eventName : " + std::string(name));
  ForEach(mode, [n = std::string(name), values](AnalyticsAbstract& b) { b.OnEvent(n, values); });
}

void AnalyticsManager::OnEvent(std::string_view name, float value, Mode mode) {
  if (DebugLinesOn()) PellLog::Debug(analyticsTag, fmt::format("OnEvent eventName : {} ,value : {}", name, value));
  ForEach(mode, [n = std::string(name), value](AnalyticsAbstract& b) { b.OnEvent(n, value); });
}

void AnalyticsManager::OnAdRecommendEvent(std::string_view name, std::string_view value) {
  std::string clean(value);
  clean.erase(std::remove(clean.begin(), clean.end(), '.'), clean.end());
  ForEach(Mode::Undefine, [n = std::string(name), clean](AnalyticsAbstract& b) { b.OnRecommendEvent(n, clean); });
}

// ---- dimensions ----------------------------------------------------------------------------------

void AnalyticsManager::AddDimension(int which, std::string_view value) {
  customDimensionsChanged_ = true;
  auto& list = DimensionList(customDimensions_, which);
  if (!list) list.emplace();
  if (std::find(list->begin(), list->end(), value) == list->end()) list->emplace_back(value);
}

void AnalyticsManager::SetCustomDimension01(std::string_view value, bool save) {
  PellLog::Debug("SetCustomDimension01 tag: " + std::string(value));
  ForEach(Mode::Undefine, [v = std::string(value)](AnalyticsAbstract& b) { b.SetCustomDimension01(v); });
  if (save) AddDimension(DIMENSION_01, value);
}

void AnalyticsManager::SetCustomDimension02(std::string_view value, bool save) {
  PellLog::Debug("SetCustomDimension02 tag: " + std::string(value));
  ForEach(Mode::Undefine, [v = std::string(value)](AnalyticsAbstract& b) { b.SetCustomDimension02(v); });
  if (save) AddDimension(DIMENSION_02, value);
}

void AnalyticsManager::SetCustomDimension03(std::string_view value, bool save) {
  PellLog::Debug("SetCustomDimension03 tag: " + std::string(value));
  ForEach(Mode::Undefine, [v = std::string(value)](AnalyticsAbstract& b) { b.SetCustomDimension03(v); });
  if (save) AddDimension(DIMENSION_03, value);
}

// ---- levels and purchases ------------------------------------------------------------------------

void AnalyticsManager::StartLevel(std::string_view level01) { StartLevelOf(std::string(level01), std::nullopt); }

void AnalyticsManager::StartLevel(std::string_view level01, std::string_view level02) {
  StartLevelOf(std::string(level01), std::string(level02));
}

void AnalyticsManager::FailLevel(std::string_view level01) { FailLevelOf(std::string(level01), std::nullopt); }

void AnalyticsManager::FailLevel(std::string_view level01, std::string_view level02) {
  FailLevelOf(std::string(level01), std::string(level02));
}

// The one- and two-level forms end here, the missing level absent.
void AnalyticsManager::StartLevelOf(const Level& level01, const Level& level02) {
  PellLog::Debug(analyticsTag, "StartLevel level01: " + LevelText(level01) + " ,level02: " + LevelText(level02));
  ForEach(Mode::Undefine, [level01, level02](AnalyticsAbstract& b) { b.StartLevel(level01, level02); });
}

void AnalyticsManager::FailLevelOf(const Level& level01, const Level& level02) {
  PellLog::Debug(analyticsTag, "FailLevel level01: " + LevelText(level01) + " ,level02: " + LevelText(level02));
  ForEach(Mode::Undefine, [level01, level02](AnalyticsAbstract& b) { b.FailLevel(level01, level02); });
}

void AnalyticsManager::FinishLevel(std::string_view level01) { FinishLevel(level01, 0); }

void AnalyticsManager::FinishLevel(std::string_view level01, std::string_view level02) {
  FinishLevel(level01, level02, 0);
}

void AnalyticsManager::FinishLevel(std::string_view level01, int score) {
  FinishLevelOf(std::string(level01), std::nullopt, score);
}

void AnalyticsManager::FinishLevel(std::string_view level01, std::string_view level02, int score) {
  FinishLevelOf(std::string(level01), std::string(level02), score);
}

// Every FinishLevel form ends here: the missing level absent, the missing score 0 and only logged.
void AnalyticsManager::FinishLevelOf(const Level& level01, const Level& level02, int score) {
  PellLog::Debug(analyticsTag, "FinishLevel level01: " + LevelText(level01) + " ,level02: " + LevelText(level02) +
                                   ",score: " + std::to_string(score));
  ForEach(Mode::Undefine, [level01, level02](AnalyticsAbstract& b) { b.FinishLevel(level01, level02); });
}

void AnalyticsManager::BusinessEvent(std::string_view itemId, std::string_view currency, int amount, float price,
                                     std::string_view receipt) {
  PellLog::Debug(analyticsTag, fmt::format("BusinessEvent itemId:{},amount:{},currency:{},receipt:{}", itemId, amount,
                                           currency, receipt));
  ForEach(Mode::Undefine, [i = std::string(itemId), c = std::string(currency), amount, price,
                           r = std::string(receipt)](AnalyticsAbstract& b) { b.OnBusinessEvent(i, c, amount, price, r); });
}

// ---- play time ---------------------------------------------------------------------------------

void AnalyticsManager::CheckGameTime(bool& pending, int threshold, std::string_view event, int t) {
  if (pending && t >= threshold) {
    OnEvent(event);
    pending = false;
  }
}

void AnalyticsManager::LogGameTimeSpan() {
  if (!isReady_) return;
  if (!gameTime40MinPending_) return;  // all three sent: nothing left to check
  double seconds = 0;
  if (runningTime_) {
    seconds = runningTime_();
  } else if (engine::Scene* scene = engine::Scene::Current()) {
    seconds = scene->clock().time();
  }
  const int t = static_cast<int>(seconds);
  CheckGameTime(gameTime20MinPending_, GAME_TIME_20_MIN_SECONDS, GAME_TIME_20_MIN_EVENT, t);
  CheckGameTime(gameTime30MinPending_, GAME_TIME_30_MIN_SECONDS, GAME_TIME_30_MIN_EVENT, t);
  CheckGameTime(gameTime40MinPending_, GAME_TIME_40_MIN_SECONDS, GAME_TIME_40_MIN_EVENT, t);
}

// ---- ad facade ---------------------------------------------------------------------------------

void AnalyticsManager::OnAdSdkEvent(std::string_view adType, int adEvent, std::string_view eventName) {
  const AdFormAction fa = FormAction(static_cast<AdBase::AdEvent>(adEvent));
  PellLog::Debug("OnAdEvent : " + std::string(eventName));
  if (fa.form.empty()) return;
  PellLog::Debug(fmt::format("OnAdEvent adForm: {},adAction:{},adType:{}", fa.form, fa.action, adType));
  ForEach(Mode::Undefine, [fa, t = std::string(adType)](AnalyticsAbstract& b) { b.OnAdEvent(fa.form, fa.action, t); });
}

void AnalyticsManager::OnAdSdkError(int error) {
  const std::string name = EventDefine::SdkErrorEventKey(error);
  if (!name.empty()) OnEvent(name);
}

// ---- app ----------------------------------------------------------------------------------------

void AnalyticsManager::OnApplicationPause(bool paused) {
  if (paused) {
    for (AnalyticsAbstract* b : Filter(Mode::Undefine)) b->OnPause();
    if (customDimensionsChanged_) PellPlayerPrefs::SaveJsonData(CustomDimensionKey, customDimensions_);
  } else {
    for (AnalyticsAbstract* b : Filter(Mode::Undefine)) b->OnResume();
  }
}

}  // namespace kit
