#pragma once
// A scene object: name, tag, activity, a place in the tree, a rect transform and components.
// Parents own their children; the scene owns the roots. Sibling order is draw order, the
// last child drawn on top.
//
// Rect transform, in the parent's space (x right, y up, origin at the parent's pivot):
//   the anchors pick a reference point or rectangle inside the parent's rect;
//   anchoredPosition is the pivot's offset from that reference;
//   the size is the anchors' span of the parent plus sizeDelta.
// A root node (no parent) is laid out as if its parent's rect were empty at the origin.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/routine/timers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/weak.h"

namespace engine {

class Scene;

class Node final : public Object {
 public:
  // Only the scene and nodes make nodes (Scene::CreateNode, Node::AddChild).
  class Key {
    friend class Scene;
    friend class Node;
    Key() = default;
  };
  Node(Scene& scene, std::string name, Key);
  ~Node() override;

  // ---- identity -------------------------------------------------------------------
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Scene& scene() const { return *scene_; }
  // "Root/Panel/Button", for log lines
  std::string Path() const;

  // ---- activity -------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // ---- tree -----------------------------------------------------------------------
  Node* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Node* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // Creates a child, last among its siblings.
  Node* AddChild(std::string name);
  // Moves this node under `parent` (null: to the scene's roots), last among its new siblings.
  // worldPositionStays keeps the world position and scale; otherwise the local values stay.
  // Refused (with a warning) when `parent` is this node or one of its descendants.
  bool SetParent(Node* parent, bool worldPositionStays = true);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(int index);  // clamped to the sibling range
  int GetSiblingIndex() const;
  bool IsChildOf(const Node* ancestor) const;  // true for itself too

  // ---- finding (inactive objects included) -------------------------------------------
  Node* FindChild(std::string_view name) const;  // direct children
  Node* Find(std::string_view path) const;       // "Panel/TopBar/CloseButton", relative

  // ---- components -------------------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This node or the nearest ancestor with a T.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  // This node or the first descendant (depth first, in sibling order) with a T.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& c : children_)
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  // ---- routines and delayed calls owned by this node ------------------------------------
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  TimerHandle After(double seconds, std::function<void()> fn);
  TimerHandle Every(double seconds, std::function<void()> fn);

  // ---- destruction --------------------------------------------------------------------
  // Deferred to the end of the frame's step: until then the node is found and runs.
  void Destroy();

  // ---- rect transform (parent space) ----------------------------------------------------
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);  // keeps anchoredPosition, so the rect moves around the pivot
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Edge offsets from the anchors' corners (lower-left and upper-right).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Stretches to fill the parent: anchors 0..1, offsets 0.
  void StretchToParent();

  // Local position = anchor reference point + anchoredPosition, with z.
  Vec3 localPosition() const;
  void SetLocalPosition(const Vec3& p);
  void SetLocalX(float x);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);
  void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, 1.f}); }

  // The node's rectangle in its own space (lower-left relative to its pivot).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }

  // ---- world space ----------------------------------------------------------------------
  Vec3 worldPosition() const;
  void SetWorldPosition(const Vec3& p);
  Vec3 lossyScale() const;
  Vec3 TransformPoint(const Vec3& local) const;          // own space -> world
  Vec3 InverseTransformPoint(const Vec3& world) const;   // world -> own space
  // Lower-left, upper-left, upper-right, lower-right.
  std::array<Vec3, 4> GetWorldCorners() const;
  Rect worldRect() const;

 private:
  friend class Scene;

  void AttachComponent(std::unique_ptr<Behaviour> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& c : children_) c->CollectInChildren(out, includeInactive);
  }
  void PropagateActive(bool active);
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;  // the anchors' point at the pivot, in parent space
  std::vector<std::unique_ptr<Node>>& Siblings();
  void Touch() const;  // something visible changed

  Scene* scene_;
  Node* parent_ = nullptr;
  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100.f, 100.f};
  float z_ = 0.f;
  Vec3 localScale_{1.f, 1.f, 1.f};

  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

}  // namespace engine
