/*
 * Runs the age question and the privacy record through their real dialogs on a canvas, with input
 * given by moving the slider and invoking the buttons. The age ends up in stored preferences, from
 * which the controller decides whether to ask again and whether ads count as being for a child.
 * The privacy record is likewise stored as soon as it is created or answered. Stored state is
 * therefore what links the steps, and some tests damage it or restart to see how it is read back.
 */
#include "consent_fixture.h"
#include "engine/anim/clip.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/ads/ads_fixture.h"
#include "kit/config/ad_config.h"
#include "kit/consent/age_gate_controller.h"
#include "kit/consent/data_gdpr_confirm.h"
#include "kit/consent/pell_age_gate.h"
#include "kit/consent/ui_gdpr_confirm_dialog.h"
#include "kit/util/pell_player_prefs.h"
#include "services/device/device_bridge.h"

namespace consent_test {
namespace {

using kit::AgeGateController;
using kit::PellAgeGate;

class AgeGateTest : public ConsentTest {
 protected:
  // The base set-up comes first because it provides scene_, and the templates are registered
  // before a dialog is asked for.
  void SetUp() override {
    ConsentTest::SetUp();
    kit::RegisterConsentTemplates();
    canvas_ = scene_->CreateNode("AdCanvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  // Null means that no gate is on screen, whether its node is gone or just inactive.
  PellAgeGate* Gate() {
    engine::Node* n = canvas_->FindChild(PellAgeGate::TEMPLATE_NAME);
    return n && n->activeInHierarchy() ? n->GetComponent<PellAgeGate>() : nullptr;
  }
  void ShowGate() {
    PellAgeGate::ShowAgeGate(canvas_, "https://example.org/privacy", [this] { ++closed; });
    Frames(2);
  }
  void Configure(std::map<std::string, std::string, std::less<>> values) {
    auto provider = std::make_shared<ads_test::FakeProvider>();
    provider->values = std::move(values);
    kit::AdConfig::Instance().Init({provider});
    Frames(5);
  }

  engine::Node* canvas_ = nullptr;
  // Counts runs of the close callback, which also comes when the gate is skipped because the age
  // is known.
  int closed = 0;
};

TEST_F(AgeGateTest, TheSliderGivesTheAgeAndConfirmStoresItAndCloses) {
  ShowGate();
  PellAgeGate* gate = Gate();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(gate->uiConfirmBtn->interactable());
  EXPECT_EQ(gate->uiAgeText->text(), "0");
  // The slider runs from 0 to 1 for ages up to 100, so 0.184 is 18.4 and gives 18.
  gate->uiSlider->SetValue(0.184f);
  EXPECT_EQ(gate->age, 18);
  EXPECT_EQ(gate->uiAgeText->text(), "18");
  EXPECT_TRUE(gate->uiConfirmBtn->interactable());
  gate->uiConfirmBtn->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(Gate(), nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(AgeGateController::Instance().GetUserAge(), 18);

  ShowGate();  // asked once only: the callback runs at once
  EXPECT_EQ(Gate(), nullptr);
  EXPECT_EQ(closed, 2);
}

TEST_F(AgeGateTest, ConfirmAtZeroShakesInsteadOfClosing) {
  ShowGate();
  PellAgeGate* gate = Gate();
  ASSERT_NE(gate, nullptr);
  // The handler is called directly because the button is disabled at age 0; it has its own check
  // for that case.
  gate->OnConfirmClick();
  EXPECT_TRUE(gate->uiShakeAni->IsPlaying(PellAgeGate::SHAKE_CLIP));
  Frames(2);
  EXPECT_NE(Gate(), nullptr);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(AgeGateController::Instance().GetUserAge(), 0);
}

TEST_F(AgeGateTest, ThePrivacyButtonOpensTheAddress) {
  std::vector<std::string> opened;
  // Replaces the launcher so that nothing opens on the machine; the address is the last argument
  // of the command.
  services::DeviceBridge::Instance().SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  ShowGate();
  ASSERT_NE(Gate(), nullptr);
  Gate()->uiPriacyBtn->onClick.Invoke();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(AgeGateTest, AdsAreForAChildOnlyBelowTheThresholdOfAKnownAge) {
  // The threshold itself is no longer a child: with 13, age 12 is below it and 13 is not. Age 0
  // means unknown and does not count as a child.
  Configure({{"age_opts", "forchild=13"}});
  AgeGateController& ages = AgeGateController::Instance();
  EXPECT_FALSE(ages.IsADForChild());  // not asked
  ages.SetUserAge(12);
  EXPECT_TRUE(ages.IsADForChild());
  ages.SetUserAge(13);
  EXPECT_FALSE(ages.IsADForChild());
  // Written past the controller, which reads the stored value on each call. Text that is no number
  // reads as 0, so the gate is due again.
  engine::Prefs::Instance().SetString(AgeGateController::AgeKey, "damaged");
  EXPECT_EQ(ages.GetUserAge(), 0);
  EXPECT_TRUE(ages.AgeGateOn());
}

TEST_F(AgeGateTest, ThePrivacyRecordIsStoredAtOnceAndTheDialogAnswersIt) {
  // The first Instance call creates and stores the record, so it must come before the stored text
  // is read.
  kit::DataGDPRConfirm& data = kit::DataGDPRConfirm::Instance();
  EXPECT_EQ(kit::PellPlayerPrefs::GetString(kit::DataGDPRConfirm::GDPRConfirmKey), R"({"agree":true,"firstShow":true})");
  auto* dialog = kit::PellFloatDialog::Create<kit::UIGDPRConfirmDialog>(canvas_, kit::UIGDPRConfirmDialog::TEMPLATE_NAME);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->scrollRect->vertical);
  dialog->Show(true);
  Frames(2);
  // Showing the dialog ends the first-show state; no answer is needed for that.
  EXPECT_FALSE(data.GetGDPRFirstShow());
  EXPECT_TRUE(dialog->scrollRect->vertical);
  dialog->disagreeButton->onClick.Invoke();
  EXPECT_FALSE(data.GetGDPRAgreeState());

  Restart();
  // Instance is asked again after the restart instead of using data, so the answers come from the
  // stored record.
  EXPECT_FALSE(kit::DataGDPRConfirm::Instance().GetGDPRAgreeState());
  EXPECT_FALSE(kit::DataGDPRConfirm::Instance().GetGDPRFirstShow());
}

TEST_F(AgeGateTest, ADamagedPrivacyRecordStartsAsANewOne) {
  // The bad text has to be in place before the first Instance call, which is when it is read.
  engine::Prefs::Instance().SetString(kit::DataGDPRConfirm::GDPRConfirmKey, "{not json");
  engine::Log::Capture log;
  EXPECT_TRUE(kit::DataGDPRConfirm::Instance().GetGDPRAgreeState());
  EXPECT_TRUE(kit::DataGDPRConfirm::Instance().GetGDPRFirstShow());
  EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace consent_test
