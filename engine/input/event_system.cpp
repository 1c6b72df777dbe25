#include "engine/input/event_system.h"

#include <cmath>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

EventSystem* g_current = nullptr;

// The node itself or its nearest ancestor with an active component implementing H.
template <class H>
Node* HandlerNode(Node* start) {
  for (Node* n = start; n; n = n->parent()) {
    for (const auto& c : n->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return n;
    }
  }
  return nullptr;
}

// Calls every active H on the node. Handlers may add or destroy components while we call,
// so the targets are gathered first and each is checked again just before its call.
template <class H, class F>
void Execute(Node* n, F&& call) {
  if (!n) return;
  std::vector<Weak<Behaviour>> targets;
  for (const auto& c : n->components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  for (const auto& w : targets) {
    Behaviour* b = w.Get();
    if (b && b->isActiveAndEnabled()) call(*dynamic_cast<H*>(b));
  }
}

bool ClipsOut(const Node& n, Vec2 p) {
  for (const auto& c : n.components()) {
    const auto* clip = dynamic_cast<const Clipper*>(c.get());
    if (clip && clip->isActiveAndEnabled() && !n.worldRect().Contains(p)) return true;
  }
  return false;
}

// Children are drawn over their parent and later siblings over earlier ones, so the walk
// goes last child first and the node itself after its children.
Node* HitIn(Node* n, Vec2 p) {
  if (!n->activeInHierarchy() || ClipsOut(*n, p)) return nullptr;
  const auto& kids = n->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Node* hit = HitIn(it->get(), p)) return hit;
  }
  for (const auto& c : n->components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(p)) return n;
  }
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
  hookId_ = scene_.AddInputHook([this](Scene&) { Process(); });
  g_current = this;
}

EventSystem::~EventSystem() {
  scene_.RemoveInputHook(hookId_);
  if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::Current() { return g_current; }

void EventSystem::Queue(Kind kind, Vec2 windowPixel, Vec2 steps) {
  const float h = float(Screen::Instance().height());
  queue_.push_back({kind, {windowPixel.x, h - windowPixel.y}, steps});
  scene_.RequestFrame();
}

void EventSystem::QueuePointerDown(Vec2 p) { Queue(Kind::Down, p); }
void EventSystem::QueuePointerMove(Vec2 p) { Queue(Kind::Move, p); }
void EventSystem::QueuePointerUp(Vec2 p) { Queue(Kind::Up, p); }
void EventSystem::QueueWheel(Vec2 p, Vec2 steps) { Queue(Kind::Wheel, p, steps); }
void EventSystem::QueueBackKey() { Queue(Kind::Back, {}); }

int EventSystem::dragThreshold() const {
  if (dragThreshold_ >= 0) return dragThreshold_;
  return int(std::ceil(Screen::Instance().dpi() / DPI_PER_THRESHOLD_PIXEL));
}

void EventSystem::SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

int EventSystem::ClaimBackKey(BackKeyLevel level, std::function<void()> onBack) {
  static int lastId = 0;
  backClaims_.push_back({++lastId, level, std::move(onBack)});
  return lastId;
}

void EventSystem::ReleaseBackKey(int id) {
  std::erase_if(backClaims_, [id](const BackClaim& c) { return c.id == id; });
}

void EventSystem::HandleBackKey() {
  const BackClaim* top = nullptr;
  for (const BackClaim& c : backClaims_) {
    if (!top || c.level >= top->level) top = &c;
  }
  if (!top) return;
  // From a copy: the handler may release its claim or push others.
  const std::function<void()> onBack = top->onBack;
  if (onBack) onBack();
}

void BackKeyClaim::Claim(EventSystem::BackKeyLevel level, std::function<void()> onBack) {
  Release();
  if (EventSystem* events = EventSystem::Current()) id_ = events->ClaimBackKey(level, std::move(onBack));
}

void BackKeyClaim::Release() {
  // Through the current system only: the one it was made on may be gone, and an id it does not
  // know is ignored.
  if (id_ == 0) return;
  if (EventSystem* events = EventSystem::Current()) events->ReleaseBackKey(id_);
  id_ = 0;
}

Node* EventSystem::Raycast(Vec2 screenPoint) const {
  const std::vector<Node*> roots = RootsInDrawOrder(scene_);
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (Node* hit = HitIn(*it, screenPoint)) return hit;
  }
  return nullptr;
}

