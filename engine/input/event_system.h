#pragma once
// The event system: turns the platform's pointer and key events into handler calls on scene
// objects, in the scene's input stage (frame step 1). One pointer (the mouse); the backend
// queues what happened in window pixels and the queue is worked through in order.
//
// Gesture rules: a press goes to the topmost hittable object under the pointer (inactive
// objects and graphics that are not raycast targets take no hits) or its nearest handling
// ancestor; a drag begins once the pointer has moved the drag threshold from the press
// (ceil(dpi / 10) px unless set); release comes before drag end; a press and release on the
// same object with no drag begun is a click.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer.h"

namespace engine {

class Scene;

class EventSystem {
 public:
  static constexpr float DPI_PER_THRESHOLD_PIXEL = 10.f;

  // Hooks itself into the scene's input stage and becomes the current event system.
  explicit EventSystem(Scene& scene);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the run (the last one made); null when there is none.
  static EventSystem* Current();

  // ---- platform side: window pixels, origin top left, y down -----------------------------
  void QueuePointerDown(Vec2 windowPixel);
  void QueuePointerMove(Vec2 windowPixel);
  void QueuePointerUp(Vec2 windowPixel);
  void QueueWheel(Vec2 windowPixel, Vec2 steps);
  void QueueBackKey();  // Escape on the desktop
  bool HasQueuedInput() const { return !queue_.empty(); }

  // ---- settings ------------------------------------------------------------------------
  int dragThreshold() const;  // pixels
  void SetDragThreshold(int pixels);
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }  // one pointer either way

  // ---- the back key --------------------------------------------------------------------
  // True during the frame in which the back key went down (read it in Update).
  bool BackKeyDown() const { return backDown_; }
  int AddBackKeyListener(std::function<void()> listener);
  void RemoveBackKeyListener(int id);
  // Called by a listener that owns the key (a full-screen screen of its own): BackKeyDown() reads
  // false for the rest of the frame and the listeners after it are not called.
  void TakeBackKey();

  // ---- queries -------------------------------------------------------------------------
  // The topmost hittable object at a screen point (pixels, origin lower left).
  Node* Raycast(Vec2 screenPoint) const;
  const PointerEventData& pointer() const { return pointer_; }
  bool IsPointerDown() const { return pointer_.pressed; }

  // Works through the queue now (the input stage does this each frame).
  void Process();

 private:
  enum class Kind { Down, Move, Up, Wheel, Back };
  struct Queued {
    Kind kind;
    Vec2 position;  // screen pixels
    Vec2 steps;
  };

  void Queue(Kind kind, Vec2 windowPixel, Vec2 steps = {});
  void Press();
  void Move();
  void Release();
  void Scroll(Vec2 steps);

  Scene& scene_;
  int hookId_ = 0;
  std::vector<Queued> queue_;
  PointerEventData pointer_;
  int dragThreshold_ = -1;  // -1: from the screen's dpi
  bool multiTouch_ = false;
  bool backTaken_ = false;
  bool backDown_ = false;
  std::vector<std::pair<int, std::function<void()>>> backListeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
