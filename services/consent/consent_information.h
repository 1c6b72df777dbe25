#pragma once
// The consent library, off the phone. It decides whether consent is needed, keeps the
// player's answer, and offers the form (a real dialog in the window) that asks for it. The
// answer is written into the app's stored settings under the standard key
// "IABTCF_PurposeConsents" ("1"/"0" per purpose), where the kit reads it back, so an
// obtained consent stays obtained across starts.
//
// Settings: the shipped "Services/consent" with "consent.json" of the data folder laid over:
//   {"required": true, "update_delay": 0.2, "form_available": true,
//    "update_error": 0, "load_error": 0, "show_error": 0}     // a code other than 0 fails that step
// Tests script the same through SetScript. Every completion arrives later, on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace services {

struct ConsentError {
  int code = 0;
  std::string message;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
std::string_view ConsentStatusName(ConsentStatus status);

class ConsentForm;

struct ConsentScript {
  std::optional<ConsentStatus> status;  // else worked out from "required" and the stored answer
  bool required = true;
  double updateDelay = 0;
  bool formAvailable = true;
  int updateError = 0;
  int loadError = 0;
  int showError = 0;
};

class ConsentInformation : public engine::Singleton<ConsentInformation> {
 public:
  static constexpr const char* SETTINGS_RESOURCE = "Services/consent";
  static constexpr const char* SETTINGS_FILE_NAME = "consent.json";
  static constexpr std::string_view PURPOSE_CONSENTS_KEY = "IABTCF_PurposeConsents";
  // the stand-in's own record that the player answered
  static constexpr std::string_view ANSWERED_KEY = "ConsentLibrary_Answered";

  using Done = std::function<void(std::optional<ConsentError>)>;
  using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

  ConsentInformation();

  // Tests: replaces the settings (until ResetScript).
  void SetScript(const ConsentScript& script);
  void ResetScript();
  const ConsentScript& script() const { return script_; }

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done);
  ConsentStatus GetConsentStatus() const { return status_; }
  bool IsConsentFormAvailable() const;
  bool CanRequestAds() const;
  // Forgets the stored answer; the status is unknown until the next update.
  void Reset();

  void LoadConsentForm(FormLoaded done);

  // The form's answer: one "1"/"0" per purpose, kept and saved at once.
  void StoreAnswer(const std::string& purposes);
  bool answered() const;
  const ConsentRequestParameters& lastParameters() const { return parameters_; }
  int updateCount() const { return updates_; }

 private:
  void ReadSettings();
  ConsentStatus WorkOutStatus() const;

  ConsentScript script_;
  bool scripted_ = false;
  ConsentStatus status_ = ConsentStatus::Unknown;
  ConsentRequestParameters parameters_;
  int updates_ = 0;
};

// One loaded form; Show puts it in the window until the player answers.
class ConsentForm {
 public:
  static constexpr const char* NODE_NAME = "ConsentForm";
  void Show(ConsentInformation::Done dismissed);
};

}  // namespace services
