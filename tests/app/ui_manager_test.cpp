// The view manager: creating and caching views, the view stack, closing, orientation.
#include <gtest/gtest.h>

#include "app/ui/toggle_group_extension.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using app::UIMode;
using app::UIType;

// Shows, hides and closes counting probe views and compares the manager's cache, stack and parent
// nodes with what each step should leave behind. Templates are registered up front by name, and a
// view is built from its template the first time it is shown. Normal and pop-up views go on the
// stack and fixed ones do not; CloseTop and the hiding of other views work from that stack, so the
// order of the shows decides the results. The closing tests cover the lifetime of the global
// instance, the order of the scene roots and a toggle group helper.
class UIManagerTest : public UiTest {
 protected:
  UIManagerTest() {
    RegisterProbe("Home");
    RegisterProbe("Other");
    RegisterProbe("Option", UIType::Normal, UIMode::HideOther);
    RegisterProbe("Menu", UIType::Fixed);
    RegisterProbe("Pop", UIType::PopUp);
    // Registered under the view's own VIEW_NAME, because the typed calls Show, GetUIView and Close
    // take no name and find the view by that constant.
    RegisterProbe(std::string(ProbeView::VIEW_NAME));
  }
  size_t StackSize() const { return ui->ViewStack().size(); }
};

TEST_F(UIManagerTest, ShowMakesOnceAndShowsAgainWithNewDataAtTheTop) {
  ProbeView* home = ShowProbe("Home", 1);
  ProbeView* other = ShowProbe("Other");
  ASSERT_TRUE(home && other);
  // The same pointer shows that the cached view came back: Init ran once for both shows, while
  // Active and Refresh ran for each, and the data went from 1 to 2.
  EXPECT_EQ(ShowProbe("Home", 2), home);

  EXPECT_EQ(home->inits, 1);
  EXPECT_EQ(home->actives, 2);
  EXPECT_EQ(home->refreshes, 2);
  EXPECT_EQ(*home->DataAs<int>(), 2);
  EXPECT_EQ(ui->ViewStack(), (std::vector<app::UIView*>{other, home}));  // one entry, moved to the top
  // The cache counts views, not shows: three shows so far, two views.
  EXPECT_EQ(ui->CachedViewCount(), 2u);
  EXPECT_TRUE(home->isShown && home->node().activeSelf());
  // a show without data clears the old data
  ShowProbe("Home");
  EXPECT_FALSE(home->GetData().has_value());
}

TEST_F(UIManagerTest, ViewsLiveUnderTheRootOfTheirTypeKeepingTheirRect) {
  ProbeView* home = ShowProbe("Home");
  ProbeView* menu = ShowProbe("Menu");
  ProbeView* pop = ShowProbe("Pop");
  EXPECT_EQ(home->node().parent(), roots.normalRoot);
  EXPECT_EQ(menu->node().parent(), roots.fixedRoot);
  EXPECT_EQ(pop->node().parent(), roots.popupRoot);
  // Moving the view under its root must not resize it; 300 x 200 is what the probe's template set.
  EXPECT_EQ(home->node().sizeDelta(), engine::Vec2(300.f, 200.f));
  // showing again draws it above its siblings
  ShowProbe("Other");
  ShowProbe("Home");
  // Siblings draw in index order, so the last one is on top. Other held that place until Home was
  // shown again.
  EXPECT_EQ(home->node().GetSiblingIndex(), int(roots.normalRoot->childCount()) - 1);
}

TEST_F(UIManagerTest, MissingOrBrokenTemplatesShowNothingAndCacheNothing) {
  EXPECT_EQ(ui->Show("Nowhere"), nullptr);
  EXPECT_FALSE(log.Contains("[UI]"));  // silent

  // A template with a node tree but no view: the object already exists when the lack is noticed,
  // so it has to be removed as well as reported.
  engine::Templates::Instance().Register("Prefabs/NoView", [](engine::Node& root) { root.AddChild("Child"); });
  EXPECT_EQ(ui->Show("NoView"), nullptr);
  EXPECT_TRUE(log.Contains("[UI] show error with: Prefabs/NoView \"UIView\" script is null"));
  // Cleared so that the next check can only be met by the second attempt's message.
  log.Clear();
  EXPECT_EQ(ui->Show("NoView"), nullptr);  // tried again: nothing was cached
  EXPECT_TRUE(log.Contains("[UI] show error with: Prefabs/NoView"));
  EXPECT_EQ(ui->CachedViewCount(), 0u);
  // Lets the removal take effect before the scene is searched.
  Frame();
  EXPECT_EQ(scene.Find("NoView"), nullptr);  // the stray object is gone
}

