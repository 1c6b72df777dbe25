/*
 * Builds the node trees of four promotion views in code and registers each builder under its
 * template name. A builder adds the scrim, pictures and buttons its view needs below the given
 * root, attaches the view component to that root and, except for the ad break, hands it pointers
 * to the parts it drives. The interstitial and the quit dialog read the screen orientation once,
 * record portrait and landscape places for the parts that differ, and choose between them in a
 * last step. The ad break and the gift icon have a single layout.
 */
#include "kit/selfad/selfad_templates.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/ads/ad_sdk.h"
#include "kit/dialogs/dialog_look.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/selfad/pell_ad_break.h"
#include "kit/selfad/self_ad_interstitial.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "kit/selfad/self_ad_wrapper.h"
#include "kit/selfad/ui_gift_icon.h"
#include "kit/util/pell_texts.h"

namespace kit {
namespace {

namespace Anchor = engine::Anchor;
using engine::Place;
using engine::Vec2;

// the look of the promotion views, in canvas units
constexpr const char* CLOSE_SPRITE = "Texture/UI/button_close";
constexpr const char* AD_LABEL_SPRITE = "Texture/UI/ad_label";
constexpr const char* AD_BREAK_SPRITE = "Texture/UI/ad_break";
constexpr const char* GIFT_FRAME_SPRITE = "Texture/UI/gift_icon_frame";
constexpr const char* GIFT_BADGE_SPRITE = "Texture/UI/icon_gift";
constexpr const char* MORE_ICON = "Texture/UI/icon_more";
constexpr engine::Color WINDOW_SCRIM{0.f, 0.f, 0.f, 0.85f};
constexpr engine::Color BREAK_SCRIM{0.f, 0.f, 0.f, 0.7f};
// the interstitial's picture, at the pictures' own shapes (9:16 and 16:9)
constexpr Vec2 WINDOW_PICTURE_PORTRAIT{620.f, 1102.f};
// The heights follow from the widths: 1060 * 9 / 16 = 596.25, cut to 596, and for portrait 620 *
// 16 / 9 = 1102.2, cut to 1102. A new width needs its height worked out again to keep the
// picture's shape.
constexpr Vec2 WINDOW_PICTURE_LANDSCAPE{1060.f, 596.f};
constexpr Vec2 CLOSE_SIZE{88.f, 88.f};
constexpr Vec2 CLOSE_INSET{20.f, 20.f};
constexpr Vec2 AD_LABEL_SIZE{72.f, 36.f};
// the quit dialog
constexpr Vec2 QUIT_PANEL_PORTRAIT{620.f, 1000.f};
constexpr Vec2 QUIT_PANEL_LANDSCAPE{760.f, 640.f};
constexpr Vec2 QUIT_PICTURE_PORTRAIT{405.f, 720.f};
// Both quit pictures keep the exact shapes: 405 / 720 is 9:16 and 640 / 360 is 16:9.
constexpr Vec2 QUIT_PICTURE_LANDSCAPE{640.f, 360.f};
constexpr float QUIT_TITLE_HEIGHT = 70.f;
constexpr float QUIT_TITLE_TOP = 24.f;
// The title ends at 24 + 70 = 94, which leaves 16 units above the picture. Below it the panel
// keeps 170 units for the button row either way: 1000 - 110 - 720 in portrait, 640 - 110 - 360 in
// landscape. Change a panel or picture height and this sum changes with it.
constexpr float QUIT_PICTURE_TOP = 110.f;
constexpr Vec2 QUIT_CLOSE_SIZE{72.f, 72.f};
constexpr Vec2 QUIT_CLOSE_INSET{12.f, 12.f};
// the ad break and the gift icon
constexpr Vec2 AD_BREAK_SIZE{160.f, 160.f};
constexpr Vec2 GIFT_SIZE{144.f, 144.f};
// Centred in the 144 frame, the picture leaves (144 - 112) / 2 = 16 units of frame visible on each
// side.
constexpr Vec2 GIFT_PICTURE{112.f, 112.f};
constexpr Vec2 GIFT_BADGE{56.f, 56.f};

std::string Prefab(std::string_view name) { return std::string(PellFloatDialog::PREFAB_FOLDER) + std::string(name); }

// A picture the dialog fills in, with the button over it and the small "AD" tag.
struct Picture {
  // Borrowed pointers: the components live on the node MakePicture creates, and the struct only
  // carries them to the view's fields during the build.
  engine::RawImage* image = nullptr;
  engine::Button* button = nullptr;
};
Picture MakePicture(engine::Node& parent, const Place& place) {
  engine::Node* node = engine::MakeNode(parent, "AdImage", place);
  Picture p;
  p.image = node->AddComponent<engine::RawImage>();
  p.button = node->AddComponent<engine::Button>();
  p.button->targetGraphic = p.image;
  // The tag hangs below the picture's node, so it stays in the picture's corner when a layout
  // variant moves or resizes that picture.
  engine::MakeDecor(*node, "AdLabel", Place::At(Anchor::TopLeft, AD_LABEL_SIZE), AD_LABEL_SPRITE);
  return p;
}

// The parent decides which corner this is: the screen-wide box for the interstitial, the panel for
// the quit dialog.
engine::Button* MakeClose(engine::Node& parent, Vec2 size, Vec2 inset) {
  engine::ButtonStyle style;
  style.sprite = CLOSE_SPRITE;
  return engine::MakeButton(parent, "CloseButton", Place::At(Anchor::TopRight, size, inset), style);
}

void BuildAdsWindow(engine::Node& root) {
  // One reading feeds both the layout choice at the end and the view's isPortrait, so the two
  // agree even if the screen turns later.
  const bool landscape = !AdSdk::IsScreenPortrait();
  Place::Fill().ApplyTo(root);
  engine::MakeScrim(root, engine::ScrimStyle{"", WINDOW_SCRIM});
  engine::Node* box = engine::MakeNode(root, "Box", Place::Fill());
  const Picture picture = MakePicture(*box, Place::Center(WINDOW_PICTURE_PORTRAIT));
  // MakePicture gives the node just one place; this records the pair that ApplyLayoutVariants
  // picks from.
  engine::SetPlaces(picture.image->node(), Place::Center(WINDOW_PICTURE_PORTRAIT),
                    Place::Center(WINDOW_PICTURE_LANDSCAPE));
  auto* view = root.AddComponent<SelfAdInterstitial>();
  view->boxRectTrans = box;
  view->uiAdImage = picture.image;
  view->uiAdImageBtn = picture.button;
  view->uiCloseBtn = MakeClose(*box, CLOSE_SIZE, CLOSE_INSET);
  view->isPortrait = !landscape;
  // Stays last: the variants recorded by SetPlaces must exist before one of them is applied.
  engine::ApplyLayoutVariants(root, landscape);
}

void BuildAdQuit(engine::Node& root) {
  const bool landscape = !AdSdk::IsScreenPortrait();
  const PellTexts& texts = PellTexts::Instance();
  Place::Fill().ApplyTo(root);
  engine::MakeScrim(root, engine::ScrimStyle{});
  engine::Node* box = engine::MakeNode(root, "Box", Place::Fill());
  engine::Node* panel = engine::MakeImage(*box, "Panel", Place::Center(QUIT_PANEL_PORTRAIT), "", DialogLook::PANEL);
  engine::SetPlaces(*panel, Place::Center(QUIT_PANEL_PORTRAIT), Place::Center(QUIT_PANEL_LANDSCAPE));
  // Title and exit label use the text keys of PellQuitWindow, so both quit dialogs carry the same
  // wording. The texts are looked up while the tree is built.
  DialogLook::FitLine(engine::MakeText(*panel, "Title",
                                       Place::TopStrip(QUIT_TITLE_HEIGHT, QUIT_TITLE_TOP, DialogLook::CONTENT_INSET),
                                       texts.Get(PellQuitWindow::TITLE_KEY), DialogLook::TitleStyle()));
  const Place picturePortrait = Place::At(Anchor::Top, QUIT_PICTURE_PORTRAIT, {0.f, QUIT_PICTURE_TOP});
  const Place pictureLandscape = Place::At(Anchor::Top, QUIT_PICTURE_LANDSCAPE, {0.f, QUIT_PICTURE_TOP});
  engine::Node* child = engine::MakeNode(*panel, "Picture", picturePortrait);
  engine::SetPlaces(*child, picturePortrait, pictureLandscape);
  // The wrapper node carries the two places and the picture merely fills it, so wrapper, picture
  // and tag change size together.
  const Picture picture = MakePicture(*child, Place::Fill());

  engine::Node* row = DialogLook::MakeButtonRow(*panel);
  engine::ButtonStyle more = DialogLook::ButtonStyle(DialogLook::MUTED_COLOR, "");
  more.icon = MORE_ICON;
  auto* view = root.AddComponent<SelfAdQuitDialog>();
  view->boxRectTrans = box;
  view->uiAdImage = picture.image;
  // Mind the two similar fields: uiAdImg takes the button, uiAdImage the picture. In the
  // interstitial the button's field is uiAdImageBtn.
  view->uiAdImg = picture.button;
  view->uiChild = child;
  view->uiCloseBtn = MakeClose(*panel, QUIT_CLOSE_SIZE, QUIT_CLOSE_INSET);
  view->uiMoreBtn = engine::MakeButton(*row, "MoreButton", Place::At(Anchor::Left, DialogLook::PAIR_BUTTON_SIZE), more);
  view->uiExitBtn = DialogLook::MakePairButton(*row, "ExitButton", true, texts.Get(PellQuitWindow::EXIT_KEY));
  view->isPortrait = !landscape;
  engine::ApplyLayoutVariants(root, landscape);
}

// Needs no layout variants, since a centred square fits either orientation, and the view gets no
// pointers to its parts.
void BuildAdBreak(engine::Node& root) {
  Place::Fill().ApplyTo(root);
  engine::MakeScrim(root, engine::ScrimStyle{"", BREAK_SCRIM});
  engine::MakeDecor(root, "Hourglass", Place::Center(AD_BREAK_SIZE), AD_BREAK_SPRITE);
  root.AddComponent<PellAdBreak>();
}

// The icon's object holds the frame (the button), the campaign's icon inside it and a gift badge.
void BuildGiftIcon(engine::Node& root) {
  root.SetSizeDelta(GIFT_SIZE);
  // The visible parts sit in a child, because HideIcon switches off this node only. The root with
  // its UIGiftIcon stays as it is, and ShowAdIcon can start its picture routine there.
  engine::Node* go = engine::MakeNode(root, "Gift", Place::Fill());
  engine::Image* frame = engine::AddImage(*go, GIFT_FRAME_SPRITE);
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = frame;
  engine::Node* picture = engine::MakeNode(*go, "Icon", Place::Center(GIFT_PICTURE));
  auto* raw = picture->AddComponent<engine::RawImage>();
  // The picture is left out of hit testing, so a tap lands on the frame, which is the button's
  // graphic.
  raw->raycastTarget = false;
  engine::MakeDecor(*go, "Badge", Place::At(Anchor::TopRight, GIFT_BADGE), GIFT_BADGE_SPRITE);
  auto* icon = root.AddComponent<UIGiftIcon>();
  icon->uiGiftGo = go;
  icon->uiGift = raw;
  icon->uiGiftBtn = button;
}

}  // namespace

void RegisterSelfAdTemplates() {
  engine::Templates& templates = engine::Templates::Instance();
  // The interstitial's name is kept by SelfAdWrapper, while the other three come from their view
  // classes. Prefab puts the folder in front, so "UIGiftIcon" becomes "Prefabs/UIGiftIcon".
  templates.Register(Prefab(SelfAdWrapper::INTERSTITIAL_TEMPLATE), BuildAdsWindow);
  templates.Register(Prefab(SelfAdQuitDialog::TEMPLATE_NAME), BuildAdQuit);
  templates.Register(Prefab(PellAdBreak::TEMPLATE_NAME), BuildAdBreak);
  templates.Register(Prefab(UIGiftIcon::TEMPLATE_NAME), BuildGiftIcon);
}

}  // namespace kit
