#pragma once
// An analytics back end: turns the kit's neutral calls into one analytics service's calls.
// Every operation is empty in the base, so a back end overrides what its service offers.
#include <optional>
#include <string>
#include <string_view>

#include "kit/util/ordered_map.h"

namespace kit {

class AnalyticsAbstract {
 public:
  enum class Mode { Undefine = 0, GA = 2, Cloud = 3 };
  using Values = OrderedMap;
  // A level name that may be absent (the one-level forms pass none as the second).
  using Level = std::optional<std::string>;

  virtual ~AnalyticsAbstract() = default;

  virtual void SetCustomDimension02(std::string_view /*value*/) {}
  virtual void OnEvent(std::string_view /*name*/) {}
  virtual void OnResume() {}
  virtual void OnBusinessEvent(std::string_view /*itemId*/, std::string_view /*currency*/, int /*amount*/,
                               float /*price*/, std::string_view /*receipt*/) {}
  virtual void OnEvent(std::string_view /*name*/, float /*value*/) {}
  virtual void OnPause() {}
  virtual void OnEvent(std::string_view /*name*/, const Values& /*values*/) {}
  virtual Mode GetMode() const { return Mode::Undefine; }
  virtual void FinishLevel(const Level& /*level01*/, const Level& /*level02*/, int /*score*/) {}
  virtual void FailLevel(const Level& /*level01*/, const Level& /*level02*/) {}
  virtual void SetCustomDimension03(std::string_view /*value*/) {}
  virtual void OnRecommendEvent(std::string_view /*name*/, std::string_view /*value*/) {}
  virtual void SetCustomDimension01(std::string_view /*value*/) {}
  virtual void StartLevel(const Level& /*level01*/, const Level& /*level02*/) {}
  virtual void FinishLevel(const Level& /*level01*/, const Level& /*level02*/) {}
  virtual void Init() {}
  virtual void OnAdEvent(std::string_view /*adForm*/, std::string_view /*adAction*/, std::string_view /*adType*/) {}

  // the back end may send
  bool enabled = false;
};

}  // namespace kit