TEST_F(UIManagerTest, HideOtherHidesEveryShownViewBelowAndClosingItLeavesThemHidden) {
  ProbeView* home = ShowProbe("Home");
  ProbeView* other = ShowProbe("Other");
  ProbeView* menu = ShowProbe("Menu");  // Fixed: not on the stack, so not hidden
  // Option's mode hides Home and Other, the two views stacked below it.
  ProbeView* option = ShowProbe("Option");
  EXPECT_FALSE(home->isShown);
  EXPECT_FALSE(other->isShown);
  EXPECT_TRUE(menu->isShown);
  EXPECT_EQ(StackSize(), 3u);  // the hidden views stay on the stack

  // Closes Option and takes it off the stack, which goes from 3 entries to 2, but brings nothing
  // below it back.
  EXPECT_TRUE(ui->CloseTop());
  EXPECT_FALSE(option->isShown);
  EXPECT_FALSE(home->isShown);
  EXPECT_FALSE(other->isShown);
  EXPECT_FALSE(ui->IsShowDialog());
  // all hidden: nothing to close and nothing removed
  EXPECT_FALSE(ui->CloseTop());
  EXPECT_EQ(StackSize(), 2u);
}

TEST_F(UIManagerTest, FixedViewsAreNeverStackedNorClosedByCloseTop) {
  ProbeView* menu = ShowProbe("Menu");
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_FALSE(ui->IsShowDialog());
  EXPECT_FALSE(ui->CloseTop());
  EXPECT_TRUE(menu->isShown);
  EXPECT_FALSE(menu->CheckIfNeedBack());
}

TEST_F(UIManagerTest, CloseTopSkipsHiddenEntriesAndCloseKeepsTheEntry) {
  ProbeView* home = ShowProbe("Home");
  ProbeView* probe = ui->Show<ProbeView>();
  ASSERT_EQ(ui->GetUIView<ProbeView>(), probe);
  // Close hides the view and keeps its entry, whereas CloseTop removes the entry it closes. The
  // stack therefore holds 2 entries after this and just the hidden probe once CloseTop has stepped
  // over it and closed Home.
  EXPECT_TRUE(ui->Close<ProbeView>());
  EXPECT_FALSE(ui->Close<ProbeView>());  // already hidden
  EXPECT_EQ(StackSize(), 2u);

  EXPECT_TRUE(ui->CloseTop());  // skips the hidden top entry, closes Home
  EXPECT_FALSE(home->isShown);
  EXPECT_EQ(ui->ViewStack(), (std::vector<app::UIView*>{probe}));
  EXPECT_FALSE(ui->CloseTop());
}

TEST_F(UIManagerTest, NothingCachedYetGivesFalseAndNull) {
  // Nothing has been shown yet, so these calls must answer without a view to look at.
  EXPECT_FALSE(ui->Close<ProbeView>());
  EXPECT_EQ(ui->GetUIView<ProbeView>(), nullptr);
  EXPECT_FALSE(ui->IsShowDialog());
}

TEST_F(UIManagerTest, OrientationChangeLaysOutShownViewsOnlyAndNewViewsTakeTheFlag) {
  ProbeView* shown = ShowProbe("Home");
  ProbeView* hidden = ShowProbe("Other");
  hidden->Hide();
  // Showing a view lays it out too, so the counts are taken after the shows and only the
  // difference across the orientation change is compared.
  const int shownLayouts = shown->layouts, hiddenLayouts = hidden->layouts;

  ui->ChangeUIOrientation(true);
  EXPECT_EQ(shown->layouts, shownLayouts + 1);
  EXPECT_TRUE(shown->lastLayoutLandscape);
  EXPECT_EQ(hidden->layouts, hiddenLayouts);
  // A hidden view takes the flag now and lays itself out with it at its next show, as the
  // following lines check.
  EXPECT_TRUE(hidden->isLandscape);
  ShowProbe("Other");
  EXPECT_TRUE(hidden->lastLayoutLandscape);
  // Pop is first built here, after the change, so it has to start from the manager's current
  // orientation.
  EXPECT_TRUE(ShowProbe("Pop")->IsLandscape());
}

