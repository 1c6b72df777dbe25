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

  // ---- settings ------------------------------------------------------------------------
  int dragThreshold() const;  // pixels
  void SetDragThreshold(int pixels);
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }  // one pointer either way

  // ---- the back key --------------------------------------------------------------------
  // One press is handled once, by the topmost claimant. A claimant pushes itself when it shows
  // and releases the key when it closes; a higher level stays above a lower one whatever the
  // order of their pushes, and within a level the latest push is on top. A claimant pushed while
  // a press is being handled hears the next press, not this one.
  enum class BackKeyLevel {
    Fallback,  // the program's last resort (save and ask to quit)
    View,      // the program's top view
    Dialog,    // a dialog over the views
    Screen,    // a full-screen screen of its own (an ad, a service's form or list)
  };
  // The claim's id (never 0); ids are unique across event systems.
  int ClaimBackKey(BackKeyLevel level, std::function<void()> onBack);
  // Unknown ids (already released, or another event system's) are ignored.
  void ReleaseBackKey(int id);
  size_t BackKeyClaimCount() const { return backClaims_.size(); }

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
  struct BackClaim {
    int id;
    BackKeyLevel level;
    std::function<void()> onBack;
  };
  void HandleBackKey();
  std::vector<BackClaim> backClaims_;  // in push order
};

// A back-key claim held by an object: claimed on the run's current event system, released when
// asked, when claimed again (which puts it on top of its level) and when the holder goes.
class BackKeyClaim {
 public:
  BackKeyClaim() = default;
  ~BackKeyClaim() { Release(); }
  BackKeyClaim(const BackKeyClaim&) = delete;
  BackKeyClaim& operator=(const BackKeyClaim&) = delete;

  void Claim(EventSystem::BackKeyLevel level, std::function<void()> onBack);
  void Release();
  bool held() const { return id_ != 0; }

 private:
  int id_ = 0;
};

}  // namespace engine
