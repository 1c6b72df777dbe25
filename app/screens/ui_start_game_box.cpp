/*
 * Builds the start box once with its portrait measures and refits it to the orientation whenever
 * Layout runs. The builder hands the box, its image and its grid to the view, and Layout changes
 * those same nodes instead of building a second set. The buttons go into the fields of the tip box
 * base, whose statistics action is overridden here to open the statistics screen.
 */
#include "app/screens/ui_start_game_box.h"

#include "app/screens/screen_art.h"
#include "app/screens/view_names.h"
#include "app/ui/ui_manager.h"
#include "app/ui/text_fit.h"
#include "app/ui/widgets_builder.h"
#include "core/res/res_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"

namespace app {

void UIStartGameBox::Layout() {
  // The base runs first; everything below then depends on isLandscape.
  TipBoxView::Layout();
  if (tipBogGrid) tipBogGrid->spacing = isLandscape ? LANDSCAPE_SPACING : PORTRAIT_SPACING;
  if (gridTrans) gridTrans->SetOffsetMax(GRID_OFFSET_MAX);
  if (tipBoxTrans) {
    tipBoxTrans->SetAnchoredPosition(isLandscape ? LANDSCAPE_POSITION : PORTRAIT_POSITION);
    tipBoxTrans->SetSizeDelta(isLandscape ? LANDSCAPE_SIZE : PORTRAIT_SIZE);
  }
  if (tipBoxBgImage) {
    // The sprite is replaced only if it loads; otherwise the image keeps what it had.
    if (engine::SpritePtr sprite = core::ResManager::LoadUISprite(BOX_SPRITE)) {
      // A sliced image stretches its middle and keeps its borders, so one sprite serves both box
      // sizes.
      tipBoxBgImage->SetType(engine::Image::Type::Sliced);
      tipBoxBgImage->SetSprite(std::move(sprite));
    }
  }
  // Comes last, so that the cells are arranged with the new spacing and box size.
  if (tipBogGrid) tipBogGrid->SetLayout();
}

void UIStartGameBox::OnStatisticsClick() {
  if (UIManager* ui = UIManager::instance()) ui->Show(ViewNames::UIStatistics);
}

namespace {

constexpr engine::Vec2 CELL_SIZE{455.f, 95.f};
constexpr float BOX_PADDING = 30.f;
constexpr int CELL_FONT = 34;

ButtonStyle Cell(const ButtonStyle& style, std::string_view icon) {
  return style.WithIcon(icon).Sized(CELL_FONT);
}

void BuildStartGameBox(engine::Node& root) {
  auto* view = root.AddComponent<UIStartGameBox>();
  engine::Node* box = MakeTipBoxFrame(root, *view);
  Place::At(Anchor::Bottom, UIStartGameBox::PORTRAIT_SIZE, UIStartGameBox::PORTRAIT_POSITION).ApplyTo(*box);
  view->tipBoxTrans = box;
  // Has no picture of its own yet; Layout supplies BOX_SPRITE.
  view->tipBoxBgImage = AddImage(*box, "");

  engine::Node* grid = MakeNode(*box, "Grid", Place::Fill());
  view->gridTrans = grid;
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = CELL_SIZE;
  layout->spacing = UIStartGameBox::PORTRAIT_SPACING;
  // The same 30 on all four sides, which the box widths in the header have to allow for.
  layout->padding = {BOX_PADDING, BOX_PADDING, BOX_PADDING, BOX_PADDING};
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  view->tipBogGrid = layout;

  const Place cell = Place::Center(CELL_SIZE);
  view->newGameButton =
      ShrinkLabelToFit(MakeButton(*grid, "NewGameButton", cell, Cell(ButtonStyle::Primary("game.newGame"), "icon_newgame")));
  view->replayButton =
      ShrinkLabelToFit(MakeButton(*grid, "ReplayButton", cell, Cell(ButtonStyle::Secondary("game.replay"), "icon_replay")));
  ButtonStyle daily = Cell(ButtonStyle::Primary("game.daily"), "icon_daily");
  // Only the sprite differs from the primary style; label and icon stay as set above.
  daily.sprite = UISprite("button_orange");
  view->dailyButton = ShrinkLabelToFit(MakeButton(*grid, "DailyButton", cell, daily));
  ButtonStyle stats = Cell(ButtonStyle::Primary("game.statistics"), "icon_statistics");
  stats.sprite = UISprite("button_gold");
  view->statisticsButton = ShrinkLabelToFit(MakeButton(*grid, "StatisticsButton", cell, stats));
}

}  // namespace

void RegisterUIStartGameBoxTemplate() {
  engine::Templates::Instance().Register("Prefabs/UIStartGameBox", BuildStartGameBox);
}

}  // namespace app
