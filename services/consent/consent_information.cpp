#include "services/consent/consent_information.h"

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/thread/main_thread.h"
#include "services/common/json_file.h"
#include "services/consent/consent_form_view.h"

namespace services {
namespace {

constexpr const char* WHO = "consent library";
constexpr int ANSWERED = 1;

// Later on the main thread: after `delay` of game time when a scene runs, else next frame.
void Later(double delay, std::function<void()> fn) {
  if (engine::Scene* scene = engine::Scene::Current()) {
    scene->timers().After(delay, std::move(fn));
  } else {
    engine::MainThread::Post(std::move(fn));
  }
}

std::optional<ConsentError> Failure(int code, std::string_view what) {
  if (code == 0) return std::nullopt;
  return ConsentError{code, std::string(what) + " failed (scripted)"};
}

}  // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "UNKNOWN";
    case ConsentStatus::NotRequired: return "NOT_REQUIRED";
    case ConsentStatus::Required: return "REQUIRED";
    case ConsentStatus::Obtained: return "OBTAINED";
  }
  return "UNKNOWN";
}

ConsentInformation::ConsentInformation() { ReadSettings(); }

void ConsentInformation::ReadSettings() {
  const std::filesystem::path data = DataFolder();
  const nlohmann::json s = LoadSettings(SETTINGS_RESOURCE, data.empty() ? data : data / SETTINGS_FILE_NAME, WHO);
  ConsentScript script;
  script.required = Field(s, "required", script.required, WHO);
  script.updateDelay = Field(s, "update_delay", script.updateDelay, WHO);
  script.formAvailable = Field(s, "form_available", script.formAvailable, WHO);
  script.updateError = Field(s, "update_error", script.updateError, WHO);
  script.loadError = Field(s, "load_error", script.loadError, WHO);
  script.showError = Field(s, "show_error", script.showError, WHO);
  script_ = script;
}

void ConsentInformation::SetScript(const ConsentScript& script) {
  script_ = script;
  scripted_ = true;
}

void ConsentInformation::ResetScript() {
  scripted_ = false;
  ReadSettings();
}

ConsentStatus ConsentInformation::WorkOutStatus() const {
  if (script_.status) return *script_.status;
  if (!script_.required) return ConsentStatus::NotRequired;
  return answered() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void ConsentInformation::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
  parameters_ = parameters;
  ++updates_;
  Later(script_.updateDelay, [done = std::move(done)] {
    ConsentInformation& self = ConsentInformation::Instance();
    std::optional<ConsentError> error = Failure(self.script_.updateError, "consent information update");
    if (!error) self.status_ = self.WorkOutStatus();
    if (done) done(error);
  });
}

bool ConsentInformation::IsConsentFormAvailable() const { return script_.formAvailable; }

bool ConsentInformation::CanRequestAds() const {
  return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

bool ConsentInformation::answered() const {
  return engine::Prefs::HasInstance() && engine::Prefs::Instance().GetInt(ANSWERED_KEY, 0) == ANSWERED;
}

void ConsentInformation::Reset() {
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.DeleteKey(PURPOSE_CONSENTS_KEY);
  prefs.DeleteKey(ANSWERED_KEY);
  prefs.Save();
  status_ = ConsentStatus::Unknown;
}

void ConsentInformation::StoreAnswer(const std::string& purposes) {
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetString(PURPOSE_CONSENTS_KEY, purposes);
  prefs.SetInt(ANSWERED_KEY, ANSWERED);
  prefs.Save();
  status_ = WorkOutStatus();
}

void ConsentInformation::LoadConsentForm(FormLoaded done) {
  Later(0, [done = std::move(done)] {
    ConsentInformation& self = ConsentInformation::Instance();
    std::optional<ConsentError> error = self.script_.formAvailable
                                            ? Failure(self.script_.loadError, "consent form load")
                                            : ConsentError{1, "no consent form is available"};
    if (done) done(error ? nullptr : std::make_shared<ConsentForm>(), error);
  });
}

void ConsentForm::Show(ConsentInformation::Done dismissed) {
  const int showError = ConsentInformation::Instance().script().showError;
  engine::Scene* scene = engine::Scene::Current();
  if (showError != 0 || !scene) {
    Later(0, [dismissed = std::move(dismissed), showError] {
      if (dismissed) dismissed(ConsentError{showError ? showError : 1, "consent form show failed"});
    });
    return;
  }
  engine::Log::Info("[Consent] the consent form is shown");
  ConsentFormView::Build(*scene, NODE_NAME, [dismissed = std::move(dismissed)](const std::string& purposes) {
    ConsentInformation::Instance().StoreAnswer(purposes);
    engine::Log::Info("[Consent] the consent form was answered");
    if (dismissed) engine::MainThread::Post([dismissed] { dismissed(std::nullopt); });
  });
}

}  // namespace services
