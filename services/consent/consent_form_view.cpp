#include "services/consent/consent_form_view.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/common/overlay.h"

namespace services {
namespace {

constexpr char GIVEN = '1';
constexpr char REFUSED = '0';

engine::Button* PageButton(engine::Node& page, std::string name, std::string_view label, float bottom,
                           engine::Color fill) {
  const float m = ConsentFormView::MARGIN;
  return AddButton(*AddBox(page, std::move(name), {0.f, 0.f}, {1.f, 0.f}, {m, bottom},
                           {-m, bottom + ConsentFormView::BUTTON_HEIGHT}),
                   label, fill);
}

}  // namespace

ConsentFormView* ConsentFormView::Build(engine::Scene& scene, std::string_view name,
                                        std::function<void(const std::string&)> answered) {
  engine::Scene::BuildScope build(scene);
  engine::Node* panel = MakeOverlay(scene, name);
  auto* view = panel->parent()->AddComponent<ConsentFormView>();
  view->answered_ = std::move(answered);
  const float m = MARGIN;

  engine::Node* main = AddBox(*panel, "Main", {0.f, 0.f}, {1.f, 1.f});
  view->mainPage_ = main;
  AddLabel(*AddBox(*main, "Title", {0.f, 0.7f}, {1.f, 0.8f}, {m, 0.f}, {-m, 0.f}), TITLE, OverlayStyle::TITLE_SIZE,
           engine::TextAnchor::MiddleCenter);
  AddLabel(*AddBox(*main, "Body", {0.f, 0.4f}, {1.f, 0.7f}, {m, 0.f}, {-m, 0.f}), BODY, OverlayStyle::BODY_SIZE,
           engine::TextAnchor::UpperLeft);
  engine::Weak<ConsentFormView> self = view;
  PageButton(*main, "ConsentButton", "Consent", 2 * m + BUTTON_HEIGHT, OverlayStyle::BUTTON)
      ->onClick.AddListener([self] {
        if (self) self->Consent();
      });
  PageButton(*main, "ManageButton", "Manage options", m, OverlayStyle::BUTTON_QUIET)->onClick.AddListener([self] {
    if (self) self->Manage();
  });

  engine::Node* manage = AddBox(*panel, "Manage", {0.f, 0.f}, {1.f, 1.f});
  view->managePage_ = manage;
  for (size_t i = 0; i < PURPOSES.size(); ++i) {
    const float top = -(2 * m + ROW_HEIGHT * float(i));
    auto* row = AddButton(*AddBox(*manage, "Purpose" + std::to_string(i), {0.f, 1.f}, {1.f, 1.f},
                                  {m, top - ROW_HEIGHT + m / 2}, {-m, top}),
                          "", OverlayStyle::BUTTON_QUIET);
    view->purposeLabels_[i] = row->node().Find("Label")->GetComponent<engine::Text>();
    row->onClick.AddListener([self, i] {
      if (self) self->TogglePurpose(i);
    });
    view->RefreshPurpose(i);
  }
  PageButton(*manage, "ConfirmButton", "Confirm choices", m, OverlayStyle::BUTTON)->onClick.AddListener([self] {
    if (self) self->Confirm();
  });
  manage->SetActive(false);
  return view;
}

void ConsentFormView::Consent() { Answer(std::string(PURPOSES.size(), GIVEN)); }

void ConsentFormView::Manage() {
  if (mainPage_) mainPage_->SetActive(false);
  if (managePage_) managePage_->SetActive(true);
}

void ConsentFormView::TogglePurpose(size_t index) {
  if (index >= choices_.size()) return;
  choices_[index] = choices_[index] == GIVEN ? REFUSED : GIVEN;
  RefreshPurpose(index);
}

void ConsentFormView::RefreshPurpose(size_t index) {
  if (engine::Text* label = purposeLabels_[index].Get()) {
    label->SetText(std::string(choices_[index] == GIVEN ? "[on]  " : "[off]  ") + std::string(PURPOSES[index]));
  }
}

void ConsentFormView::Confirm() { Answer(choices_); }

void ConsentFormView::Answer(const std::string& purposes) {
  if (done_) return;  // one answer, however fast the taps come
  done_ = true;
  auto answered = std::move(answered_);
  engine::Destroy(&node());
  if (answered) answered(purposes);
}

}  // namespace services
