#pragma once
// The consent check before ads start: asks the consent library for the current consent
// information, clears a stored consent that no longer allows storage on the device (when the
// configuration permits it), shows the consent form when consent is required, reports every
// outcome as an analytics event and hands the final status to the start-up.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "kit/analytics/analytics_manager.h"
#include "services/consent/consent_information.h"

namespace kit {

using ConsentInformationUpdateCallback = std::function<void(int status)>;
using ConsentInformationStartCallback = std::function<void()>;
using ConsentInformationEventCallback =
    std::function<void(std::string_view name, const AnalyticsManager::Values& values)>;

class ConsentManager : public engine::Singleton<ConsentManager> {
 public:
  // the library's statuses, passed on as int
  static constexpr int STATUS_UNKNOWN = 0;
  static constexpr int STATUS_NOT_REQUIRED = 1;
  static constexpr int STATUS_REQUIRED = 2;
  static constexpr int STATUS_OBTAINED = 3;

  static constexpr std::string_view REMOTE_SHOW_CMP = "show_cmp";
  static constexpr std::string_view REMOTE_CMP_RESET = "cmp_reset";
  static constexpr std::string_view PURPOSE_CONSENTS_KEY = "IABTCF_PurposeConsents";
  static constexpr std::string_view STORAGE_CONSENT_GIVEN = "1";

  static constexpr std::string_view EVENT_POP_SHOW = "cmp_pop_show";
  static constexpr std::string_view KEY_RESULT = "result";
  static constexpr std::string_view RESULT_UPDATE_FAIL = "update_fail";
  static constexpr std::string_view RESULT_SHOW_FAIL = "show_fail";
  static constexpr std::string_view RESULT_SHOW_SUCCESS = "show_success";
  static constexpr std::string_view RESULT_NOT_REQUEST = "not_request";
  static constexpr std::string_view EVENT_POP_STATUS = "cmp_pop_status";
  static constexpr std::string_view KEY_ACTION = "action";
  static constexpr std::string_view ACTION_NOT_REQUEST = "not_request";
  static constexpr std::string_view ACTION_REQUEST = "request";
  static constexpr std::string_view ACTION_OBTAINED = "obtained";
  static constexpr std::string_view ACTION_UNKNOWN = "unknown";
  static constexpr std::string_view EVENT_RESET = "cmp_reset";

  // ---- operations -----------------------------------------------------------------------
  void CheckConsentInformationByRemoteConfig(ConsentInformationUpdateCallback callback);
  void CheckConsentInformation(ConsentInformationUpdateCallback callback);
  void SetConsentInfoStartCallback(ConsentInformationStartCallback callback) { startCallback_ = std::move(callback); }
  void SetConsentInfoEventCallback(ConsentInformationEventCallback callback) { eventCallback_ = std::move(callback); }
  bool CanRequestAds() const;
  int GetConsentStatus() const;
  void Reset();
  void LogEventCmpPopStatus(int status);
  void LogEventCmpPopShow(std::string_view result);

  // The platform's text under a key: here the app's stored settings, where the consent
  // library keeps its answer.
  static std::string ReadPlatformString(std::string_view key);

 private:
  void RequestConsentInfoUpdate();
  void OnConsentInfoUpdated(const std::optional<services::ConsentError>& error);
  void OnConsentFormLoaded(std::shared_ptr<services::ConsentForm> form, const std::optional<services::ConsentError>& error);
  void OnConsentFormDismissed(const std::optional<services::ConsentError>& error);
  void Update(int status);
  void LogEvent(std::string_view name, std::string_view key, std::string_view value);

  ConsentInformationUpdateCallback updateCallback_;
  ConsentInformationStartCallback startCallback_;
  ConsentInformationEventCallback eventCallback_;
  int checkedStatus_ = STATUS_UNKNOWN;
  std::shared_ptr<services::ConsentForm> form_;
};

}  // namespace kit
