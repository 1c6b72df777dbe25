/*
 * Builds a two-page consent form and turns the taps into one string of '1' and '0' marks, where
 * position i stands for PURPOSES[i]. The first page accepts everything or opens the second, where
 * each row flips one entry of choices_. Consent and Confirm both end in Answer, which closes the
 * form and calls the callback at most once.
 */
#include "services/consent/consent_form_view.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/common/back_key_holder.h"
#include "services/common/overlay.h"
#include "services/common/service_texts.h"

namespace services {
namespace {

// These characters are what the callback receives, so changing them changes the answer's format
// and not just the display.
constexpr char GIVEN = '1';
constexpr char REFUSED = '0';
constexpr std::string_view GIVEN_MARK = "[x]  ";
constexpr std::string_view REFUSED_MARK = "[ ]  ";
constexpr float TITLE_TOP = 60.f;
constexpr float TITLE_HEIGHT = 100.f;
constexpr float BODY_GAP = 20.f;
// the two buttons of the first page, stacked at its bottom
constexpr float BUTTONS_TOP = 2 * ConsentFormView::MARGIN + 2 * ConsentFormView::BUTTON_HEIGHT;

std::string Said(std::string_view key, std::string_view english) { return ServiceTexts::Instance().Text(key, english); }

engine::Button* PageButton(engine::Node& page, std::string name, std::string_view label, float bottom,
                           engine::Color fill) {
  return FitLabel(engine::MakeButton(page, std::move(name),
                                     engine::Place::BottomStrip(ConsentFormView::BUTTON_HEIGHT, bottom, ConsentFormView::MARGIN),
                                     OverlayStyle::Button(label, fill)));
}

}  // namespace

ConsentFormView* ConsentFormView::Build(engine::Scene& scene, std::string_view name,
                                        std::function<void(const std::string&)> answered) {
  engine::Scene::BuildScope build(scene);
  engine::Node* panel = MakeOverlay(scene, name);
  // The view sits on the overlay's root, not on the panel, so destroying its node in Answer takes
  // the backdrop and both pages with it.
  auto* view = panel->parent()->AddComponent<ConsentFormView>();
  // The form asks for an answer: the back key neither closes it nor reaches the game beneath.
  panel->parent()->AddComponent<BackKeyHolder>();
  view->answered_ = std::move(answered);
  const float m = MARGIN;

  engine::Node* main = engine::MakeNode(*panel, "Main", engine::Place::Fill());
  view->mainPage_ = main;
  // the title a line of its own, the body a sentence filling what the buttons leave
  FitLine(*engine::MakeText(*main, "Title", engine::Place::TopStrip(TITLE_HEIGHT, TITLE_TOP, m),
                            Said("consent.title", TITLE),
                            OverlayStyle::Text(OverlayStyle::TITLE_SIZE, engine::TextAnchor::MiddleCenter)));
  // The body begins 60 + 100 + 20 = 180 units from the top, just under the title, and ends
  // BODY_GAP above the upper button.
  FitSentence(*engine::MakeText(*main, "Body",
                                engine::Place::Fill(m, m, TITLE_TOP + TITLE_HEIGHT + BODY_GAP, BUTTONS_TOP + BODY_GAP),
                                Said("consent.body", BODY),
                                OverlayStyle::Text(OverlayStyle::BODY_SIZE, engine::TextAnchor::UpperLeft)));
  // The listeners hold a weak reference, so a click that arrives after the view is destroyed does
  // nothing; a plain pointer would dangle.
  engine::Weak<ConsentFormView> self = view;
  // The offset is the margin below the lower button, that button's height and one more margin
  // between the two.
  PageButton(*main, "ConsentButton", Said("consent.accept", CONSENT), 2 * m + BUTTON_HEIGHT, OverlayStyle::BUTTON)
      ->onClick.AddListener([self] {
        if (self) self->Consent();
      });
  PageButton(*main, "ManageButton", Said("consent.manage", MANAGE), m, OverlayStyle::BUTTON_QUIET)
      ->onClick.AddListener([self] {
        if (self) self->Manage();
      });

  engine::Node* manage = engine::MakeNode(*panel, "Manage", engine::Place::Fill());
  view->managePage_ = manage;
  for (size_t i = 0; i < PURPOSES.size(); ++i) {
    // Text keys count from 1 and node names from 0: the first row reads "consent.purpose1" and is
    // named "Purpose0". The text is kept because each toggle composes the label anew.
    view->purposeTexts_[i] = Said("consent.purpose" + std::to_string(i + 1), PURPOSES[i]);
    // Rows are ROW_HEIGHT apart but half a margin shorter, which leaves the gap between them. The
    // blank label is filled in by RefreshPurpose.
    auto* row = FitLabel(engine::MakeButton(*manage, "Purpose" + std::to_string(i),
                                            engine::Place::TopStrip(ROW_HEIGHT - m / 2, 2 * m + ROW_HEIGHT * float(i), m),
                                            OverlayStyle::Button(" ", OverlayStyle::BUTTON_QUIET)));
    view->purposeLabels_[i] = row->node().Find("Label")->GetComponent<engine::Text>();
    row->onClick.AddListener([self, i] {
      if (self) self->TogglePurpose(i);
    });
    // Needs both the stored text and the label pointer of this row, so it comes after they are
    // set.
    view->RefreshPurpose(i);
  }
  PageButton(*manage, "ConfirmButton", Said("consent.confirm", CONFIRM), m, OverlayStyle::BUTTON)
      ->onClick.AddListener([self] {
        if (self) self->Confirm();
      });
  // Hidden once its rows are complete, so the form opens on the main page.
  manage->SetActive(false);
  return view;
}

// Ignores any toggles: with three purposes the answer would be "111".
void ConsentFormView::Consent() { Answer(std::string(PURPOSES.size(), GIVEN)); }

// No button leads back to the first page; from here the form is finished with Confirm.
void ConsentFormView::Manage() {
  if (mainPage_) mainPage_->SetActive(false);
  if (managePage_) managePage_->SetActive(true);
}

void ConsentFormView::TogglePurpose(size_t index) {
  // An index out of range is ignored here, before RefreshPurpose, which does not check it.
  if (index >= choices_.size()) return;
  choices_[index] = choices_[index] == GIVEN ? REFUSED : GIVEN;
  RefreshPurpose(index);
}

void ConsentFormView::RefreshPurpose(size_t index) {
  // The label is held weakly, so a refresh after its node is gone is skipped.
  if (engine::Text* label = purposeLabels_[index].Get()) {
    label->SetText(std::string(choices_[index] == GIVEN ? GIVEN_MARK : REFUSED_MARK) + purposeTexts_[index]);
  }
}

// Sends the choices as they stand, so a row that was not tapped counts with its initial value.
void ConsentFormView::Confirm() { Answer(choices_); }

void ConsentFormView::Answer(const std::string& purposes) {
  if (done_) return;  // one answer, however fast the taps come
  done_ = true;
  // Taken out of the member before the node is destroyed, so the call below does not depend on the
  // view's own copy.
  auto answered = std::move(answered_);
  engine::Destroy(&node());
  if (answered) answered(purposes);
}

}  // namespace services
