// Tree, rect transform, finding, destruction and weak handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/weak.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Lists the direct children in sibling order, so a whole order can be compared at once.
std::vector<std::string> Names(const Node* parent) {
  std::vector<std::string> out;
  for (const auto& c : parent->children()) out.push_back(c->name());
  return out;
}

TEST(SceneTree, SiblingOrder) {
  Scene scene;
  Node* p = scene.CreateNode("p");
  for (const char* n : {"a", "b", "c", "d"}) p->AddChild(n);
  p->FindChild("a")->SetAsLastSibling();
  EXPECT_EQ(Names(p), (std::vector<std::string>{"b", "c", "d", "a"}));
  p->FindChild("d")->SetAsFirstSibling();
  EXPECT_EQ(Names(p), (std::vector<std::string>{"d", "b", "c", "a"}));
  // The index counts places after the node has been taken out: d leaves b, c, a and goes in at
  // place 2, which gives b, c, d, a.
  p->FindChild("d")->SetSiblingIndex(2);
  EXPECT_EQ(Names(p), (std::vector<std::string>{"b", "c", "d", "a"}));
  p->FindChild("c")->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(Names(p), (std::vector<std::string>{"b", "d", "a", "c"}));
  EXPECT_EQ(p->FindChild("a")->GetSiblingIndex(), 2);
}

TEST(SceneTree, FindByPathNameAndTag) {
  Scene scene;
  Node* panel = scene.CreateNode("Canvas")->AddChild("Panel");
  Node* close = panel->AddChild("TopBar")->AddChild("CloseButton");
  EXPECT_EQ(scene.Find("Canvas/Panel/TopBar/CloseButton"), close);
  // A bare name is looked for at any depth, while a path is followed from a root.
  EXPECT_EQ(scene.Find("CloseButton"), close);
  EXPECT_EQ(panel->Find("TopBar/CloseButton"), close);
  EXPECT_EQ(panel->Find("TopBar/Nope"), nullptr);

  panel->SetActive(false);
  EXPECT_EQ(scene.Find("Canvas/Panel/TopBar/CloseButton"), nullptr) << "scene search skips inactive";
  EXPECT_EQ(panel->Find("TopBar/CloseButton"), close) << "relative search includes inactive";

  Node* t1 = panel->AddChild("t1");
  Node* t2 = scene.CreateNode("t2");
  Node* t3 = scene.CreateNode("t3");
  for (Node* n : {t1, t2, t3}) n->SetTag("GameRoot");
  // t1 carries the tag too but sits under the switched-off panel, so it is passed over and only t2
  // and t3 are counted.
  EXPECT_EQ(scene.FindWithTag("GameRoot"), t2) << "first active one";
  EXPECT_EQ(scene.FindAllWithTag("GameRoot").size(), 2u);
  EXPECT_EQ(scene.FindWithTag("Other"), nullptr);
}

TEST(SceneTree, GetComponentsAcrossTheTree) {
  struct G : Graphic {};
  Scene scene;
  Node* root = scene.CreateNode("root");
  Node* a = root->AddChild("a");
  Node* b = a->AddChild("b");
  G* ga = a->AddComponent<G>();
  G* gb = b->AddComponent<G>();
  // The search starts at the node itself, so b finds its own component and not the one on a.
  EXPECT_EQ(b->GetComponentInParent<Graphic>(), gb);
  EXPECT_EQ(root->GetComponentInChildren<G>(), ga);
  a->SetActive(false);
  // Switching a off hides its whole subtree from the default search; passing true brings inactive
  // nodes back in.
  EXPECT_EQ(root->GetComponentInChildren<G>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<G>(true), ga);
  // A parent's components come before those of its children, and asking for the base type finds
  // the derived ones.
  EXPECT_EQ(root->GetComponentsInChildren<Graphic>(true), (std::vector<Graphic*>{ga, gb}));
  EXPECT_TRUE(root->GetComponentsInChildren<Graphic>().empty());
}

