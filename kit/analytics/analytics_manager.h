#pragma once
// The one place where the system reports analytics events: each call goes to every back end
// registered at Init, or to the back end of one mode. It also turns the ad facade's events
// and errors into events, keeps the custom-dimension values across restarts, passes pause and
// resume on, and reports how long the app has run. Events sent before Init are kept and sent
// at Init, so an event whose once-only flag is already stored is never lost.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/life_token.h"
#include "engine/core/singleton.h"
#include "engine/msg/dispatcher.h"
#include "kit/analytics/analytics_abstract.h"
#include "kit/util/kit_host.h"

namespace kit {

// The custom-dimension values used so far, in order of first use (stored as JSON).
struct GaCustomDimension {
  std::optional<std::vector<std::string>> customDimension01;
  std::optional<std::vector<std::string>> customDimension02;
  std::optional<std::vector<std::string>> customDimension03;
};

class AnalyticsManager : public engine::Singleton<AnalyticsManager> {
 public:
  using Mode = AnalyticsAbstract::Mode;
  using Values = AnalyticsAbstract::Values;
  using Level = AnalyticsAbstract::Level;
  using BackEnd = std::shared_ptr<AnalyticsAbstract>;

  static constexpr std::string_view MESSAGE_ANALYTICS_INIT = "MESSAGE_ANALYTICS_INIT";
  static constexpr std::string_view analyticsTag = "[Pell.ANALYTICS]";
  static constexpr std::string_view CustomDimensionKey = "Pell_CustomDimension";
  static constexpr std::string_view IsTabletKey = "Pell_IsTablet";
  static constexpr std::string_view HOST_NAME = "AnalyticsManager";

  // play-time milestones
  static constexpr int GAME_TIME_20_MIN_SECONDS = 1200;
  static constexpr int GAME_TIME_30_MIN_SECONDS = 1800;
  static constexpr int GAME_TIME_40_MIN_SECONDS = 2400;
  static constexpr std::string_view GAME_TIME_20_MIN_EVENT = "GameTimeMore20Min";
  static constexpr std::string_view GAME_TIME_30_MIN_EVENT = "GameTimeMore30Min";
  static constexpr std::string_view GAME_TIME_40_MIN_EVENT = "GameTimeMore40Min";
  // events kept before Init, at most; older ones beyond it are dropped with a warning
  static constexpr size_t MAX_PENDING_EVENTS = 512;

  AnalyticsManager();
  ~AnalyticsManager();

  // ---- start ----------------------------------------------------------------------------
  // Once: registers the back ends (none keeps the list), starts them, replays the stored
  // custom dimensions, listens to the ad facade, sends what was kept, then broadcasts
  // "MESSAGE_ANALYTICS_INIT".
  void Init(std::optional<std::vector<BackEnd>> list);
  bool isReady() const { return isReady_; }
  const std::vector<BackEnd>& analyticsList() const { return analyticsList_; }

  // ---- events ---------------------------------------------------------------------------
  void OnEvent(std::string_view name, Mode mode = Mode::Undefine);
  void OnEvent(std::string_view name, std::string_view value, Mode mode = Mode::Undefine);
  void OnEvent(std::string_view name, const Values& values, Mode mode = Mode::Undefine);
  void OnEvent(std::string_view name, float value, Mode mode = Mode::Undefine);
  void OnAdRecommendEvent(std::string_view name, std::string_view value);

  // ---- dimensions, levels, purchases --------------------------------------------------------
  void SetCustomDimension01(std::string_view value, bool save);
  void SetCustomDimension02(std::string_view value, bool save);
  void SetCustomDimension03(std::string_view value, bool save);
  const GaCustomDimension& customDimensions() const { return customDimensions_; }
  bool customDimensionsChanged() const { return customDimensionsChanged_; }

  void StartLevel(std::string_view level01);
  void StartLevel(std::string_view level01, std::string_view level02);
  void FailLevel(std::string_view level01);
  void FailLevel(std::string_view level01, std::string_view level02);
  void FinishLevel(std::string_view level01);
  void FinishLevel(std::string_view level01, std::string_view level02);
  void FinishLevel(std::string_view level01, int score);
  void FinishLevel(std::string_view level01, std::string_view level02, int score);
  void BusinessEvent(std::string_view itemId, std::string_view currency, int amount, float price,
                     std::string_view receipt);

  // Play-time milestones at 20, 30 and 40 minutes of running time; cheap to call every frame.
  void LogGameTimeSpan();

  // ---- ad facade ------------------------------------------------------------------------------
  // An adapter event: `adType` the adapter's provider name, `adEvent` the event's value,
  // `eventName` its enumeration name.
  void OnAdSdkEvent(std::string_view adType, int adEvent, std::string_view eventName);
  void OnAdSdkError(int error);

  // ---- app ------------------------------------------------------------------------------
  void OnApplicationPause(bool paused);

  // The running time LogGameTimeSpan reads, in seconds; the current scene's game clock unless
  // set (tests).
  void SetRunningTimeSource(std::function<double()> source) { runningTime_ = std::move(source); }

 private:
  std::vector<AnalyticsAbstract*> Filter(Mode mode) const;
  template <class F>
  void ForEach(Mode mode, F&& call);
  void Keep(std::function<void()> send);
  void AddDimension(int which, std::string_view value);
  void ReplayDimensions();
  void CheckGameTime(bool& pending, int threshold, std::string_view event, int t);
  void StartLevelOf(const Level& level01, const Level& level02);
  void FailLevelOf(const Level& level01, const Level& level02);
  void FinishLevelOf(const Level& level01, const Level& level02, int score);

  std::vector<BackEnd> analyticsList_;
  GaCustomDimension customDimensions_;
  bool customDimensionsChanged_ = false;
  bool isReady_ = false;
  bool gameTime20MinPending_ = true;
  bool gameTime30MinPending_ = true;
  bool gameTime40MinPending_ = true;
  std::vector<std::function<void()>> pending_;
  // The messenger's listeners check this: either may be gone first (a reset, or the end of
  // the program), so the manager never reaches into the messenger from its destructor.
  engine::LifeToken alive_;
  std::function<double()> runningTime_;
  KitHost host_{std::string(HOST_NAME)};
};

}  // namespace kit
