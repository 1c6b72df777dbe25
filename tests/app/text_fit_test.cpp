// Every text of every screen fits its box in all the game's languages, in portrait and in
// landscape: the game's screens, the kit's dialogs and the stand-in services' screens are each
// shown on the game scene and each of their texts is laid out with the real fonts at the size it
// is drawn (shrunk where the label may shrink), inside the window.
#include <cmath>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "app/screen_fixture.h"
#include "app/screens/ud_game_score.h"
#include "app/screens/ui_daily.h"
#include "app/screens/ui_rate.h"
#include "app/ui/ui_message_box.h"
#include "app/ui/ui_toast.h"
#include "engine/screen/screen.h"
#include "engine/text/text_engine.h"
#include "engine/ui/scroll_rect.h"
#include "fmt/ranges.h"
#include "kit/consent/pell_age_gate.h"
#include "kit/consent/ui_gdpr_confirm_dialog.h"
#include "kit/dialogs/pell_common_msg_dialog.h"
#include "kit/dialogs/pell_quit_window.h"
#include "kit/selfad/pell_ad_break.h"
#include "kit/selfad/self_ad_interstitial.h"
#include "kit/selfad/self_ad_quit_dialog.h"
#include "kit/selfad/self_ad_wrapper.h"
#include "kit/startup/ad_logic_manager.h"
#include "services/consent/consent_form_view.h"
#include "services/games/games_service.h"
#include "services/games/games_service_screen.h"

namespace flowtest {
namespace {

// Rounding of box edges and glyph bearings.
constexpr int SLACK = 2;
// Long enough for open clips and slides to end.
constexpr double SETTLE = 0.6;

// One screen of the tour: `open` shows it and hands back the root whose texts are measured,
// `close` puts it away again.
struct Opened {
  // Null when the screen could not be opened. The tour asserts on it before using close, which is
  // then empty and would throw if called.
  engine::Node* root = nullptr;
  std::function<void()> close;
};
// open runs once for each language and orientation, so it has to show the screen afresh every time
// and must not rely on an earlier run.
struct Screen {
  std::string name;
  std::function<Opened()> open;
};

class TextFitTest : public ScreenTest {
 protected:
  // The texts under root that do not fit, one line each.
  std::vector<std::string> Misfits(const engine::Node& root, std::string_view where) {
    std::vector<std::string> out;
    for (engine::Text* t : root.GetComponentsInChildren<engine::Text>()) {
      // Empty and fully transparent texts draw nothing, so they cannot misfit.
      if (t->text().empty() || t->EffectiveColor().a <= 0.f) continue;
      const engine::Rect r = t->node().worldRect();
      const int w = int(std::lround(r.w)), h = int(std::lround(r.h));
      engine::TextRenderStyle style;
      // The size on screen: font size 40 at a scale of 0.5 is measured at 20 pixels. The absolute
      // value keeps the size positive for a mirrored node.
      style.pixelSize = int(std::lround(float(t->fontSize()) * std::fabs(t->node().lossyScale().y)));
      style.bold = t->fontStyle() == engine::Text::FontStyle::Bold;
      style.lineSpacing = t->lineSpacing();
      // Zero stands for no wrapping, so a wrapping box that rounds to no width gets 1 and is still
      // measured as wrapping.
      style.wrapWidth = t->horizontalOverflow() == engine::Text::HorizontalWrap::Wrap ? std::max(1, w) : 0;
      const std::vector<engine::TextRun> runs = t->Runs();
      // A label with a minimum size may shrink. The minimum is scaled like the font size, and the
      // size found replaces the full one, so the measurement below judges the text as shrunk.
      if (t->minFontSize() > 0) {
        const int min = int(std::lround(float(t->minFontSize()) * std::fabs(t->node().lossyScale().y)));
        style.pixelSize = fonts_.FitPixelSize(runs, style, w, h, min);
      }
      const engine::TextExtent e = fonts_.Measure(runs, style);
      // Height counts only where the label cuts off what is too tall; a text that may overflow
      // downwards is not reported for it.
      const bool tall = t->verticalOverflow() == engine::Text::VerticalWrap::Truncate && e.height > h + SLACK;
      // A word broken across lines is a misfit even when the sizes are right. With the slack, a
      // box 100 wide accepts 102 pixels and reports 103.
      if (e.splitWord || e.width > w + SLACK || tall) {
        out.push_back(fmt::format("{} {}: \"{}\" needs {}x{} at {}px, has {}x{}", where, t->node().Path(), t->text(),
                                  e.width, e.height, style.pixelSize, w, h));
      }
      // nothing is cut by the window's edge, but a scrolling text, which its view clips
      const engine::Vec2 screen = engine::Screen::Instance().size();
      const bool scrolls = t->node().GetComponentInParent<engine::ScrollRect>() != nullptr;
      // A separate check on the box's place, so one text can give two lines: too big for its box,
      // and off the window.
      if (!scrolls && (r.x < -SLACK || r.y < -SLACK || r.xMax() > screen.x + SLACK || r.yMax() > screen.y + SLACK)) {
        out.push_back(fmt::format("{} {}: \"{}\" lies at {},{} {}x{}, off the {}x{} window", where, t->node().Path(),
                                  t->text(), r.x, r.y, r.w, r.h, screen.x, screen.y));
      }
    }
    return out;
  }

