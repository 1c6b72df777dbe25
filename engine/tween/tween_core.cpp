/*
 * Computes what a tween or sequence looks like at a given time and runs a scene's tweens frame by
 * frame. Tick calls Advance on each top-level core, which counts down the delay, adds to the
 * elapsed time and passes it to ApplyAt. For a plain tween ApplyAt finds the loop and fraction,
 * captures the start value once and writes the eased value; for a sequence it applies the children
 * at their own times, recursively. Values follow from absolute time, not from the last step. Cores
 * are marked killed first and leave the list later, so callbacks can end tweens during a tick.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/clock.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace engine {

// ---- eases ------------------------------------------------------------------------------

namespace {
// The overshoot of the back ease (10% past the end).
constexpr float BACK_OVERSHOOT = 1.70158f;
}  // namespace

// The input is clamped, but OutBack's result is not: it climbs to about 1.1 near t = 0.58 before
// settling at 1. The two halves of each InOut ease meet at 0.5. For example, OutCubic at 0.5 has u
// = -0.5 and gives 1 - 0.125 = 0.875.
float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.f;
      return u * u * u + 1.f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.f * t * t * t;
      const float u = -2.f * t + 2.f;
      return 1.f - u * u * u / 2.f;
    }
    case Ease::OutBack: {
      const float u = t - 1.f;
      return 1.f + (BACK_OVERSHOOT + 1.f) * u * u * u + BACK_OVERSHOOT * u * u;
    }
  }
  return t;
}

namespace detail {


static Vec4 Read(const TweenCore& c) {
  switch (c.prop) {
    case TweenProp::LocalPosition:
    case TweenProp::LocalX: {
      const Vec3 p = c.node->localPosition();
      return {p.x, p.y, p.z, 0};
    }
    case TweenProp::Anchored: {
      const Vec2 p = c.node->anchoredPosition();
      return {p.x, p.y, 0, 0};
    }
    case TweenProp::Scale:
    case TweenProp::ScaleXY: {
      const Vec3 s = c.node->localScale();
      return {s.x, s.y, s.z, 0};
    }
    case TweenProp::Size: {
      const Vec2 s = c.node->sizeDelta();
      return {s.x, s.y, 0, 0};
    }
    case TweenProp::Colour:
    case TweenProp::Alpha: {
      const Color& k = c.graphic->color;
      return {k.r, k.g, k.b, k.a};
    }
    case TweenProp::Value:
    case TweenProp::Sequence: break;
  }
  // Plain values and sequences have no property to read, so the stored start is returned
  // unchanged.
  return c.from;
}

static void Write(TweenCore& c, float e) {
  const Vec4 v{Lerp(c.from.x, c.to.x, e), Lerp(c.from.y, c.to.y, e), Lerp(c.from.z, c.to.z, e),
               Lerp(c.from.w, c.to.w, e)};
  switch (c.prop) {
    case TweenProp::LocalPosition: c.node->SetLocalPosition({v.x, v.y, v.z}); break;
    case TweenProp::LocalX: c.node->SetLocalX(v.x); break;
    case TweenProp::Anchored: c.node->SetAnchoredPosition({v.x, v.y}); break;
    case TweenProp::Scale: c.node->SetLocalScale(Vec3{v.x, v.y, v.z}); break;
    case TweenProp::ScaleXY: {
      const Vec3 s = c.node->localScale();
      // Takes z from the node at each step, so a z scale changed during the tween survives.
      c.node->SetLocalScale(Vec3{v.x, v.y, s.z});
      break;
    }
    case TweenProp::Size: c.node->SetSizeDelta({v.x, v.y}); break;
    case TweenProp::Colour:
    case TweenProp::Alpha: c.graphic->SetColor({v.x, v.y, v.z, v.w}); break;
    case TweenProp::Value:
      if (c.setter) c.setter(v.x);
      break;
    case TweenProp::Sequence: break;
  }
}

static void Fire(std::function<void()>& fn) {
  if (!fn) return;
  auto call = fn;  // the callback may drop the tween that holds it
  Log::Guarded("a tween callback", call);
}

static void Capture(TweenCore& c) {
  // Runs once in a tween's life. Later loops and replays reuse the same start, so they do not
  // drift with whatever the target holds by then.
  if (c.captured) return;
  c.captured = true;
  const Vec4 now = Read(c);
  if (c.prop == TweenProp::LocalX) {
    c.from = now;
    // Fills the components the factory left open with the current ones, so interpolating them
    // changes nothing.
    c.to = {c.to.x, now.y, now.z, 0};
  } else if (c.prop == TweenProp::Alpha) {
    c.from = now;
    c.to = {now.x, now.y, now.z, c.to.w};
  } else if (c.prop == TweenProp::ScaleXY) {
    c.from = now;
    c.to.z = now.z;
  } else if (c.prop != TweenProp::Value) {
    c.from = now;
  }
}

// Position inside one loop for a time on the whole tween: loop index and fraction.
static void Split(const TweenCore& c, double t, int& loop, double& local) {
  if (c.duration <= 0) {
    // Without a length there is nothing to divide by: the tween counts as being in its last loop,
    // which decides whether a yoyo ends at its start or its end value.
    loop = std::max(1, c.loops) - 1;
    local = 0;
    return;
  }
  // With duration 0.5 and t = 0.7 this gives loop 1 and local 0.2.
  loop = static_cast<int>(std::floor(t / c.duration));
  local = t - loop * c.duration;
  // The end of the last loop would otherwise read as the start of one more. With three loops of
  // 0.5, t = 1.5 gives loop 3, which becomes loop 2 with local 0.5.
  if (c.loops > 0 && loop >= c.loops) {
    loop = c.loops - 1;
    local = c.duration;
  }
}

static void ApplySequence(TweenCore& s, double local, bool forward);
static void ApplyAt(TweenCore& c, double t);

// Back to the start values, without firing anything.
void RewindValues(TweenCore& c) {
  if (c.prop == TweenProp::Sequence) {
    // Goes backwards so that on a shared property the child added first writes last. If one child
    // moved x from 0 to 10 and the next from 10 to 20, this writes 10 and then 0.
    for (auto it = c.items.rbegin(); it != c.items.rend(); ++it) {
      if (it->tween && it->tween->started) RewindValues(*it->tween);
      it->done = false;
    }
    c.lastLoop = 0;
    return;
  }
  if (c.started && !c.TargetGone()) ApplyAt(c, 0);
}

// Sets the tween to time t (excluding its delay).
static void ApplyAt(TweenCore& c, double t) {
  if (c.TargetGone()) return;
  int loop;
  double local;
  Split(c, t, loop, local);
  // Odd loops of a yoyo run backwards. With two loops the end falls in loop 1 at full length, so
  // the fraction becomes 1 - 1 = 0 and the tween finishes on its start value.
  const bool backwards = c.loopType == LoopType::Yoyo && (loop % 2 == 1);
  if (c.prop == TweenProp::Sequence) {
    if (loop != c.lastLoop) {
      // A new loop: callbacks armed again; a restart puts the children back first.
      if (c.loopType == LoopType::Restart) RewindValues(c);
      for (auto& item : c.items) item.done = false;
    }
    // Must follow the rewind above, which sets lastLoop to 0; otherwise each later step in this
    // loop would count as a new loop.
    c.lastLoop = loop;
    ApplySequence(c, backwards ? c.duration - local : local, !backwards);
    return;
  }
  c.lastLoop = loop;
  Capture(c);
  double frac = c.duration <= 0 ? 1.0 : local / c.duration;
  if (backwards) frac = 1.0 - frac;
  Write(c, Evaluate(c.ease, static_cast<float>(frac)));
}

double ChildSpan(const TweenCore& c) { return c.delay + c.FullDuration(); }

static void ApplySequence(TweenCore& s, double local, bool forward) {
  // Items run in the order they were added, not by time. A finished child goes on writing its end
  // value at each step, so a later-added child on the same property has the last word.
  for (size_t i = 0; i < s.items.size(); ++i) {
    SeqItem& item = s.items[i];
    if (!item.tween) {
      if (forward && !item.done && local + TIME_SLACK >= item.at) {
        // Set before the callback runs, because the callback may append to this sequence; items
        // may then move in memory and leave the reference item invalid.
        item.done = true;
        Fire(item.callback);
        // The callback may have killed the sequence, and then none of the remaining items may run.
        if (s.killed) return;
      }
      continue;
    }
    TweenCore& child = *item.tween;
    if (child.killed) continue;
    if (child.TargetGone()) {
      child.killed = true;  // its target went: it neither moves nor completes
      continue;
    }
    // The child's own time. An item at 0.6 with a delay of 0.1 stands at 0.1 when the sequence is
    // at 0.8.
    const double t = local - item.at - child.delay;
    if (t < -TIME_SLACK) {
      if (child.started) RewindValues(child);
      continue;
    }
    child.started = true;
    const double span = child.FullDuration();
    const bool reached = t + TIME_SLACK >= span;
    // Once the end is reached within the slack, the exact span is used, so the child lands on its
    // end value and not just short of it.
    ApplyAt(child, reached ? span : std::max(0.0, t));
    if (forward && !item.done && reached) {
      item.done = true;
      child.complete = true;
      Fire(child.onComplete);
      if (s.killed) return;
    }
  }
}

void Complete(TweenCore& c, bool fire) {
  if (c.complete || c.killed) return;
  if (fire) {
    // An endless tween has no end to jump to, so its values stay where they are and only the
    // callback fires.
    if (c.loops >= 0) {
      if (c.delayLeft > 0) c.delayLeft = 0;
      c.started = true;
      c.elapsed = c.FullDuration();
      ApplyAt(c, c.elapsed);
    }
    // Set before the callback, so a Kill from inside it returns at the first test instead of
    // firing again.
    c.complete = true;
    Fire(c.onComplete);
  }
  c.killed = true;
}

// One frame for a top-level tween or sequence.
void Advance(TweenCore& c, double dt) {
  if (c.paused || c.complete || c.killed) return;
  if (c.TargetGone()) {
    c.killed = true;  // silently
    return;
  }
  if (c.delayLeft > 0) {
    c.delayLeft -= dt;
    if (c.delayLeft > TIME_SLACK) return;
    // Time beyond the delay goes to the motion: with 0.1 left and a frame of 0.25, the tween
    // starts 0.15 in.
    dt = std::max(0.0, -c.delayLeft);
    c.delayLeft = 0;
  }
  c.started = true;
  c.elapsed += dt;
  const double full = c.FullDuration();
  if (c.elapsed + TIME_SLACK >= full) c.elapsed = full;
  ApplyAt(c, c.elapsed);
  // A setter or a sequence callback may have killed the tween during the step, and a killed tween
  // fires no completion.
  if (c.killed) return;
  if (c.loops >= 0 && c.elapsed >= full) {
    // Set before the callback, since a kept tween may be restarted from there; setting it
    // afterwards would undo the restart.
    c.complete = true;
    Fire(c.onComplete);
  }
}


}  // namespace detail

using detail::TweenCore;
using detail::TweenProp;

// ---- runner ------------------------------------------------------------------------------------

Tweens::Tweens(Scene& scene) : scene_(scene) {}
Tweens::~Tweens() = default;

void Tweens::Add(const std::shared_ptr<TweenCore>& core) {
  core->createdFrame = scene_.clock().frameCount();
  list_.push_back(core);
}

namespace {

// Whether a tween or sequence changes only what cannot show. Plain values and sequences with
// callbacks may do anything, so they never count as hidden.
bool MovesOnlyHidden(const detail::TweenCore& c, const std::function<bool(const Node&)>& hidden) {
  using detail::TweenProp;
  if (c.prop == TweenProp::Value) return false;
  if (c.prop == TweenProp::Sequence) {
    return std::all_of(c.items.begin(), c.items.end(), [&](const detail::SeqItem& item) {
      // A killed child no longer moves anything, so it cannot make the sequence visible. An item
      // without a tween is a callback and rules the whole sequence out.
      return item.tween && (item.tween->killed || MovesOnlyHidden(*item.tween, hidden));
    });
  }
  const Node* node = c.node.Get();
  return !node || hidden(*node);
}

}  // namespace

void Tweens::Tick(float dt) {
  const uint64_t frame = scene_.clock().frameCount();
  const Scene::HiddenTest& hidden = scene_.hiddenTest();
  // While this is set, the kill and sweep methods only mark cores and leave list_ alone, which
  // keeps the index and the pointer below valid.
  ticking_ = true;
  // The size is read again each round, so tweens added by a callback are visited in this same
  // pass, with a step of 0.
  for (size_t i = 0; i < list_.size(); ++i) {
    TweenCore* c = list_[i].get();  // completions may add tweens; the pointee stays put
    if (c->nested) continue;
    // An endless loop under a cover waits there: moving it would only redraw what is hidden.
    if (c->loops < 0 && hidden && MovesOnlyHidden(*c, hidden)) continue;
    // The frame a tween is made in is its time zero.
    detail::Advance(*c, c->createdFrame == frame ? 0.0 : static_cast<double>(dt));
  }
  ticking_ = false;
  // Nested cores leave the list too, as their sequence holds them from now on.
  std::erase_if(list_, [](const auto& c) { return c->nested || !c->Live(); });
}

namespace {

// Children of a sequence that drive the target are skipped by it from now on.
void KillNested(TweenCore& seq, const Node* target) {
  for (auto& item : seq.items) {
    if (!item.tween) continue;
    // The sequence keeps its length: it stands still where this child would have moved, and the
    // child's completion does not fire.
    if (item.tween->node.Get() == target) item.tween->killed = true;
    if (item.tween->prop == TweenProp::Sequence) KillNested(*item.tween, target);
  }
}

}  // namespace

int Tweens::KillTarget(const Node* target, bool complete) {
  int n = 0;
  for (size_t i = 0; i < list_.size(); ++i) {
    TweenCore* c = list_[i].get();
    if (!c->Live() || c->nested) continue;
    if (c->prop == TweenProp::Sequence) KillNested(*c, target);
    // The target must not be null, because sequences and plain values have no node and would
    // compare equal to it. A link counts as well, so a value or sequence tied to the node ends
    // with it.
    const bool hit = c->node.Get() == target || (c->linked && c->link.Get() == target);
    if (!hit) continue;
    detail::Complete(*c, complete);
    ++n;
  }
  if (!ticking_) std::erase_if(list_, [](const auto& c) { return !c->nested && !c->Live(); });
  return n;
}

void Tweens::KillAll() {
  // No completion fires. During a tick, the cores still to come return from Advance at once, and
  // Tick removes them at its end.
  for (auto& c : list_) c->killed = true;
  if (!ticking_) list_.clear();
}

// Needed beside the test in Advance, which returns for a paused tween before it looks at the
// target.
void Tweens::SweepExpired() {
  for (auto& c : list_)
    if (!c->nested && c->Live() && c->TargetGone()) c->killed = true;
  if (!ticking_) std::erase_if(list_, [](const auto& c) { return !c->nested && !c->Live(); });
}

size_t Tweens::Count() const {
  return static_cast<size_t>(
      std::count_if(list_.begin(), list_.end(), [](const auto& c) { return !c->nested && c->Live(); }));
}

double Tweens::NextDueIn(const std::function<bool(const Node&)>& hidden) const {
  double due = INFINITY;
  for (const auto& c : list_) {
    if (c->nested || !c->Live() || c->paused || c->complete) continue;
    if (!hidden || !MovesOnlyHidden(*c, hidden)) return 0;
    // Remaining delay plus remaining run: a tween of 1.0 with 0.2 of its delay left is due in 1.2,
    // and one that is 0.7 in is due in 0.3.
    due = std::min(due, c->delayLeft + c->FullDuration() - c->elapsed);
  }
  return std::max(0.0, due);
}


}  // namespace engine
