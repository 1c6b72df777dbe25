// Every text of every screen fits its box in all the game's languages, in portrait and in
// landscape: each screen is shown on the game scene and each of its texts is laid out with the
// real fonts at the size it is drawn (shrunk where the label may shrink).
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "app/screen_fixture.h"
#include "app/screens/ud_game_score.h"
#include "app/ui/ui_message_box.h"
#include "engine/text/text_engine.h"
#include "fmt/ranges.h"

namespace flowtest {
namespace {

// Rounding of box edges and glyph bearings.
constexpr int SLACK = 2;

struct Shown {
  std::string_view view;
  std::any data;
};

class TextFitTest : public ScreenTest {
 protected:
  // The texts of a view that do not fit, one line each.
  std::vector<std::string> Misfits(const engine::Node& root, std::string_view where) {
    std::vector<std::string> out;
    for (engine::Text* t : root.GetComponentsInChildren<engine::Text>()) {
      if (t->text().empty() || t->EffectiveColor().a <= 0.f) continue;
      const engine::Rect r = t->node().worldRect();
      const int w = int(std::lround(r.w)), h = int(std::lround(r.h));
      engine::TextRenderStyle style;
      style.pixelSize = int(std::lround(float(t->fontSize()) * std::fabs(t->node().lossyScale().y)));
      style.bold = t->fontStyle() == engine::Text::FontStyle::Bold;
      style.lineSpacing = t->lineSpacing();
      style.wrapWidth = t->horizontalOverflow() == engine::Text::HorizontalWrap::Wrap ? std::max(1, w) : 0;
      const std::vector<engine::TextRun> runs = t->Runs();
      if (t->minFontSize() > 0) {
        const int min = int(std::lround(float(t->minFontSize()) * std::fabs(t->node().lossyScale().y)));
        style.pixelSize = fonts_.FitPixelSize(runs, style, w, h, min);
      }
      const engine::TextExtent e = fonts_.Measure(runs, style);
      const bool tall = t->verticalOverflow() == engine::Text::VerticalWrap::Truncate && e.height > h + SLACK;
      if (e.splitWord || e.width > w + SLACK || tall) {
        out.push_back(fmt::format("{} {}: \"{}\" needs {}x{} at {}px, has {}x{}", where, t->node().Path(), t->text(),
                                  e.width, e.height, style.pixelSize, w, h));
      }
    }
    return out;
  }

  engine::TextEngine fonts_;
};

TEST_F(TextFitTest, EveryScreenFitsItsTextsInEveryLanguageAndOrientation) {
  ASSERT_TRUE(fonts_.ok()) << "no fonts";
  const std::vector<Shown> screens = {
      {"UIHome", {}},          {"UIHomeOption", {}},     {"UIStartGameBox", {}},   {"UIPause", {}},
      {"UIGameComplete", app::UDGameScore{}},             {"UIOption", {}},         {"UITheme", {}},
      {"UIBackdrop", {}},      {"UICardBackStyle", {}},  {"UICardFrontStyle", {}}, {"UILanguages", {}},
      {"UIDaily", {}},         {"UIStatistics", {}},
      {app::UIMessageBox::TEMPLATE_NY, app::UDMessageBox{"option.suitChanged", nullptr, nullptr}},
      {app::UIMessageBox::TEMPLATE_YN, app::UDMessageBox{"statistice.resetConfirm", nullptr, nullptr}},
      {"UIDeveloper", {}},
  };
  std::vector<std::string> misfits;
  for (bool landscape : {false, true}) {
    harness->bus().PostMessageData(core::MsgType::UI_Setting_Orientation_Changed, landscape ? 1 : 0);
    harness->Run(0.5);
    for (std::string_view language : app::I18NManager::supportLanguages) {
      app::I18NManager::Instance().SetLanguage(language);
      const std::string where = fmt::format("{} {}", language, landscape ? "landscape" : "portrait");
      for (const Shown& s : screens) {
        std::any data = s.data;
        if (auto* box = std::any_cast<app::UDMessageBox>(&data)) {
          box->message = app::I18NManager::Instance().Localize(box->message);
        }
        app::UIView* view = harness->ui().Show(s.view, data);
        ASSERT_NE(view, nullptr) << s.view;
        harness->Run(0.6);
        for (auto& m : Misfits(view->node(), where)) misfits.push_back(std::move(m));
        view->Hide();
        harness->Run(0.6);
      }
      for (std::string_view bar : {"UIMenu", "UITop"}) {
        for (auto& m : Misfits(harness->ui().GetUIViewByName(bar)->node(), where)) misfits.push_back(std::move(m));
      }
    }
  }
  const std::set<std::string> unique(misfits.begin(), misfits.end());
  EXPECT_TRUE(unique.empty()) << unique.size() << " texts do not fit:\n" << fmt::format("{}", fmt::join(unique, "\n"));
}

}  // namespace
}  // namespace flowtest