TEST_F(UIManagerTest, PreloadedChildViewsAreRegisteredByNameAndHidden) {
  // Needs a scene of its own: the child and the flag must be in place before the manager's first
  // frame, and the fixture's scene has already been stepped.
  engine::Scene other;
  app::SceneRoots r = app::BuildSceneRoots(other);
  engine::Node* child = r.normalRoot->AddChild("Preloaded");
  auto* view = child->AddComponent<ProbeView>();
  r.uiManager->preLoadChildTrans = true;
  other.Step(FRAME);

  EXPECT_EQ(view->inits, 1);
  EXPECT_FALSE(child->activeSelf());
  // The node's name is the key. No template called Preloaded is registered, so the view can only
  // come from the preloading, and Init must not run again.
  EXPECT_EQ(r.uiManager->Show("Preloaded"), view);
  EXPECT_EQ(view->inits, 1);
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(UIManagerTest, InstanceIsTheLiveManager) {
  EXPECT_EQ(app::UIManager::instance(), ui);
  // The manager lives on this canvas and dies with it; the global pointer must then be null and
  // not dangle.
  roots.uiCanvas->Destroy();
  Frame();
  EXPECT_EQ(app::UIManager::instance(), nullptr);
}

TEST_F(UiTest, RootsStackTableFixedNormalPopUpThenAds) {
  std::vector<engine::Node*> canvases;
  for (engine::Node* n : engine::RootsInDrawOrder(scene)) {
    // Roots without a canvas are left out, so the comparison covers just the order of the
    // canvases, from back to front.
    if (n->GetComponent<engine::Canvas>()) canvases.push_back(n);
  }
  EXPECT_EQ(canvases, (std::vector<engine::Node*>{roots.gameCanvas, roots.uiCanvas, roots.adCanvas, roots.loadingCanvas}));
  EXPECT_EQ(roots.adCanvas->name(), "AdCanvas");
  EXPECT_EQ(roots.fixedRoot->GetSiblingIndex(), 0);
  EXPECT_EQ(roots.normalRoot->GetSiblingIndex(), 1);
  EXPECT_EQ(roots.popupRoot->GetSiblingIndex(), 2);
  EXPECT_EQ(roots.popupRoot->parent(), roots.mainPanel);
  EXPECT_EQ(roots.mainPanel->worldRect().size(), engine::Vec2(float(SCREEN_W), float(SCREEN_H)));
  EXPECT_EQ(roots.canvasScalers.size(), 4u);
}

// ---- toggle group extension -----------------------------------------------------------------

TEST_F(UiTest, ToggleGroupExtensionReportsTheToggleSwitchedOnAndSetsByIndex) {
  engine::Node* group = roots.normalRoot->AddChild("Group");
  auto* ext = group->AddComponent<app::ToggleGroupExtension>();
  // The list must be filled before the frame below, because Start binds the toggles it finds
  // there.
  for (int i = 0; i < 3; ++i) ext->toggles.emplace_back(group->AddChild("T" + std::to_string(i))->AddComponent<engine::Toggle>());
  std::vector<int> reported;
  ext->onToggleChanged = [&](int index) { reported.push_back(index); };
  Frame();  // Start binds the toggles
  EXPECT_TRUE(log.Contains("toggle name : T2"));

  ext->SetToggleOn(1);
  EXPECT_EQ(reported, (std::vector<int>{1}));
  // Three toggles have indexes 0 to 2. An index of 3 is ignored, while -1 is accepted and means
  // none.
  ext->SetToggleOn(3);  // at the count: nothing changes
  EXPECT_EQ(ext->OnIndex(), 1);
  ext->SetToggleOn(-1);  // every toggle off, and a change to off reports nothing
  EXPECT_EQ(ext->OnIndex(), -1);
  EXPECT_EQ(reported, (std::vector<int>{1}));
  // Toggle 0 reports 0. When toggle 2 joins it, the report is 0 again, the lowest index that is
  // on, and not 2.
  ext->toggles[0]->SetIsOn(true);
  ext->toggles[2]->SetIsOn(true);  // not exclusive: the first one on is reported
  EXPECT_EQ(reported, (std::vector<int>{1, 0, 0}));
}

}  // namespace
}  // namespace uitest
