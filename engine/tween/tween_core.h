#pragma once
// Inside the tween runner: the state one tween or sequence carries, shared by the runner
// (tween_core.cpp) and the handles and factories (tween.cpp). Not for use outside engine/tween.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/weak.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace engine::detail {

enum class TweenProp { LocalPosition, LocalX, Anchored, Scale, ScaleXY, Size, Colour, Alpha, Value, Sequence };

struct SeqItem {
  double at = 0;
  std::shared_ptr<TweenCore> tween;
  std::function<void()> callback;
  bool done = false;  // callback fired / child completed, this loop
};

struct TweenCore {
  TweenProp prop = TweenProp::Value;
  Weak<Node> node;        // the node driven (or carrying the graphic)
  Weak<Graphic> graphic;  // colour tweens
  Weak<const Object> link;
  bool linked = false;
  std::function<void(float)> setter;

  Vec4 from, to;
  bool captured = false;

  double duration = 0;
  double delay = 0;
  double delayLeft = 0;
  double elapsed = 0;
  Ease ease = DEFAULT_EASE;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int lastLoop = 0;

  bool started = false;
  bool complete = false;
  bool killed = false;
  bool paused = false;
  bool autoKill = true;
  bool nested = false;  // driven by a sequence
  uint64_t createdFrame = 0;
  std::function<void()> onComplete;

  std::vector<SeqItem> items;
  double lastAt = 0;  // start of the last appended item (for Join)

  bool TargetGone() const {
    if (linked && link.Expired()) return true;
    switch (prop) {
      case TweenProp::Value:
      case TweenProp::Sequence: return false;
      case TweenProp::Colour:
      case TweenProp::Alpha: return graphic.Expired();
      default: return node.Expired();
    }
  }
  double FullDuration() const { return loops < 0 ? INFINITY : duration * std::max(1, loops); }
  bool Live() const { return !killed && !(complete && autoKill); }
};

// Back to the start values, firing nothing.
void RewindValues(TweenCore& c);
// Ends the tween; with fire it first jumps to the end and reports its completion.
void Complete(TweenCore& c, bool fire);
// One frame for a top-level tween or sequence.
void Advance(TweenCore& c, double dt);
// Time a sequence child takes: its delay and all its loops.
double ChildSpan(const TweenCore& c);

}  // namespace engine::detail