  // A game view shown through the view framework.
  Opened View(std::string_view name, std::any data = {}) {
    app::UIView* view = harness->ui().Show(name, std::move(data));
    if (!view) return {};
    // close holds a plain pointer, so the view must still exist when it runs; the dialogs and
    // overlays below hold weak ones.
    return {&view->node(), [view] { view->Hide(); }};
  }
  // A kit dialog from its template on the kit's canvas, shown.
  template <class T>
  Opened KitDialog(std::string_view name) {
    // Dialogs hang on the kit's own canvas and not in the view framework, so the kit must have
    // started, which the tour asserts first.
    T* dialog = kit::PellFloatDialog::Create<T>(kit::AdLogicManager::Instance().adCanvas(), name);
    if (!dialog) return {};
    dialog->Show(true);
    // The weak handle lets close do nothing if the dialog has already gone.
    return {&dialog->node(), [d = engine::Weak<T>(dialog)] {
              if (d) d->Close(true);
            }};
  }
  // A stand-in's screen: a root of its own, destroyed to close.
  static Opened Overlay(engine::Node* root) {
    // A null root is passed on as it is, and the tour's assertion then names the screen.
    return {root, [r = engine::Weak<engine::Node>(root)] {
              if (r) engine::Destroy(r.Get());
            }};
  }

  std::vector<Screen> GameScreens() {
    // Localize runs inside the inner function, so the text is looked up on opening, in the
    // language set by then. style and key are views and must point at text that outlives the list,
    // as literals and constants do.
    auto box = [this](std::string_view style, std::string_view key) {
      return [this, style, key] {
        return View(style, app::UDMessageBox{app::I18NManager::Instance().Localize(key), nullptr, nullptr});
      };
    };
    std::vector<Screen> screens;
    for (std::string_view name : {"UIHome", "UIHomeOption", "UIStartGameBox", "UIPause", "UIOption", "UITheme",
                                  "UIBackdrop", "UICardBackStyle", "UICardFrontStyle", "UILanguages", "UIDaily",
                                  "UIStatistics", "UIDeveloper"}) {
      screens.push_back({std::string(name), [this, name] { return View(name); }});
    }
    screens.push_back({"UIGameComplete", [this] { return View("UIGameComplete", app::UDGameScore{}); }});
    screens.push_back({"UIRate", [this] { return View(app::UIRate::VIEW_NAME, app::UDMessageBox{}); }});
    screens.push_back({"UIMessageBoxNY", box(app::UIMessageBox::TEMPLATE_NY, "option.suitChanged")});
    screens.push_back({"UIMessageBoxYN", box(app::UIMessageBox::TEMPLATE_YN, "statistice.resetConfirm")});
    screens.push_back({"UIMessageBoxOK", box(app::UIMessageBox::TEMPLATE_OK, "option.suitChanged")});
    screens.push_back({"UIToast", [this] {
                         // The toast is shown by its own static call, which gives no view back to
                         // the tour, so the view is looked up by name.
                         app::UIToast::Show(app::I18NManager::Instance().Localize(app::PlayFlow::DEAL_TIP_KEY));
                         app::UIView* toast = harness->ui().GetUIViewByName(app::UIToast::VIEW_NAME);
                         if (!toast) return Opened{};
                         return Opened{&toast->node(), [toast] { toast->Hide(); }};
                       }});
    // the calendar's medal tip boxes, each opened by its medal
    for (int medal = 0; medal < 3; ++medal) {
      screens.push_back({fmt::format("UIDaily medal tip {}", medal), [this, medal] {
                           Opened daily = View(app::UIDaily::VIEW_NAME);
                           // The calendar's opening has to end before a medal is opened on it. The
                           // root returned is the calendar's, so its own texts are measured again
                           // together with the tip.
                           harness->Run(SETTLE);
                           auto* view = dynamic_cast<app::UIDaily*>(harness->ui().GetUIViewByName(app::UIDaily::VIEW_NAME));
                           if (view) view->OpenMedalTipBox(medal);
                           return daily;
                         }});
    }
    return screens;
  }