void EventSystem::Process() {
  // Handlers may queue more input; that waits for the next frame.
  std::vector<Queued> events;
  events.swap(queue_);
  for (const Queued& q : events) {
    switch (q.kind) {
      case Kind::Back:
        HandleBackKey();
        break;
      case Kind::Wheel:
        pointer_.delta = q.position - pointer_.position;
        pointer_.position = q.position;
        Scroll(q.steps);
        break;
      case Kind::Move:
        pointer_.delta = q.position - pointer_.position;
        pointer_.position = q.position;
        Move();
        break;
      case Kind::Down:
      case Kind::Up:
        // The pointer travels to where the button changed first, so a release away from the
        // last move still drags the run all the way there.
        if (q.position != pointer_.position) {
          pointer_.delta = q.position - pointer_.position;
          pointer_.position = q.position;
          Move();
        }
        pointer_.delta = {};
        if (q.kind == Kind::Down) {
          if (pointer_.pressed) Release();  // a lost release: finish the old gesture first
          Press();
        } else if (pointer_.pressed) {
          Release();
        }
        break;
    }
  }
}

void EventSystem::Press() {
  PointerEventData& e = pointer_;
  e.pressed = true;
  e.eligibleForClick = true;
  e.dragging = false;
  e.pressPosition = e.position;
  Node* hit = Raycast(e.position);
  e.pointerCurrentRaycast = hit;
  e.pointerPressRaycast = hit;

  Node* press = HandlerNode<IPointerDownHandler>(hit);
  e.pointerPress = press;
  if (press) {
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  } else {
    e.pointerPress = HandlerNode<IPointerClickHandler>(hit);
  }
  Node* drag = HandlerNode<IDragHandler>(hit);
  e.pointerDrag = drag;
  if (drag) {
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  }
}

void EventSystem::Move() {
  PointerEventData& e = pointer_;
  e.pointerCurrentRaycast = Raycast(e.position);
  if (!e.pressed) return;
  Node* drag = e.pointerDrag.Get();
  if (!drag) return;
  if (!e.dragging && (e.position - e.pressPosition).Length() >= float(dragThreshold())) {
    e.dragging = true;
    e.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  if (!e.dragging) return;
  // A drag taken by another object (a list behind a button) releases the pressed one.
  if (Node* press = e.pointerPress.Get(); press && press != drag) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    e.pointerPress.Reset();
  }
  if ((drag = e.pointerDrag.Get())) {
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
  }
}

void EventSystem::Release() {
  PointerEventData& e = pointer_;
  Node* current = Raycast(e.position);
  e.pointerCurrentRaycast = current;
  Node* press = e.pointerPress.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  if (e.eligibleForClick && press && HandlerNode<IPointerClickHandler>(current) == press) {
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  e.eligibleForClick = false;
  e.pointerPress.Reset();
  e.pressed = false;
  if (Node* drag = e.pointerDrag.Get(); drag && e.dragging) {
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  e.dragging = false;
  e.pointerDrag.Reset();
}

void EventSystem::Scroll(Vec2 steps) {
  PointerEventData& e = pointer_;
  Node* current = Raycast(e.position);
  e.pointerCurrentRaycast = current;
  e.scrollDelta = steps;
  if (Node* target = HandlerNode<IScrollHandler>(current)) {
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
  }
  e.scrollDelta = {};
}

}  // namespace engine