TEST(SceneTree, DestroyIsDeferredThenWeakHandlesEmpty) {
  struct Probe : Behaviour {
    int updates = 0;
    int destroyed = 0;
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroyed; }
  };
  Scene scene;
  Node* dialog = scene.CreateNode("Dialog");
  dialog->SetTag("Dialog");
  Node* child = dialog->AddChild("Child");
  Probe* probe = child->AddComponent<Probe>();
  Weak<Node> wDialog = dialog;
  Weak<Node> wChild = child;
  Weak<Probe> wProbe = probe;
  // A handle to a base type can be made from a handle to a derived one, and it must go empty
  // together with it.
  Weak<Behaviour> wBase = wProbe;
  scene.Step(0.1);

  dialog->Destroy();
  dialog->Destroy();  // twice is harmless
  EXPECT_EQ(scene.FindWithTag("Dialog"), dialog) << "still found until the removal step";
  // Destroying the parent does not empty the handles yet; the child is still whole and its
  // component still counted until the next step.
  EXPECT_TRUE(wChild);
  EXPECT_EQ(scene.componentCount(), 1u);

  scene.Step(0.1);
  // Removing the dialog takes the child and its component along, and a handle to any of them then
  // reads as null instead of pointing at freed memory.
  EXPECT_FALSE(wDialog);
  EXPECT_FALSE(wChild);
  EXPECT_FALSE(wProbe);
  EXPECT_FALSE(wBase);
  EXPECT_EQ(wProbe.Get(), nullptr);
  EXPECT_EQ(scene.roots().size(), 0u);
  EXPECT_EQ(scene.componentCount(), 0u);
}

TEST(SceneTree, DestroyedNodeStillUpdatesThatFrameAndOnDestroyRunsOnce) {
  struct Counter : Behaviour {
    // The counts are kept outside the component, which is gone by the time they are read.
    int* updates;
    int* destroys;
    void Update() override { ++*updates; }
    void OnDestroy() override { ++*destroys; }
  };
  Scene scene;
  int updates = 0, destroys = 0;
  Node* n = scene.CreateNode("n");
  Counter* c = n->AddComponent<Counter>();
  c->updates = &updates;
  c->destroys = &destroys;
  scene.Step(0.1);
  n->Destroy();
  scene.Step(0.1);
  scene.Step(0.1);
  // One update in the first step and one in the second, where the destroy is already pending. The
  // third step no longer finds the node.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(destroys, 1);
}