  std::vector<Screen> KitScreens() {
    using kit::AdLogicManager;
    std::vector<Screen> screens;
    screens.push_back({"PellQuitWindow", [this] { return KitDialog<kit::PellQuitWindow>(kit::PellQuitWindow::TEMPLATE_NAME); }});
    screens.push_back({"PellAdQuit", [this] {
                         Opened o = KitDialog<kit::SelfAdQuitDialog>(kit::SelfAdQuitDialog::TEMPLATE_NAME);
                         // The template's dialog needs this second call to show its quit content;
                         // it is skipped when the dialog could not be created.
                         if (auto* d = o.root ? o.root->GetComponent<kit::SelfAdQuitDialog>() : nullptr) d->ShowQuitDialog();
                         return o;
                       }});
    screens.push_back({"PellAdsWindow", [this] {
                         return KitDialog<kit::SelfAdInterstitial>(kit::SelfAdWrapper::INTERSTITIAL_TEMPLATE);
                       }});
    screens.push_back({"PellAdBreak", [this] { return KitDialog<kit::PellAdBreak>(kit::PellAdBreak::TEMPLATE_NAME); }});
    screens.push_back({"PellCommonMsgDialog", [] {
                         // This dialog creates and shows itself from a title and a text, so it
                         // cannot go through KitDialog.
                         kit::PellCommonMsgDialog* d = kit::PellCommonMsgDialog::Show(
                             AdLogicManager::UPGRADE_TITLE, AdLogicManager::UPGRADE_TEXT, nullptr, nullptr,
                             AdLogicManager::Instance().adCanvas());
                         if (!d) return Opened{};
                         return Opened{&d->node(), [d = engine::Weak<kit::PellCommonMsgDialog>(d)] {
                                         if (d) d->Close(true);
                                       }};
                       }});
    screens.push_back({"UIGDPRConfirmDialog", [this] {
                         return KitDialog<kit::UIGDPRConfirmDialog>(kit::UIGDPRConfirmDialog::TEMPLATE_NAME);
                       }});
    screens.push_back({"PellAgeGate", [this] { return KitDialog<kit::PellAgeGate>(kit::PellAgeGate::TEMPLATE_NAME); }});
    return screens;
  }

  std::vector<Screen> ServiceScreens() {
    std::vector<Screen> screens;
    // The same form is toured twice, the second time switched by Manage(), so the texts of both
    // states are measured.
    for (bool manage : {false, true}) {
      screens.push_back({manage ? "ConsentForm manage" : "ConsentForm", [this, manage] {
                           services::ConsentFormView* form =
                               services::ConsentFormView::Build(harness->scene(), "ConsentForm", nullptr);
                           if (manage) form->Manage();
                           return Overlay(&form->node());
                         }});
    }
    // Done once while the list is built, before either of the service's screens is opened.
    services::GamesService::Instance().Activate();
    screens.push_back({"Leaderboards", [this] {
                         services::GamesService::Instance().ShowLeaderboardUI();
                         // Both service screens are found under the same node name, so the first
                         // must be destroyed before the second opens, or the search could return
                         // the old one.
                         return Overlay(harness->scene().Find(services::GamesServiceScreen::NODE_NAME));
                       }});
    screens.push_back({"Achievements", [this] {
                         services::GamesService::Instance().ShowAchievementsUI();
                         return Overlay(harness->scene().Find(services::GamesServiceScreen::NODE_NAME));
                       }});
    return screens;
  }

