/*
 * Builds tweens and sequences and implements the handles that control them. Each factory creates a
 * shared core, registers it with the scene's runner and sets its target and end value; the runner
 * moves it later and reads the start value at the first step. Settings change fields of that core,
 * which copies of the handle share. Insert puts a tween under a sequence, which from then on
 * drives it in place of the runner.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_core.h"
#include "engine/ui/graphic.h"

namespace engine {

using detail::TweenCore;
using detail::TweenProp;

// ---- factories ------------------------------------------------------------------------------------

namespace {

std::shared_ptr<TweenCore> Make(Scene& scene, TweenProp prop, double duration) {
  auto c = std::make_shared<TweenCore>();
  c->prop = prop;
  // A negative duration becomes 0, and such a tween reaches its end on its first step.
  c->duration = std::max(0.0, duration);
  scene.tweens().Add(c);
  return c;
}

std::shared_ptr<TweenCore> OnNode(Node* node, TweenProp prop, Vec4 to, double duration, const char* what) {
  if (!node) {
    Log::Warning(std::string("tween without a target: ") + what);
    return nullptr;
  }
  auto c = Make(node->scene(), prop, duration);
  c->node = node;
  c->to = to;
  return c;
}

}  // namespace

Tween Tween::LocalMove(Node* node, const Vec3& to, double duration) {
  return Tween(OnNode(node, TweenProp::LocalPosition, {to.x, to.y, to.z, 0}, duration, "local move"));
}

Tween Tween::LocalMoveX(Node* node, float x, double duration) {
  // Only x is known here; Capture fills in y and z from the node when the tween starts.
  return Tween(OnNode(node, TweenProp::LocalX, {x, 0, 0, 0}, duration, "local move x"));
}

Tween Tween::AnchorPos(Node* node, Vec2 to, double duration) {
  return Tween(OnNode(node, TweenProp::Anchored, {to.x, to.y, 0, 0}, duration, "anchored position"));
}

Tween Tween::Scale(Node* node, const Vec3& to, double duration) {
  return Tween(OnNode(node, TweenProp::Scale, {to.x, to.y, to.z, 0}, duration, "scale"));
}

Tween Tween::Scale(Node* node, float to, double duration) {
  // The 1 is a placeholder: Capture replaces it with the node's own z scale.
  return Tween(OnNode(node, TweenProp::ScaleXY, {to, to, 1, 0}, duration, "scale"));
}

Tween Tween::Size(Node* node, Vec2 to, double duration) {
  return Tween(OnNode(node, TweenProp::Size, {to.x, to.y, 0, 0}, duration, "size"));
}

Tween Tween::ColorTo(Graphic* graphic, const Color& to, double duration) {
  if (!graphic) {
    Log::Warning("tween without a target: colour");
    return {};
  }
  auto c = Make(graphic->scene(), TweenProp::Colour, duration);
  c->graphic = graphic;
  // Lets a kill by node find this tween, since KillTarget compares nodes and not graphics.
  c->node = &graphic->node();
  c->to = {to.r, to.g, to.b, to.a};
  return Tween(c);
}

Tween Tween::ColorTo(Node* node, const Color& to, double duration) {
  Graphic* g = node ? node->GetComponent<Graphic>() : nullptr;
  if (node && !g) Log::Warning("colour tween on " + node->Path() + ", which draws nothing");
  return ColorTo(g, to, duration);
}

Tween Tween::Fade(Graphic* graphic, float alpha, double duration) {
  if (!graphic) {
    Log::Warning("tween without a target: fade");
    return {};
  }
  auto c = Make(graphic->scene(), TweenProp::Alpha, duration);
  c->graphic = graphic;
  c->node = &graphic->node();
  // Capture replaces the zeros with the graphic's red, green and blue at the start. Each step then
  // writes the whole colour, so one set elsewhere during the fade is overwritten.
  c->to = {0, 0, 0, alpha};
  return Tween(c);
}

Tween Tween::Value(Scene& scene, float from, float to, double duration, std::function<void(float)> set,
                   const Object* owner) {
  auto c = Make(scene, TweenProp::Value, duration);
  c->from = {from, 0, 0, 0};
  c->to = {to, 0, 0, 0};
  c->setter = std::move(set);
  if (owner) {
    c->link = owner;
    c->linked = true;
  }
  return Tween(c);
}

int Tween::Kill(const Node* target, bool complete) {
  if (!target) return 0;
  return target->scene().tweens().KillTarget(target, complete);
}

// ---- settings and control ------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  // delayLeft counts down while delay keeps the full value for Rewind to restore. Once the tween
  // has started, a new delay is ignored.
  if (core_ && !core_->started) core_->delay = core_->delayLeft = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_) {
    // A count of 0 becomes one run, and a count of -5 becomes -1, endless.
    core_->loops = count < 0 ? -1 : std::max(1, count);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::SetLink(const Node* node) {
  if (core_ && node) {
    core_->link = node;
    core_->linked = true;
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

void Tween::Kill(bool complete) {
  if (core_) detail::Complete(*core_, complete);
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  // Only lifts the pause. A completed tween stays still, because Advance also returns on complete;
  // Restart clears both.
  if (core_) core_->paused = false;
}

void Tween::Rewind() {
  // A tween that is gone (killed, or completed and removed) has nothing to rewind: putting
  // its target back would leave it there, with nothing running to move it again.
  if (!core_ || !core_->Live()) return;
  // The captured start value is kept, so a replay begins where the first run began, even if the
  // target was moved in between.
  detail::RewindValues(*core_);
  core_->elapsed = 0;
  core_->delayLeft = core_->delay;
  core_->lastLoop = 0;
  core_->complete = false;
  core_->paused = true;
}

void Tween::Restart() {
  Rewind();
  Play();
}

bool Tween::IsActive() const { return core_ && core_->Live(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused && !core_->complete; }
double Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  return includeLoops ? core_->FullDuration() : core_->duration;
}

// ---- sequences ---------------------------------------------------------------------------------------

Sequence Sequence::New(Scene& scene) {
  auto c = Make(scene, TweenProp::Sequence, 0);
  return Sequence(c);
}

Sequence& Sequence::Insert(double at, Tween tween) {
  // A sequence inside itself would make ApplySequence recurse without end.
  if (!core_ || !tween.core_ || tween.core_ == core_) return *this;
  TweenCore& child = *tween.core_;
  if (child.nested || child.started) {
    Log::Warning("a tween can join one sequence, before it starts");
    return *this;
  }
  if (child.loops < 0) {
    Log::Warning("an endless tween cannot be part of a sequence; it runs once");
    child.loops = 1;
  }
  // Tick skips nested tweens and drops them from the runner's list; the entry in items keeps the
  // core alive after that.
  child.nested = true;
  at = std::max(0.0, at);
  core_->items.push_back({at, tween.core_, nullptr, false});
  core_->lastAt = at;
  // The span is read now, so a child's delay, loops and own items must be set before it joins. A
  // child with delay 0.1 and duration 0.4 inserted at 0.6 ends at 1.1 and stretches a timeline of
  // 0.9 to that.
  core_->duration = std::max(core_->duration, at + detail::ChildSpan(child));
  return *this;
}

Sequence& Sequence::Append(Tween tween) { return Insert(core_ ? core_->duration : 0, std::move(tween)); }

Sequence& Sequence::Join(Tween tween) {
  if (!core_) return *this;
  const double at = core_->lastAt;
  Insert(at, std::move(tween));
  core_->lastAt = at;
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  // lastAt stays as it is, so a Join after an interval still starts with the item before the gap,
  // while Append starts after it.
  if (core_) core_->duration += std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (core_) {
    core_->items.push_back({core_->duration, nullptr, std::move(fn), false});
    // A callback counts as the last item, so a following Join starts at the callback's time.
    core_->lastAt = core_->duration;
  }
  return *this;
}

// ---- tween animation component ----------------------------------------------------------------------

void TweenAnimation::Awake() {
  // Without a maker tween_ stays an empty handle, and the controls below do nothing.
  if (!make_) return;
  tween_ = make_(node());
  tween_.SetAutoKill(false).SetLink(&node());
  // The factories only register a tween, so pausing it here comes before its first step and before
  // its start value is read.
  if (!autoPlay_) tween_.Pause();
}

void TweenAnimation::Play() { tween_.Play(); }
void TweenAnimation::Pause() { tween_.Pause(); }
void TweenAnimation::Rewind() { tween_.Rewind(); }
void TweenAnimation::Restart() { tween_.Restart(); }
void TweenAnimation::OnDestroy() { tween_.Kill(); }

}  // namespace engine
