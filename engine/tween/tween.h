#pragma once
// UI motion: tweens of a node's local position, local x, anchored position, scale, size,
// or a graphic's colour, and sequences of them.
//
//   engine::Tween::LocalMove(card, {x, y, z}, 0.3).SetEase(engine::Ease::OutCubic)
//       .OnComplete([] { ... });
//   auto seq = engine::Sequence::New(scene);
//   seq.Append(engine::Tween::LocalMove(n, to, 0.4)).AppendInterval(0.2).AppendCallback(fn);
//
// Tweens advance in the frame's step 5, in creation order, so of two tweens on one
// property the later one wins; each fires its own completion. The frame a tween is made
// in counts as its time zero. The start value is read when the tween starts (after its
// delay). Killing a target's tweens, or removing the target, fires no completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {

class Node;
class Scene;
class Graphic;
class Tweens;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };
// The ease a tween gets unless told otherwise.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// Eased fraction of t in 0..1.
float Evaluate(Ease ease, float t);

enum class LoopType {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every other loop runs backwards
};

namespace detail {
struct TweenCore;
}

// A handle to a tween or sequence; copies refer to the same tween. An empty handle (a
// factory given no target) accepts every call and does nothing.
class Tween {
 public:
  Tween() = default;

  // ---- factories ------------------------------------------------------------------
  static Tween LocalMove(Node* node, const Vec3& to, double duration);
  static Tween LocalMoveX(Node* node, float x, double duration);
  static Tween AnchorPos(Node* node, Vec2 to, double duration);
  static Tween Scale(Node* node, const Vec3& to, double duration);
  static Tween Scale(Node* node, float to, double duration);  // x and y; z kept
  static Tween Size(Node* node, Vec2 to, double duration);     // sizeDelta
  static Tween ColorTo(Graphic* graphic, const Color& to, double duration);
  static Tween ColorTo(Node* node, const Color& to, double duration);  // the node's Graphic
  static Tween Fade(Graphic* graphic, float alpha, double duration);
  // A plain number from `from` to `to`, handed to `set`; ends with `owner` when given.
  static Tween Value(Scene& scene, float from, float to, double duration,
                     std::function<void(float)> set, const Object* owner = nullptr);

  // Kills every tween driving `target` (or one of its components); returns how many.
  // With complete, each jumps to its end and fires its completion first.
  static int Kill(const Node* target, bool complete = false);

  // ---- settings (before the tween starts) -----------------------------------------------
  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);
  // count: total runs, -1 = forever (never completes).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& OnComplete(std::function<void()> fn);
  // Also end (silently) when this node is removed.
  Tween& SetLink(const Node* node);
  // Keep the tween after it completes so it can be rewound and played again.
  Tween& SetAutoKill(bool autoKill);

  // ---- control ------------------------------------------------------------------
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Back to the start values, paused.
  void Rewind();
  void Restart();

  // ---- state ---------------------------------------------------------------------
  bool valid() const { return static_cast<bool>(core_); }
  bool IsActive() const;    // not killed, not completed-and-removed
  bool IsPlaying() const;   // active, started or waiting its delay, not paused, not complete
  double Duration(bool includeLoops = true) const;

 protected:
  friend class Tweens;
  friend class Sequence;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks on one timeline.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence New(Scene& scene);

  // At the end of the timeline.
  Sequence& Append(Tween tween);
  // Alongside the last appended item (same start time).
  Sequence& Join(Tween tween);
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  // At an absolute time on the timeline.
  Sequence& Insert(double at, Tween tween);

 private:
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

// The scene's tween runner (frame step 5).
class Tweens {
 public:
  explicit Tweens(Scene& scene);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  void Tick(float dt);
  int KillTarget(const Node* target, bool complete);
  void KillAll();
  void SweepExpired();
  size_t Count() const;        // live top-level tweens and sequences
  // Seconds until one needs a frame: 0 while one moves something that shows; else the end of
  // the first to end among those moving hidden nodes only (+infinity: none, or all loop for ever).
  double NextDueIn(const std::function<bool(const Node&)>& hidden) const;

  Scene& scene() const { return scene_; }
  // engine: registers a new tween (the factories call it)
  void Add(const std::shared_ptr<detail::TweenCore>& core);

 private:

  Scene& scene_;
  std::vector<std::shared_ptr<detail::TweenCore>> list_;
  bool ticking_ = false;
};

// A tween set up on a node ahead of time and played, paused and rewound by name-less
// control (a pulsing button). `make` builds the tween when the component wakes.
class TweenAnimation : public Behaviour {
 public:
  explicit TweenAnimation(std::function<Tween(Node&)> make, bool autoPlay = true)
      : make_(std::move(make)), autoPlay_(autoPlay) {}

  void Play();
  void Pause();
  void Rewind();
  void Restart();
  bool IsPlaying() const { return tween_.IsPlaying(); }
  Tween& tween() { return tween_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<Tween(Node&)> make_;
  bool autoPlay_;
  Tween tween_;
};

}  // namespace engine
