#pragma once
// Kit dialogs on the manual clock: a scene with the kit's canvas "AdCanvas", the dialog
// templates registered, a back key to press and the kit's log captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "kit/dialogs/current_top_dialog.h"
#include "kit/dialogs/dialog_look.h"
#include "services/standin_fixture.h"

namespace dialogs_test {

class DialogsTest : public standin::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    events_ = std::make_unique<engine::EventSystem>(*scene_);
    canvas = scene_->CreateNode("AdCanvas");
    kit::RegisterDialogTemplates();
    log_ = std::make_unique<engine::Log::Capture>();
  }
  void TearDown() override {
    log_.reset();
    events_.reset();
    StandInTest::TearDown();
  }

  void BackKey() {
    events_->QueueBackKey();
    Frame();
  }
  static kit::PellView* Top() { return kit::CurrentTopDialog::Instance().mCurrentTopDialog.Get(); }
  bool Logged(std::string_view fragment) const {
    for (const auto& line : log_->Lines())
      if (line.text.find(fragment) != std::string::npos) return true;
    return false;
  }

  engine::Node* canvas = nullptr;

 private:
  std::unique_ptr<engine::EventSystem> events_;
  std::unique_ptr<engine::Log::Capture> log_;
};

}  // namespace dialogs_test
