#pragma once
// The new game scene with the home screen shown, for the tests of the settings, picker,
// calendar and statistics screens: taps through the real input, counted bus messages, the
// message box's answers.
#include <memory>
#include <string_view>
#include <vector>

#include "app/flow_fixture.h"
#include "app/ui/ui_message_box.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace flowtest {

class ScreenTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    harness->Run(HOME_SHOWN_AFTER);
  }
  // Counts the posts of a message from now on.
  int* Count(std::string_view name) {
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    harness->bus().AddListener(name, [counter](const auto&) { ++*counter; });
    return counter.get();
  }
  template <class T>
  T* Open() {
    T* view = harness->ui().Show<T>();
    harness->Run(0.4);  // slid in
    return view;
  }
  void Tap(const engine::Node& n) { harness->TapNode(n); }
  template <class W>
  void Tap(const engine::Weak<W>& w) {
    ASSERT_TRUE(w);
    harness->TapNode(w->node());
  }
  // The shown message box of a style, or null.
  app::UIMessageBox* MessageBox(std::string_view name) const {
    auto* box = dynamic_cast<app::UIMessageBox*>(harness->ui().GetUIViewByName(name));
    return box && box->isShown ? box : nullptr;
  }
  // Presses OK or cancel on the shown box; false when there is none.
  bool Answer(std::string_view name, bool ok) {
    app::UIMessageBox* box = MessageBox(name);
    if (!box) return false;
    harness->Run(0.4);
    Tap(ok ? box->okButton : box->cancelButton);
    harness->Run(0.6);
    return true;
  }
  static std::string TextOf(const engine::Weak<engine::Text>& t) { return t ? t->text() : "<none>"; }

 private:
  std::vector<std::shared_ptr<int>> counters_;
};

}  // namespace flowtest
