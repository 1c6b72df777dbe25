/*
 * Carries one consent check from the request to a final status. A check stores the caller's
 * callback and asks the library; the answers come back through lambdas that fetch the singleton
 * again and enter OnConsentInfoUpdated, then, if a form is needed, OnConsentFormLoaded and
 * OnConsentFormDismissed. A path that makes no further library call ends in Update, errors
 * included, so the start-up is not left waiting after a failure. checkedStatus_ carries the status
 * across the form steps and is the result when the form cannot be loaded or shown.
 */
#include "kit/consent/consent_manager.h"

#include "kit/config/ad_config.h"
#include "kit/util/bool_text.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_player_prefs.h"

namespace kit {
namespace {

services::ConsentInformation& Library() { return services::ConsentInformation::Instance(); }

std::string StatusName(int status) {
  return std::string(services::ConsentStatusName(services::ConsentStatus(status)));
}

void LogError(std::string_view what, const services::ConsentError& error) {
  PellLog::Error(std::string(what) + " error code:" + std::to_string(error.code) + " message:" + error.message);
}

}  // namespace

// With the setting off, the library is not asked and startCallback_ does not run; the callback
// gets STATUS_UNKNOWN before this method returns.
void ConsentManager::CheckConsentInformationByRemoteConfig(ConsentInformationUpdateCallback callback) {
  updateCallback_ = std::move(callback);
  if (AdConfig::Instance().BoolValue(REMOTE_SHOW_CMP, false)) {
    RequestConsentInfoUpdate();
  } else {
    Update(STATUS_UNKNOWN);
  }
}

void ConsentManager::CheckConsentInformation(ConsentInformationUpdateCallback callback) {
  // There is one slot: a second check started before the first has ended takes over its outcome
  // too.
  updateCallback_ = std::move(callback);
  RequestConsentInfoUpdate();
}

bool ConsentManager::CanRequestAds() const { return Library().CanRequestAds(); }
int ConsentManager::GetConsentStatus() const { return int(Library().GetConsentStatus()); }
void ConsentManager::Reset() { Library().Reset(); }

std::string ConsentManager::ReadPlatformString(std::string_view key) { return PellPlayerPrefs::GetString(key, ""); }

void ConsentManager::RequestConsentInfoUpdate() {
  // The ad facade replays every adapter event on the main thread, so the network needs no switch.
  PellLog::Debug("ConsentManager RequestConsentInfoUpdate");
  services::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  Library().RequestConsentInfoUpdate(parameters, [](std::optional<services::ConsentError> error) {
    ConsentManager::Instance().OnConsentInfoUpdated(error);
  });
  // Marks that the request has been handed over, not that it succeeded.
  if (startCallback_) startCallback_();
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<services::ConsentError>& error) {
  PellLog::Debug("ConsentManager OnConsentInfoUpdated");
  if (error) {
    LogError("ConsentManager OnConsentInfoUpdated", *error);
    LogEventCmpPopShow(RESULT_UPDATE_FAIL);
    Update(STATUS_UNKNOWN);
    return;
  }
  // Stored because the form steps come later and fall back on it.
  checkedStatus_ = GetConsentStatus();
  PellLog::Debug("ConsentManager ConsentStatus:" + StatusName(checkedStatus_));
  switch (checkedStatus_) {
    case STATUS_OBTAINED: {
      const std::string purposes = ReadPlatformString(PURPOSE_CONSENTS_KEY);
      // Only the first character counts: "1100" is kept, while "0110" or an empty text is stale.
      const bool stale = purposes.empty() || !purposes.starts_with(STORAGE_CONSENT_GIVEN);
      const bool canReset = AdConfig::Instance().BoolValue(REMOTE_CMP_RESET, false);
      PellLog::Debug("ConsentManager purposeConsents:" + purposes + " canReset:" + BoolText(canReset));
      // A stale answer alone is not enough; the configuration must also permit the reset.
      if (canReset && stale) {
        Reset();
        PellLog::Debug("ConsentManager consent reset");
        AnalyticsManager::Instance().OnEvent(EVENT_RESET);
      }
      Update(STATUS_OBTAINED);
      return;
    }
    case STATUS_REQUIRED: {
      const bool available = Library().IsConsentFormAvailable();
      PellLog::Debug(std::string("ConsentManager IsConsentFormAvailable:") + BoolText(available));
      if (available) {
        // No Update here: the status follows from the form's own callbacks.
        Library().LoadConsentForm([](std::shared_ptr<services::ConsentForm> form, std::optional<services::ConsentError> e) {
          ConsentManager::Instance().OnConsentFormLoaded(std::move(form), e);
        });
        return;
      }
      Update(STATUS_REQUIRED);
      return;
    }
    case STATUS_NOT_REQUIRED:
      LogEventCmpPopShow(RESULT_NOT_REQUEST);
      LogEventCmpPopStatus(STATUS_NOT_REQUIRED);
      Update(STATUS_NOT_REQUIRED);
      return;
    default:
      // Not determined and no error: the start-up still goes on, with the status as it is.
      Update(checkedStatus_);
      return;
  }
}

void ConsentManager::OnConsentFormLoaded(std::shared_ptr<services::ConsentForm> form,
                                         const std::optional<services::ConsentError>& error) {
  // A missing form counts as a failure even without an error; the default error then only gives
  // the log something to print.
  if (error || !form) {
    LogError("ConsentManager OnConsentFormLoaded", error.value_or(services::ConsentError{}));
    LogEventCmpPopShow(RESULT_UPDATE_FAIL);
    Update(checkedStatus_);
    return;
  }
  // The member keeps a reference to the form while it is on screen; the dismissal drops it on both
  // outcomes.
  form_ = std::move(form);
  form_->Show([](std::optional<services::ConsentError> e) { ConsentManager::Instance().OnConsentFormDismissed(e); });
}

void ConsentManager::OnConsentFormDismissed(const std::optional<services::ConsentError>& error) {
  form_.reset();
  if (error) {
    LogError("ConsentManager OnConsentFormDismissed", *error);
    LogEventCmpPopShow(RESULT_SHOW_FAIL);
    Update(checkedStatus_);
    return;
  }
  LogEventCmpPopShow(RESULT_SHOW_SUCCESS);
  // Read again, since the user's answer in the form may have changed it from checkedStatus_.
  const int status = GetConsentStatus();
  PellLog::Debug("ConsentManager ConsentStatus:" + StatusName(status));
  Update(status);
  LogEventCmpPopStatus(status);
}

// The callback stays stored after the call, so a later outcome reaches it again. An empty one is
// skipped, as calling an empty std::function throws.
void ConsentManager::Update(int status) {
  if (updateCallback_) updateCallback_(status);
}

void ConsentManager::LogEventCmpPopShow(std::string_view result) {
  PellLog::Debug("LogEventCmpPopShow result:" + std::string(result));
  LogEvent(EVENT_POP_SHOW, KEY_RESULT, result);
}

void ConsentManager::LogEventCmpPopStatus(int status) {
  // Stays for STATUS_UNKNOWN and for a number outside the four known statuses.
  std::string_view action = ACTION_UNKNOWN;
  if (status == STATUS_NOT_REQUIRED) action = ACTION_NOT_REQUEST;
  if (status == STATUS_REQUIRED) action = ACTION_REQUEST;
  if (status == STATUS_OBTAINED) action = ACTION_OBTAINED;
  PellLog::Debug("LogEventCmpPopStatus action:" + std::string(action));
  LogEvent(EVENT_POP_STATUS, KEY_ACTION, action);
}

// Analytics gets the event first, then the optional listener gets the same name and values.
void ConsentManager::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
  const AnalyticsManager::Values values{{std::string(key), std::string(value)}};
  AnalyticsManager::Instance().OnEvent(name, values);
  if (eventCallback_) eventCallback_(name, values);
}

}  // namespace kit
