#pragma once
// The consent check over the consent library stand-in, scripted, on the manual clock; the
// events it reports are collected through its event callback.
#include <string>
#include <vector>

#include "kit/consent/consent_manager.h"
#include "services/consent/consent_form_view.h"
#include "services/consent/consent_information.h"
#include "services/standin_fixture.h"

namespace consent_test {

using kit::ConsentManager;
using services::ConsentInformation;
using services::ConsentScript;
using services::ConsentStatus;

class ConsentTest : public standin::StandInTest {
 protected:
  void Script(ConsentScript script) { ConsentInformation::Instance().SetScript(script); }

  // Starts a check; returns once the start callback ran (or not).
  void Check(bool byRemoteConfig = false) {
    ConsentManager& m = ConsentManager::Instance();
    m.SetConsentInfoStartCallback([this] { ++starts; });
    m.SetConsentInfoEventCallback([this](std::string_view name, const kit::AnalyticsManager::Values& values) {
      std::string line(name);
      for (const auto& [k, v] : values) line += " " + k + "=" + v;
      events.push_back(line);
    });
    auto done = [this](int status) { results.push_back(status); };
    if (byRemoteConfig) {
      m.CheckConsentInformationByRemoteConfig(done);
    } else {
      m.CheckConsentInformation(done);
    }
  }
  services::ConsentFormView* Form() {
    engine::Node* n = scene_->Find(services::ConsentForm::NODE_NAME);
    return n ? n->GetComponent<services::ConsentFormView>() : nullptr;
  }

  int starts = 0;
  std::vector<std::string> events;
  std::vector<int> results;
};

}  // namespace consent_test
