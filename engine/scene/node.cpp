/*
 * Keeps the tree of nodes and works out their layout on demand. World positions, scales and rect
 * sizes are not stored: a query climbs through the parents, so a change to a parent shows in its
 * descendants at the next call. Activity goes the other way: activeInHierarchy_ is stored and
 * pushed down the tree, while the scene runs the component hooks. Layout setters end in Touch,
 * which tells the scene that something changed.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// An axis scaled to 0 gives 0 rather than infinity or NaN, which would otherwise end up in stored
// positions and scales.
float SafeDiv(float a, float b) { return b == 0.f ? 0.f : a / b; }

}  // namespace

Node::Node(Scene& scene, std::string name, Key) : scene_(&scene), name_(std::move(name)) {}

// Components go before children so that none outlives the node it points at.
Node::~Node() {
  while (!components_.empty()) components_.pop_back();
  while (!children_.empty()) children_.pop_back();
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* n = parent_; n; n = n->parent_) path = n->name_ + "/" + path;
  return path;
}

void Node::Touch() const { scene_->MarkChanged(); }

// ---- activity --------------------------------------------------------------------------

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only activeSelf_ changes and no hook runs; PropagateActive reads that
  // flag when the parent becomes active.
  bool want = active && (!parent_ || parent_->activeInHierarchy_);
  if (want != activeInHierarchy_) PropagateActive(want);
  Touch();
}

void Node::PropagateActive(bool active) {
  // Set before the hooks, because Scene::Wake checks it and would skip the components otherwise.
  activeInHierarchy_ = active;
  // Index loops: a hook may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) scene_->NotifyActive(components_[i].get(), active);
  for (size_t i = 0; i < children_.size(); ++i) {
    Node* c = children_[i].get();
    bool want = active && c->activeSelf_;
    if (c->activeInHierarchy_ != want) c->PropagateActive(want);
  }
}

// ---- tree ----------------------------------------------------------------------------------

Node* Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(*scene_, std::move(name), Key{});
  child->parent_ = this;
  child->activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(std::move(child));
  Touch();
  return children_.back().get();
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() { return parent_ ? parent_->children_ : scene_->roots_; }

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

bool Node::SetParent(Node* parent, bool worldPositionStays) {
  // A cycle would make the climbs to the root endless. A parent in another scene is refused too,
  // since a move leaves scene_ as it is.
  if (parent && (parent->IsChildOf(this) || &parent->scene() != scene_)) {
    Log::Warning("cannot move " + Path() + " under " + parent->Path());
    return false;
  }
  // Read before the move, as both are computed through parent_.
  const Vec3 worldPos = worldPosition();
  const Vec3 worldScale = lossyScale();

  // Siblings() depends on parent_: here it gives the old list, after the assignment below the new
  // one. Ownership is moved out before the erase, which would otherwise delete this node.
  auto& from = Siblings();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  Siblings().push_back(std::move(self));

  if (worldPositionStays) {
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. sizeDelta_ is left alone,
    // so with stretched anchors the size follows the new parent.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    SetWorldPosition(worldPos);
  }
  bool want = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (want != activeInHierarchy_) PropagateActive(want);
  Touch();
  return true;
}

int Node::GetSiblingIndex() const {
  const auto& list = const_cast<Node*>(this)->Siblings();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& list = Siblings();
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(list.size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  // Rotating only the span between the two places keeps the others in order. In A B C D, moving 0
  // to 2 gives B C A D, and moving 3 to 1 gives A D B C.
  if (from < to)
    std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
  else
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  Touch();
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node* Node::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* n = this;
  // Empty parts are skipped, so "Panel//Button" works and an empty path yields this node. There is
  // no backtracking: of two children with the same name only the first is followed.
  while (n && !path.empty()) {
    size_t cut = path.find('/');
    std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    if (!part.empty()) n = n->FindChild(part);
  }
  return const_cast<Node*>(n);
}

// ---- components, routines, destruction -------------------------------------------------------

void Node::AttachComponent(std::unique_ptr<Behaviour> component) {
  Behaviour* b = component.get();
  b->node_ = this;
  components_.push_back(std::move(component));
  // Comes last, because it may run Awake and OnEnable at once, and these need node_ set and the
  // component in the list.
  scene_->Register(b);
}

RoutineHandle Node::StartRoutine(Routine routine) { return scene_->routines().Start(std::move(routine), this); }
void Node::StopAllRoutines() { scene_->routines().StopOwnedBy(this); }
TimerHandle Node::After(double seconds, std::function<void()> fn) {
  return scene_->timers().After(seconds, std::move(fn), this);
}
TimerHandle Node::Every(double seconds, std::function<void()> fn) {
  return scene_->timers().Every(seconds, std::move(fn), this);
}
void Node::Destroy() { scene_->Destroy(this); }

// ---- rect transform ------------------------------------------------------------------------------

Vec2 Node::ParentSize() const { return parent_ ? parent_->rect().size() : Vec2{}; }

Rect Node::rect() const {
  // In a parent 400 wide, anchors 0 to 1 with sizeDelta -20 give a width of 380; with pivot 0.5
  // the rect then starts at x = -190. For a root the anchors add nothing.
  const Vec2 size = ParentSize().Scaled(anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 Node::AnchorReference() const {
  if (!parent_) return {};
  const Rect pr = parent_->rect();
  // The anchor rectangle is sampled at this node's own pivot. With anchors 0 to 1 and pivot 0.25,
  // in a parent spanning -200 to 200, the reference is x = -100.
  const Vec2 frac = anchorMin_ + (anchorMax_ - anchorMin_).Scaled(pivot_);
  return pr.min() + frac.Scaled(pr.size());
}

void Node::SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; Touch(); }
void Node::SetPivot(Vec2 v) { pivot_ = v; Touch(); }
void Node::SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; Touch(); }
void Node::SetSizeDelta(Vec2 v) { sizeDelta_ = v; Touch(); }

Vec2 Node::offsetMin() const { return anchoredPosition_ - sizeDelta_.Scaled(pivot_); }
Vec2 Node::offsetMax() const { return anchoredPosition_ + sizeDelta_.Scaled(Vec2{1, 1} - pivot_); }

// Moves the lower-left edges and holds the upper-right ones, by shifting the position along with
// the size. With offsets -50 and 50 and pivot 0.5, setting -30 gives d = 20, size 80 and position
// 10, so offsetMax is still 50.
void Node::SetOffsetMin(Vec2 v) {
  const Vec2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += d.Scaled(Vec2{1, 1} - pivot_);
  Touch();
}

void Node::SetOffsetMax(Vec2 v) {
  const Vec2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += d.Scaled(pivot_);
  Touch();
}

void Node::SetSizeWithCurrentAnchors(int axis, float size) {
  // The anchors' share is taken off first: for size 300 on a span of 400, sizeDelta becomes -100.
  // The position stays, so the rect grows or shrinks around its pivot.
  const Vec2 span = ParentSize().Scaled(anchorMax_ - anchorMin_);
  if (axis == 0) sizeDelta_.x = size - span.x;
  else sizeDelta_.y = size - span.y;
  Touch();
}

void Node::StretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
  Touch();
}

Vec3 Node::localPosition() const { return Vec3{AnchorReference() + anchoredPosition_, z_}; }

void Node::SetLocalPosition(const Vec3& p) {
  anchoredPosition_ = p.xy() - AnchorReference();
  z_ = p.z;
  Touch();
}

void Node::SetLocalX(float x) {
  Vec3 p = localPosition();
  p.x = x;
  SetLocalPosition(p);
}

void Node::SetLocalScale(const Vec3& s) { localScale_ = s; Touch(); }

// ---- world space -------------------------------------------------------------------------------

Vec3 Node::lossyScale() const { return parent_ ? parent_->lossyScale().Scaled(localScale_) : localScale_; }

Vec3 Node::worldPosition() const {
  return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

// Calls worldPosition, which calls the parent's TransformPoint, and so on up to the root. Only
// offset and scale are applied; there is no rotation.
Vec3 Node::TransformPoint(const Vec3& local) const { return worldPosition() + lossyScale().Scaled(local); }

Vec3 Node::InverseTransformPoint(const Vec3& world) const {
  const Vec3 d = world - worldPosition();
  const Vec3 s = lossyScale();
  return {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

void Node::SetWorldPosition(const Vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

std::array<Vec3, 4> Node::GetWorldCorners() const {
  const Rect r = rect();
  const Vec3 origin = worldPosition();
  const Vec3 s = lossyScale();
  auto at = [&](float x, float y) { return Vec3{origin.x + s.x * x, origin.y + s.y * y, origin.z}; };
  return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()), at(r.xMax(), r.yMin())};
}

Rect Node::worldRect() const {
  const auto c = GetWorldCorners();
  // A negative scale swaps the corners: x from -50 to 50 at scale -1 puts corner 0 at 50 and
  // corner 2 at -50. Taking min and max of these opposite corners restores the order.
  const Vec2 lo{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)};
  const Vec2 hi{std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
  return Rect::MinMax(lo, hi);
}

}  // namespace engine