  // The test's own text engine: Misfits measures with it at a size it chooses, independent of what
  // was drawn.
  engine::TextEngine fonts_;
};

TEST_F(TextFitTest, EveryScreenFitsItsTextsInEveryLanguageAndOrientation) {
  // Without fonts or the kit's canvas every later result would be meaningless, so the test stops
  // here.
  ASSERT_TRUE(fonts_.ok()) << "no fonts";
  ASSERT_NE(kit::AdLogicManager::Instance().adCanvas(), nullptr) << "the kit has not started";
  std::vector<Screen> screens = GameScreens();
  // more is a copy of each list, so moving the screens out of it is fine.
  for (std::vector<Screen> more : {KitScreens(), ServiceScreens()}) {
    for (Screen& s : more) screens.push_back(std::move(s));
  }
  std::vector<std::string> misfits;
  for (bool landscape : {false, true}) {
    // The orientation changes by message, 1 for landscape and 0 for portrait, and the run after it
    // gives the layout time to follow before anything is measured.
    harness->bus().PostMessageData(core::MsgType::UI_Setting_Orientation_Changed, landscape ? 1 : 0);
    harness->Run(0.5);
    for (std::string_view language : app::I18NManager::supportLanguages) {
      // Set before the screens open, because some of them look up their texts at that moment.
      app::I18NManager::Instance().SetLanguage(language);
      const std::string where = fmt::format("{} {}", language, landscape ? "landscape" : "portrait");
      for (const Screen& s : screens) {
        Opened opened = s.open();
        ASSERT_NE(opened.root, nullptr) << s.name;
        // Measured only after the opening clip has ended; a box still sliding in could lie off the
        // window.
        harness->Run(SETTLE);
        for (auto& m : Misfits(*opened.root, where)) misfits.push_back(std::move(m));
        // Closed and given time to go, so the next screen does not open on top of it.
        opened.close();
        harness->Run(SETTLE);
      }
      // These two bars are not opened by the tour. They are measured as they stand, once per
      // language and orientation, so they must have followed the language change while on show.
      for (std::string_view bar : {"UIMenu", "UITop"}) {
        for (auto& m : Misfits(harness->ui().GetUIViewByName(bar)->node(), where)) misfits.push_back(std::move(m));
      }
    }
  }
  // Merges equal lines: the calendar's texts, for example, are measured four times, once alone and
  // once under each medal tip. Language and orientation are part of the line, so misfits from
  // different passes stay apart.
  const std::set<std::string> unique(misfits.begin(), misfits.end());
  // Checked once at the end, so a single run lists every misfit.
  EXPECT_TRUE(unique.empty()) << unique.size() << " texts do not fit:\n" << fmt::format("{}", fmt::join(unique, "\n"));
}

// The outside services' own screens follow the game's language as it changes.
TEST_F(TextFitTest, TheServicesScreensSpeakTheGamesLanguage) {
  auto title = [this] {
    const engine::Node* n = harness->scene().Find(std::string(services::GamesServiceScreen::NODE_NAME) + "/Panel/Title");
    return n ? n->GetComponent<engine::Text>()->text() : "<none>";
  };
  app::I18NManager::Instance().SetLanguage("Korean");
  app::GameServicesMgr::Instance().ShowLeaderboards();
  harness->Frame();
  EXPECT_EQ(title(), "리더보드");
  // Changed after the first screen was shown in Korean, so a title or language kept from that time
  // would fail the last check.
  app::I18NManager::Instance().SetLanguage("Spanish");
  app::GameServicesMgr::Instance().ShowAchievements();
  harness->Frame();
  EXPECT_EQ(title(), "Logros");
}

}  // namespace
}  // namespace flowtest
