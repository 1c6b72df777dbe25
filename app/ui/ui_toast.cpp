/*
 * Shows a short message in a pill near the panel's lower edge and hides it on a timer. Show packs
 * the text, delay and callback into a UDToast and passes it to the UIManager; Active then starts
 * the timer, and Refresh copies the data into the view and sets the cut text. Hide closes the view
 * and runs the callback.
 */
#include "app/ui/ui_toast.h"

#include "app/ui/ui_manager.h"
#include "app/ui/widgets_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"

namespace app {
namespace {

constexpr float PILL_HEIGHT = 120.f;
constexpr float MESSAGE_INSET = 36.f;

// Length in bytes of the UTF-8 sequence starting at s[i], and its UTF-16 length; a byte that
// starts no valid sequence counts as one unit on its own.
void NextChar(std::string_view s, size_t i, size_t& bytes, size_t& units) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  // 0xC0 and 0xC1 could only start overlong forms and 0xF5 upward lies past U+10FFFF, so they
  // count as one byte, as does a stray continuation byte.
  if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
  } else if (lead >= 0xE0) {
    n = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC2) {
    n = 2;
  }
  // A sequence cut off by the end of the text counts as single bytes, which also keeps the loop
  // below inside s.
  if (i + n > s.size()) n = 1;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
      n = 1;
      break;
    }
  }
  bytes = n;
  units = n == 4 ? 2 : 1;  // characters past the basic plane take a surrogate pair
}

}  // namespace

std::string UIToast::LimitMessage(std::string_view message) {
  size_t i = 0, units = 0;
  while (i < message.size()) {
    size_t bytes = 0, charUnits = 0;
    NextChar(message, i, bytes, charUnits);
    // With 299 units used, an emoji of two units would make 301, so the cut falls before it and
    // the result holds 299.
    if (units + charUnits > size_t(UIToastTextLengthLimit)) break;
    units += charUnits;
    i += bytes;
  }
  return std::string(message.substr(0, i));
}

void UIToast::Show(std::string_view message, float delay, Callback callback) {
  if (UIManager* ui = UIManager::instance()) {
    ui->Show(VIEW_NAME, UDToast{std::string(message), delay, std::move(callback)});
  }
}

void UIToast::Active() {
  UIView::Active();
  // Active runs before Refresh, so the delay comes straight from the toast being shown.
  const UDToast* toast = DataAs<UDToast>();
  const float wait = toast ? toast->delay : delay;
  After(wait, [this] { Hide(); });
}

void UIToast::Refresh() {
  const UDToast* toast = DataAs<UDToast>();
  if (!toast) return;
  delay = toast->delay;
  callback = toast->callback;
  if (messageText) messageText->SetText(LimitMessage(toast->message));
}

void UIToast::Layout() {
  UIView::Layout();
  engine::Node* panel = panelTrans.Get();
  if (!panel) return;
  // The pill sits on the panel's lower edge, so the y of the minimum offset sets its height above
  // the bottom: 200 in landscape, 300 in portrait.
  panel->SetOffsetMin(isLandscape ? LANDSCAPE_OFFSET_MIN : PORTRAIT_OFFSET_MIN);
  panel->SetOffsetMax(isLandscape ? LANDSCAPE_OFFSET_MAX : PORTRAIT_OFFSET_MAX);
}

// The view is already hidden when the callback runs, whether the timer or another caller hid it.
void UIToast::Hide() {
  UIView::Hide();
  if (callback) callback();
}

void RegisterToastTemplate() {
  engine::Templates::Instance().Register(UIManager::TemplatePath(UIToast::VIEW_NAME), [](engine::Node& root) {
    Place::Fill().ApplyTo(root);
    engine::Node* panel = MakeNode(root, "Panel", Place::Fill());
    engine::Node* pill = MakeImage(*panel, "Bg", Place::BottomStrip(PILL_HEIGHT), UISprite("panel_toast"));
    pill->GetComponent<engine::Graphic>()->raycastTarget = false;
    engine::Text* text = MakeText(*pill, "Message", Place::Fill(MESSAGE_INSET, MESSAGE_INSET, 0.f, 0.f), "",
                                  TextStyle::Body().Colored(Palette::TEXT_LIGHT));
    auto* toast = root.AddComponent<UIToast>();
    toast->messageText = text;
    toast->panelTrans = panel;
  });
}

}  // namespace app