TEST(SceneTree, EveryComponentOfARemovedTreeHearsOnDestroyThoughAHookMovesANodeOut) {
  // A pooled piece goes back to its pool when its holder is removed.
  struct Pooled : Behaviour {
    Node* pool = nullptr;
    // This changes the holder's list of children while the removal is walking that tree. A walk by
    // plain index or iterator could then skip a sibling.
    void OnDestroy() override { node().SetParent(pool); }
  };
  struct Counter : Behaviour {
    std::vector<std::string>* heard;
    void OnDestroy() override { heard->push_back(node().name()); }
  };
  std::vector<std::string> heard;
  // The same tree is taken down in two ways: by destroying the holder in a frame, and by closing
  // the scene with everything in it.
  for (bool wholeScene : {false, true}) {
    heard.clear();
    {
      // The scene lives in an inner block, so its teardown has finished before the heard names are
      // compared.
      Scene scene;
      Node* pool = scene.CreateNode("pool");
      Node* holder = scene.CreateNode("holder");
      // The piece is the first child, so it moves out before the walk reaches a and b.
      holder->AddChild("piece")->AddComponent<Pooled>()->pool = pool;
      for (const char* name : {"a", "b"}) holder->AddChild(name)->AddComponent<Counter>()->heard = &heard;
      if (!wholeScene) {
        holder->Destroy();
        scene.Step(0.1);
        EXPECT_EQ(pool->childCount(), 1u) << "the piece lives on in its pool";
      }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"})) << (wholeScene ? "scene closed" : "holder removed");
  }
}

TEST(SceneTree, DestroyingOneComponentKeepsTheNode) {
  struct A : Behaviour {};
  Scene scene;
  Node* n = scene.CreateNode("n");
  Weak<A> a = n->AddComponent<A>();
  // Like a node, a single component goes only at the removal step, so it can still be found right
  // after this call.
  Destroy(a.Get());
  EXPECT_NE(n->GetComponent<A>(), nullptr);
  scene.Step(0.1);
  EXPECT_FALSE(a);
  EXPECT_EQ(n->GetComponent<A>(), nullptr);
  EXPECT_EQ(scene.roots().size(), 1u);
}

// In the second case the card at (7, -3, 1) under a scale of 2 lies at world (24, 14, 1). Keeping
// it there under the new parent needs the local position (128, 18, -2) and a local scale of 4.
TEST(SceneTree, ReparentKeepsWorldPositionOrLocalValues) {
  struct Case {
    Vec3 fromPos, fromScale, toPos, toScale;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}, {100, 50, 0}, {1, 1, 1}},
      {{10, 20, 0}, {2, 2, 1}, {-40, 5, 3}, {0.5f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    Scene scene;
    Node* from = scene.CreateNode("from");
    from->SetLocalPosition(c.fromPos);
    from->SetLocalScale(c.fromScale);
    Node* to = scene.CreateNode("to");
    to->SetLocalPosition(c.toPos);
    to->SetLocalScale(c.toScale);
    Node* card = from->AddChild("card");
    card->SetLocalPosition({7, -3, 1});

    const Vec3 world = card->worldPosition();
    const Vec3 scale = card->lossyScale();
    ASSERT_TRUE(card->SetParent(to, true));
    EXPECT_EQ(card->parent(), to);
    EXPECT_TRUE(Near(card->worldPosition(), world));
    EXPECT_TRUE(Near(card->lossyScale(), scale));

    card->SetParent(from, false);
    // Without keeping the world position the local numbers stay, so the card still has the values
    // it was given under the other parent and its world position changes.
    EXPECT_TRUE(Near(card->localPosition(), to->InverseTransformPoint(world))) << "local values kept";
  }
}

TEST(SceneTree, ReparentRefusesCyclesAndPropagatesActivity) {
  Scene scene;
  Node* a = scene.CreateNode("a");
  Node* b = a->AddChild("b");
  Log::Capture capture;
  // Both calls would put a node below itself. They return false, leave the tree alone and write to
  // the log.
  EXPECT_FALSE(a->SetParent(b));
  EXPECT_FALSE(a->SetParent(a));
  EXPECT_EQ(b->parent(), a);
  EXPECT_FALSE(capture.Lines().empty());

  Node* hidden = scene.CreateNode("hidden");
  hidden->SetActive(false);
  b->SetParent(hidden);
  // Activity follows the new parent at once, without a step, and comes back when b becomes a root.
  // A new root goes to the end of the list.
  EXPECT_FALSE(b->activeInHierarchy());
  b->SetParent(nullptr);
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_EQ(scene.roots().back().get(), b);
}

TEST(SceneRect, AnchorsPivotAndOffsets) {
  Scene scene;
  Node* canvas = scene.CreateNode("canvas");
  canvas->SetSizeDelta({720, 1280});  // root: its own size around the pivot
  EXPECT_EQ(canvas->rect(), (Rect{-360, -640, 720, 1280}));

  Node* bar = canvas->AddChild("bar");  // stretched along the top edge
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({-20, 100});
  bar->SetAnchoredPosition({0, -10});
  // The anchors span the parent's width, so the size delta is added to it: 720 - 20 = 700. In
  // height the anchors coincide, so 100 is the height itself.
  EXPECT_EQ(bar->rect().size(), (Vec2{700, 100}));
  // The pivot is the middle of the top edge. The parent's top is at 640 and the offset is -10,
  // hence 630.
  EXPECT_TRUE(Near(bar->localPosition(), Vec3{0, 630, 0}));
  EXPECT_EQ(bar->worldRect(), (Rect{-350, 530, 700, 100}));
  // Offsets run from the anchors to the edges: left is -350 against -360, which is 10, and bottom
  // is 530 against 640, which is -110.
  EXPECT_TRUE(Near(bar->offsetMin(), Vec2{10, -110}));
  EXPECT_TRUE(Near(bar->offsetMax(), Vec2{-10, -10}));

  bar->SetOffsetMin({0, -200});
  // The left edge moves to -360 and the bottom to 440, while right 350 and top 630 stay: 710 by
  // 190.
  EXPECT_EQ(bar->rect().size(), (Vec2{710, 190}));
  EXPECT_TRUE(Near(bar->offsetMax(), Vec2{-10, -10})) << "the other edge stays";

  Node* fill = canvas->AddChild("fill");
  fill->StretchToParent();
  EXPECT_EQ(fill->worldRect(), canvas->worldRect());
  fill->SetSizeWithCurrentAnchors(0, 100);
  EXPECT_FLOAT_EQ(fill->rect().w, 100);

  // Local position follows the parent's size: anchoredPosition is what stays.
  Node* corner = canvas->AddChild("corner");
  corner->SetAnchors({1, 0}, {1, 0});
  corner->SetAnchoredPosition({-50, 50});
  // The parent's bottom-right corner is at (360, -640); adding (-50, 50) gives (310, -590). After
  // the resize the corner is at (640, -360), hence (590, -310).
  EXPECT_TRUE(Near(corner->localPosition(), Vec3{310, -590, 0}));
  canvas->SetSizeDelta({1280, 720});
  EXPECT_TRUE(Near(corner->localPosition(), Vec3{590, -310, 0}));
  corner->SetLocalPosition({0, 0, 5});
  // Setting the local position works backwards to the anchored one: (0, 0) minus the corner (640,
  // -360).
  EXPECT_TRUE(Near(corner->anchoredPosition(), Vec2{-640, 360}));
}

TEST(SceneRect, WorldCornersFollowParentScale) {
  Scene scene;
  Node* root = scene.CreateNode("root");
  root->SetLocalPosition({100, 200, 0});
  root->SetLocalScale(0.5f);
  Node* card = root->AddChild("card");
  card->SetSizeDelta({120, 160});
  card->SetLocalPosition({40, 0, 0});
  const auto c = card->GetWorldCorners();
  // The parent's scale acts on both offset and size: the centre is at 100 + 40 * 0.5 = 120 and
  // 200, with half sizes of 30 and 40. Corner 0 is the lower left and corner 2 the upper right.
  EXPECT_TRUE(Near(c[0], Vec3{90, 160, 0}));
  EXPECT_TRUE(Near(c[2], Vec3{150, 240, 0}));
  card->SetWorldPosition({0, 0, 0});
  // The inverse way: (0 - 100) / 0.5 = -200 and (0 - 200) / 0.5 = -400.
  EXPECT_TRUE(Near(card->localPosition(), Vec3{-200, -400, 0}));
}

TEST(SceneIdle, ReportsWhatIsDue) {
  Scene scene;
  scene.Step(0.1);
  EXPECT_FALSE(scene.IsAnythingDue());
  Node* n = scene.CreateNode("n");
  auto t = n->After(2.0, [] {});
  EXPECT_NEAR(scene.NextDueIn(), 2.0, 1e-9);
  // A cancelled timer must no longer count as due, or it would wake an idle window for nothing.
  t.Cancel();
  EXPECT_FALSE(scene.IsAnythingDue());
  scene.RequestFrame();
  // A requested frame is due at once, and the next step uses the request up.
  EXPECT_EQ(scene.NextDueIn(), 0.0);
  scene.Step(0.1);
  EXPECT_FALSE(scene.IsAnythingDue());
  const uint64_t serial = scene.changeSerial();
  n->SetLocalPosition({1, 2, 0});
  EXPECT_GT(scene.changeSerial(), serial);
}

// An idle window sleeps until the next due thing: what only waits on something else, or
// only holds still, must not keep it awake.
TEST(SceneIdle, WaitingOnAnotherRoutineOrHoldingAClampedClipIsNotDue) {
  Scene scene;
  Node* n = scene.CreateNode("n");
  RoutineHandle slow = n->StartRoutine([]() -> Routine { co_await WaitSeconds(10); }());
  bool followed = false;
  // The handle and the flag are parameters because the routine goes on long after this lambda
  // object is gone.
  n->StartRoutine([](RoutineHandle other, bool& done) -> Routine {
    co_await other;
    done = true;
  }(slow, followed));
  scene.Step(0.5);
  // 10 s less the 0.5 s already stepped. The waiting routine adds no earlier due time of its own.
  EXPECT_NEAR(scene.NextDueIn(), 9.5, 1e-6) << "due when the awaited routine is";
  scene.Step(9.5);
  // The waiting routine goes on in the same step in which the awaited one ends.
  EXPECT_TRUE(followed);

  auto* anim = n->AddComponent<Animation>();
  AnimationClip settle("Settle", WrapMode::ClampForever);
  settle.Position("", {{0.f, {0, 0, 0}}, {0.2f, {5, 0, 0}}});
  anim->AddClip(settle);
  anim->Play("Settle");
  scene.Step(0.1);
  EXPECT_EQ(scene.NextDueIn(), 0.0) << "still moving";
  // The clip is now at 0.3 s, past its last key at 0.2 s. ClampForever keeps it playing, so
  // IsPlaying alone does not tell whether a frame is needed.
  scene.Step(0.2);
  EXPECT_TRUE(anim->IsPlaying());
  EXPECT_FALSE(scene.IsAnythingDue()) << "past its end it only holds its last keys";
}

}  // namespace
}  // namespace engine
