/*
 * Runs the frame and the life of nodes and components. A new component enters registry_ and is
 * woken at once, or at the end of the outermost template build; its Start waits in a queue for the
 * next Step. Step then drives input hooks, starts, updates, schedulers, posted work, removal and
 * drawing in a fixed order. Destroy only marks and queues, and RemoveDestroyed does the work once
 * the hooks of the frame have run. The queues hold Weak pointers, so entries whose object is
 * already gone are skipped.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/anim/clip.h"
#include "engine/log/log.h"
#include "engine/thread/main_thread.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// The first scene made becomes current; a later one takes over only through MakeCurrent, or if it
// is made after the current one was destroyed.
Scene* g_current = nullptr;

// A failing component is logged and the frame goes on.
template <class F>
void Guard(const char* hook, Behaviour* b, F&& f) {
  Log::Guarded([&] { return std::string(hook) + " of " + b->node().Path(); }, std::forward<F>(f));
}

Node* FindActiveByName(const Node& n, std::string_view name) {
  // An inactive node hides its whole branch. The search is depth first, so a deep match under one
  // root wins over a later root of that name.
  if (!n.activeInHierarchy()) return nullptr;
  if (n.name() == name) return const_cast<Node*>(&n);
  for (const auto& c : n.children())
    if (Node* hit = FindActiveByName(*c, name)) return hit;
  return nullptr;
}

void CollectTagged(const Node& n, std::string_view tag, std::vector<Node*>& out, bool firstOnly) {
  // Once a match is found, the second test ends the calls still to come for the remaining
  // siblings.
  if (!n.activeInHierarchy() || (firstOnly && !out.empty())) return;
  if (n.tag() == tag) {
    out.push_back(const_cast<Node*>(&n));
    if (firstOnly) return;
  }
  for (const auto& c : n.children()) CollectTagged(*c, tag, out, firstOnly);
}

}  // namespace

Scene::Scene()
    : routines_(std::make_unique<Routines>(clock_)),
      timers_(std::make_unique<Timers>(clock_)),
      tweens_(std::make_unique<Tweens>(*this)),
      animations_(std::make_unique<Animations>(*this)) {
  if (!g_current) g_current = this;
}

Scene::~Scene() {
  // From here on Destroy does nothing, so hooks run by the teardown cannot queue objects that are
  // about to be freed.
  tearingDown_ = true;
  // Routine frames and callbacks go first, while everything they may point at still exists.
  routines_->StopAll();
  timers_->CancelAll();
  tweens_->KillAll();
  TearDownEach(roots_);
  // Hooks have run for the whole tree by now. Weak pointers end before the first node is freed, so
  // none leads to a half-removed tree.
  for (auto& r : roots_) ExpireSubtree(r.get());
  // Done here while registry_ still exists, because ~Behaviour calls Unregister.
  roots_.clear();
  if (g_current == this) g_current = nullptr;
}

Scene* Scene::Current() { return g_current; }
void Scene::MakeCurrent() { g_current = this; }

// ---- tree ---------------------------------------------------------------------------

Node* Scene::CreateNode(std::string name, Node* parent) {
  if (parent) return parent->AddChild(std::move(name));
  roots_.push_back(std::make_unique<Node>(*this, std::move(name), Node::Key{}));
  MarkChanged();
  return roots_.back().get();
}

Node* Scene::Find(std::string_view pathOrName) const {
  if (pathOrName.empty()) return nullptr;
  // A bare name matches at any depth, while a slash makes it a path from a root: "/Menu" finds
  // only a root called Menu.
  if (pathOrName.find('/') == std::string_view::npos) {
    for (const auto& r : roots_)
      if (Node* hit = FindActiveByName(*r, pathOrName)) return hit;
    return nullptr;
  }
  if (pathOrName.front() == '/') pathOrName.remove_prefix(1);
  size_t cut = pathOrName.find('/');
  std::string_view head = pathOrName.substr(0, cut);
  std::string_view rest = cut == std::string_view::npos ? std::string_view{} : pathOrName.substr(cut + 1);
  for (const auto& r : roots_) {
    if (r->name() != head || !r->activeInHierarchy()) continue;
    Node* hit = rest.empty() ? r.get() : r->Find(rest);
    // Node::Find ignores activity, so the hit is checked here. If it fails, the next root with the
    // same name gets its turn.
    if (hit && hit->activeInHierarchy()) return hit;
  }
  return nullptr;
}

Node* Scene::FindWithTag(std::string_view tag) const {
  std::vector<Node*> out;
  for (const auto& r : roots_) {
    CollectTagged(*r, tag, out, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Node*> out;
  for (const auto& r : roots_) CollectTagged(*r, tag, out, false);
  return out;
}

void Scene::Destroy(Node* node) {
  // The destroying mark keeps an object from being queued twice.
  if (!node || tearingDown_ || node->IsDestroying()) return;
  node->MarkDestroying();
  destroyQueue_.emplace_back(node);
}

void Scene::Destroy(Behaviour* component) {
  if (!component || tearingDown_ || component->IsDestroying()) return;
  component->MarkDestroying();
  destroyComponents_.emplace_back(component);
}

void Destroy(Node* node) {
  if (node) node->scene().Destroy(node);
}

void Destroy(Behaviour* component) {
  if (component) component->scene().Destroy(component);
}

// ---- component registry and lifecycle -------------------------------------------------

void Scene::Register(Behaviour* b) {
  b->registryIndex_ = registry_.size();
  registry_.push_back(b);
  // During a template build the hooks wait for EndBuild, so that an Awake finds the whole template
  // in place.
  if (buildDepth_ > 0) {
    b->inBuild_ = true;
    buildQueue_.emplace_back(b);
  } else {
    Wake(b);
  }
}

void Scene::Unregister(Behaviour* b) {
  // The slot is set to null and not erased, because RunUpdates or Pause may be walking the
  // registry by index. RemoveDestroyed closes the gaps later.
  if (b->registryIndex_ < registry_.size() && registry_[b->registryIndex_] == b) {
    registry_[b->registryIndex_] = nullptr;
    ++registryHoles_;
  }
}

size_t Scene::componentCount() const { return registry_.size() - registryHoles_; }

void Scene::Wake(Behaviour* b) {
  if (b->inBuild_ || !b->node_->activeInHierarchy()) return;
  if (!b->awake_) {
    // Flags are set before their hooks, so a hook that leads back here does not run twice. Awake
    // does not depend on enabled_; only OnEnable does.
    b->awake_ = true;
    Guard("Awake", b, [b] { b->Awake(); });
  }
  // Activity is tested again because Awake may have switched the node or the component off.
  if (b->enabled_ && !b->live_ && b->node_->activeInHierarchy()) {
    b->live_ = true;
    Guard("OnEnable", b, [b] { b->OnEnable(); });
    QueueStart(b);
  }
}

void Scene::NotifyActive(Behaviour* b, bool active) {
  if (b->inBuild_) return;
  if (active) {
    Wake(b);
  } else if (b->live_) {
    // Testing live_ pairs each OnDisable with an earlier OnEnable; a component that was never live
    // gets none.
    b->live_ = false;
    Guard("OnDisable", b, [b] { b->OnDisable(); });
  }
}

void Scene::QueueStart(Behaviour* b) {
  if (b->started_ || b->queuedStart_) return;
  b->queuedStart_ = true;
  startQueue_.emplace_back(b);
}

void Scene::EndBuild() {
  // Index loop: an Awake may instantiate another template.
  for (size_t i = 0; i < buildQueue_.size(); ++i)
    if (Behaviour* b = buildQueue_[i].Get()) b->inBuild_ = false;
  // The inBuild_ flags are all cleared first, so an Awake that activates another part of the
  // template reaches its components. The swap leaves buildQueue_ empty for builds that an Awake
  // starts.
  std::vector<Weak<Behaviour>> woken;
  woken.swap(buildQueue_);
  for (auto& w : woken)
    if (Behaviour* b = w.Get()) Wake(b);
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
  // Scopes may nest; only the end of the outermost one wakes the components.
  if (--scene_.buildDepth_ == 0) scene_.EndBuild();
}

// ---- frame ------------------------------------------------------------------------------

int Scene::AddInputHook(Hook hook) {
  int id = nextHookId_++;
  inputHooks_.push_back(std::make_shared<HookEntry>(HookEntry{id, std::move(hook)}));
  return id;
}

void Scene::RemoveInputHook(int id) {
  // Only marked here, since a hook may remove itself or another while Step goes through the list;
  // Step erases the entry afterwards.
  for (auto& h : inputHooks_)
    if (h->id == id) h->removed = true;
}

void Scene::Step(double dt) {
  // Cleared first, so that a request made during this step still counts for the next frame.
  frameRequested_ = false;
  clock_.Step(dt);

  for (size_t i = 0; i < inputHooks_.size(); ++i) {  // 1
    // The copy keeps the entry alive if the hook adds others and the vector reallocates. Hooks
    // added this way still run in this frame.
    std::shared_ptr<HookEntry> h = inputHooks_[i];
    if (!h->removed && h->fn) h->fn(*this);
  }
  std::erase_if(inputHooks_, [](const auto& h) { return h->removed; });

  RunStarts();                                   // 2
  RunUpdates();                                  // 3
  routines_->Tick();                             // 4
  timers_->Tick();
  tweens_->Tick(clock_.deltaTime());             // 5
  animations_->Tick(clock_.deltaTime());         // 6
  RunPosted();                                   // 7
  // After the hooks and before drawing: what was destroyed in this frame is no longer drawn.
  RemoveDestroyed();                             // 8
  if (render_) render_(*this);                   // 9
}

void Scene::RunStarts() {
  // The size is read anew each time, as a Start may activate components that then join the queue
  // and start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i].Get();
    if (!b) continue;
    b->queuedStart_ = false;
    // One disabled again before its Start is queued anew by its next OnEnable.
    if (b->started_ || !b->live_) continue;
    b->started_ = true;
    Guard("Start", b, [b] { b->Start(); });
  }
  startQueue_.clear();
}

void Scene::RunUpdates() {
  const size_t n = registry_.size();  // components added during Update wait a frame
  for (size_t i = 0; i < n; ++i) {
    // Null marks a removed component. The registry does not shrink during this loop, so i stays in
    // range.
    Behaviour* b = registry_[i];
    if (b && b->started_ && b->live_) Guard("Update", b, [b] { b->Update(); });
  }
}

void Scene::RunPosted() { MainThread::RunPending(); }

// Each flag is dropped before its hook, so a second call does nothing. A component that was never
// awake gets no OnDestroy.
void Scene::Retire(Behaviour* b) {
  if (b->live_) {
    b->live_ = false;
    Guard("OnDisable", b, [b] { b->OnDisable(); });
  }
  if (b->awake_) {
    b->awake_ = false;  // once only
    Guard("OnDestroy", b, [b] { b->OnDestroy(); });
  }
}

void Scene::TearDown(Node* node) {
  auto& comps = node->components_;
  for (size_t i = 0; i < comps.size(); ++i) {
    Behaviour* b = comps[i].get();
    b->MarkDestroying();
    Retire(b);
  }
  node->MarkDestroying();
  TearDownEach(node->children_);
}

void Scene::TearDownEach(const std::vector<std::unique_ptr<Node>>& list) {
  // A hook may move a node out of this list or add one, shifting the rest: then go over it
  // again from the start. Tearing a node down twice is harmless, each hook runs only once.
  for (size_t i = 0; i < list.size(); ++i) {
    Node* n = list[i].get();
    TearDown(n);
    // size_t(-1) wraps to 0 at the loop's ++i, which restarts the pass.
    if (i >= list.size() || list[i].get() != n) i = size_t(-1);
  }
}

void Scene::ExpireSubtree(Node* node) {
  for (auto& c : node->components_) c->ExpireLife();
  for (auto& c : node->children_) ExpireSubtree(c.get());
  node->ExpireLife();
}

void Scene::RemoveDestroyed() {
  bool removed = false;
  // OnDestroy may destroy more; keep going until both queues are empty.
  while (!destroyComponents_.empty() || !destroyQueue_.empty()) {
    std::vector<Weak<Behaviour>> comps;
    // Hooks now queue into an empty vector without disturbing this loop; the outer while picks up
    // what they add.
    comps.swap(destroyComponents_);
    for (auto& w : comps) {
      Behaviour* b = w.Get();
      if (!b) continue;
      Retire(b);
      if (!w.Get()) continue;  // its node went in the meantime
      auto& list = b->node_->components_;
      auto it = std::find_if(list.begin(), list.end(), [b](const auto& p) { return p.get() == b; });
      if (it == list.end()) continue;
      b->ExpireLife();
      // Taken out of the list before it is deleted, so the destructor runs with the list already
      // in order.
      std::unique_ptr<Behaviour> owned = std::move(*it);
      list.erase(it);
      owned.reset();
      removed = true;
    }

    std::vector<Weak<Node>> nodes;
    nodes.swap(destroyQueue_);
    for (auto& w : nodes) {
      Node* n = w.Get();
      // If a parent and its child were both queued and the parent went first, the child's entry is
      // already expired.
      if (!n) continue;
      TearDown(n);
      if (!w.Get()) continue;
      // Looked up after TearDown, because a hook may have moved the node to another parent.
      auto& siblings = n->Siblings();
      auto it = std::find_if(siblings.begin(), siblings.end(), [n](const auto& p) { return p.get() == n; });
      if (it == siblings.end()) continue;
      ExpireSubtree(n);
      std::unique_ptr<Node> owned = std::move(*it);
      siblings.erase(it);
      owned.reset();
      removed = true;
    }
  }
  if (!removed) return;
  MarkChanged();
  SweepOwners();
  if (registryHoles_ > 0) {
    // Erasing keeps creation order, which is the order of updates. The indices must be renumbered,
    // or Unregister would miss its slot.
    std::erase(registry_, nullptr);
    for (size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
    registryHoles_ = 0;
  }
}

void Scene::SweepOwners() {
  routines_->SweepExpiredOwners();
  timers_->SweepExpiredOwners();
  tweens_->SweepExpired();
}

void Scene::Pause(bool paused) {
  paused_ = paused;
  const size_t n = registry_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = registry_[i];
    // Disabled components are told too, as long as they were awake; those added by one of these
    // hooks are not.
    if (b && b->awake_) Guard("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
  }
}

// ---- idle ---------------------------------------------------------------------------------

bool Scene::IsAnythingDue() const {
  return NextDueIn() < std::numeric_limits<double>::infinity();
}

double Scene::NextDueIn() const {
  // Work already waiting makes a frame due at once.
  if (frameRequested_ || !startQueue_.empty() || pendingDestroyCount() > 0 || MainThread::HasPending()) return 0;
  // The earliest source decides: 0.5, 2 and two infinities give 0.5. IsAnythingDue reads infinity
  // as nothing due.
  return std::min({tweens_->NextDueIn(hidden_), animations_->NextDueIn(hidden_), routines_->NextDueIn(),
                   timers_->NextDueIn()});
}

}  // namespace engine
