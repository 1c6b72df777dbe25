/*
 * Supplies the shared look of the kit's dialogs and registers the message and quit dialogs built
 * from it. The style functions feed MakeFrame and MakePairButton, which the consent templates use
 * as well, so a change to a size or style here shows in those dialogs too. A registered builder
 * makes the frame, adds a button row and the dialog's component, and then connects the controls to
 * that component. The message dialog gets a hidden button item to copy, while the quit window gets
 * two finished buttons.
 */
#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "kit/dialogs/dialog_look.h"
#include "kit/dialogs/pell_common_msg_dialog.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/util/pell_texts.h"
#include "kit/util/ui_utils.h"

namespace kit {
namespace DialogLook {

engine::TextStyle TitleStyle() {
  engine::TextStyle s;
  s.size = TITLE_SIZE;
  s.color = TEXT;
  s.style = engine::Text::FontStyle::Bold;
  return s;
}

engine::TextStyle ContentStyle() {
  engine::TextStyle s;
  s.size = CONTENT_SIZE;
  s.color = TEXT;
  return s;
}

engine::ButtonStyle ButtonStyle(std::string_view htmlColor, std::string_view text) {
  engine::ButtonStyle s;
  s.tint = UIUtils::ColorWithHtmlStr(htmlColor);
  s.text = std::string(text);
  s.label.size = BUTTON_TEXT_SIZE;
  s.label.color = BUTTON_TEXT;
  s.label.wrap = false;
  return s;
}

engine::Text* FitLine(engine::Text* text) {
  if (!text) return nullptr;
  text->SetHorizontalOverflow(engine::Text::HorizontalWrap::Overflow);
  text->SetMinFontSize(int(std::ceil(float(text->fontSize()) * SHRINK_MIN_SCALE)));
  return text;
}

// Finds the text by the node name "Label"; a button without one comes back unchanged, and null
// comes back as null.
engine::Button* FitLabel(engine::Button* button) {
  engine::Node* label = button ? button->node().FindChild("Label") : nullptr;
  if (engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr) FitLine(text);
  return button;
}

engine::Button* MakePairButton(engine::Node& row, std::string name, bool confirming, std::string_view text) {
  const engine::Vec2 anchor = confirming ? engine::Anchor::Right : engine::Anchor::Left;
  const std::string_view colour = confirming ? ACCENT_COLOR : MUTED_COLOR;
  // The row is 600 - 2 * 30 = 540 wide, so two buttons of 230 at its ends leave a gap of 80.
  return FitLabel(engine::MakeButton(row, std::move(name), engine::Place::At(anchor, PAIR_BUTTON_SIZE),
                                     ButtonStyle(colour, text)));
}

Frame MakeFrame(engine::Node& root, std::string_view title, std::string_view content) {
  // The root has to cover its parent first, because the scrim and the panel are placed inside it.
  engine::Place::Fill().ApplyTo(root);
  engine::MakeScrim(root, engine::ScrimStyle{});
  Frame f;
  f.panel = engine::MakeImage(root, "Panel", engine::Place::Center(PANEL_SIZE), "", PANEL);
  f.title = FitLine(engine::MakeText(*f.panel, "Title", engine::Place::TopStrip(TITLE_HEIGHT, TITLE_TOP, CONTENT_INSET),
                                     title, TitleStyle()));
  // Leaves 520 by 190 on the 600 by 460 panel: it starts 10 below the title strip, which ends at
  // 110, and stops 24 above the button row, whose top is 40 + 86 = 126 from the bottom.
  f.content = engine::MakeText(*f.panel, "Content",
                               engine::Place::Fill(CONTENT_INSET, CONTENT_INSET, CONTENT_TOP, CONTENT_BOTTOM), content,
                               ContentStyle());
  return f;
}

engine::Node* MakeButtonRow(engine::Node& panel) {
  return engine::MakeNode(panel, "Buttons",
                          engine::Place::BottomStrip(BUTTON_SIZE.y, BUTTON_ROW_BOTTOM, BUTTON_ROW_INSET));
}

}  // namespace DialogLook

namespace {

// The item's root is the button: the dialog colours its image and writes into "Label".
void BuildMsgButton(engine::Node& root) {
  const engine::ButtonStyle style = DialogLook::ButtonStyle(DialogLook::ACCENT_COLOR, "");
  // The size is set on the root itself, as no Place is applied to it. Three such buttons take 510
  // of the row's 540.
  root.SetSizeDelta(DialogLook::BUTTON_SIZE);
  engine::Image* bg = engine::AddImage(root, style.sprite, style.tint);
  // The image made above becomes the button's target graphic, so both belong to the same node.
  root.AddComponent<engine::Button>()->targetGraphic = bg;
  // The node must keep the name "Label", and its text is filled in later for each button shown.
  DialogLook::FitLine(engine::MakeText(root, "Label", engine::Place::Fill(), "", style.label));
}

}  // namespace

void RegisterDialogTemplates() {
  engine::Templates& templates = engine::Templates::Instance();
  templates.Register(std::string(PellFloatDialog::PREFAB_FOLDER) + std::string(PellCommonMsgDialog::TEMPLATE_NAME),
                     [](engine::Node& root) {
                       DialogLook::Frame f = DialogLook::MakeFrame(root, "", "");
                       engine::Node* row = DialogLook::MakeButtonRow(*f.panel);
                       auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
                       layout->childAlignment = engine::TextAnchor::MiddleCenter;
                       // Without forced expansion the buttons stay grouped in the middle of the
                       // row instead of being spread over its whole width.
                       layout->childForceExpandWidth = false;
                       layout->childForceExpandHeight = false;
                       auto* dialog = root.AddComponent<PellCommonMsgDialog>();
                       dialog->uiTitle = f.title;
                       dialog->uiContent = f.content;
                       dialog->btnLayoutGroup = layout;
                       // Looked up when a dialog is built, not when this builder is registered, so
                       // the item's template may be registered further down. It must be there
                       // before the first message dialog is made, or btnItem stays null.
                       engine::Node* item = engine::Templates::Instance().Instantiate(DialogLook::MSG_BUTTON_TEMPLATE, row);
                       // The item is only a pattern for the real buttons, so it must not show up
                       // in the row itself.
                       if (item) item->SetActive(false);
                       dialog->btnItem = item;
                     });
  templates.Register(std::string(DialogLook::MSG_BUTTON_TEMPLATE), BuildMsgButton);
  templates.Register(std::string(PellFloatDialog::PREFAB_FOLDER) + std::string(PellQuitWindow::TEMPLATE_NAME),
                     [](engine::Node& root) {
                       const PellTexts& texts = PellTexts::Instance();
                       DialogLook::Frame f =
                           DialogLook::MakeFrame(root, texts.Get(PellQuitWindow::TITLE_KEY), texts.Get(PellQuitWindow::MESSAGE_KEY));
                       engine::Node* row = DialogLook::MakeButtonRow(*f.panel);
                       auto* window = root.AddComponent<PellQuitWindow>();
                       engine::Button* cancel =
                           DialogLook::MakePairButton(*row, "Cancel", false, texts.Get(PellQuitWindow::CANCEL_KEY));
                       engine::Button* exit =
                           DialogLook::MakePairButton(*row, "Exit", true, texts.Get(PellQuitWindow::EXIT_KEY));
                       // The click handlers hold the window weakly, so they neither keep it alive
                       // nor reach it once it is gone.
                       engine::Weak<PellQuitWindow> w = window;
                       PellView::SetBtnOnClick(cancel, [w] { if (w) w->Cancel(); });
                       PellView::SetBtnOnClick(exit, [w] { if (w) w->Exit(); });
                     });
}

}  // namespace kit
