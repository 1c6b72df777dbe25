/*
 * Plays keyframe clips on scene nodes. A clip is a set of curves, each naming a child path and a
 * property; Play resolves those paths once into bindings and registers the player with the scene's
 * Animations. Tick then advances the registered players, which sample the curves into the nodes
 * and report the end of a clip that does not loop. Players that have stopped leave the list after
 * the pass, and NextDueIn tells how long the scene can wait before a clip needs a frame.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace engine {

// ---- clips -------------------------------------------------------------------------------

Vec4 ClipCurve::Sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two checks above keep t strictly between the first and last key times, so hi and the key
  // before it both exist. With keys 0 at 0 s and 10 at 0.2 s, t = 0.05 gives f = 0.25 and a value
  // of 2.5.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; });
  auto lo = hi - 1;
  if (property == ClipProperty::Active) return lo->value;  // steps, no blend
  const float span = hi->time - lo->time;
  const float f = span > 0 ? (t - lo->time) / span : 1.f;
  const Vec4& a = lo->value;
  const Vec4& b = hi->value;
  return {Lerp(a.x, b.x, f), Lerp(a.y, b.y, f), Lerp(a.z, b.z, f), Lerp(a.w, b.w, f)};
}

namespace {

void AddCurve(AnimationClip& clip, std::string path, ClipProperty prop, std::vector<ClipKey> keys) {
  // Sampling searches by time, so the keys must be sorted. The stable sort keeps keys of equal
  // time in the order given, which lets two of them form a jump.
  std::stable_sort(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  clip.curves.push_back({std::move(path), prop, std::move(keys)});
}

std::vector<ClipKey> Keys(const std::vector<std::pair<float, Vec3>>& in) {
  std::vector<ClipKey> out;
  for (const auto& [t, v] : in) out.push_back({t, {v.x, v.y, v.z, 0}});
  return out;
}

}  // namespace

AnimationClip& AnimationClip::Position(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  AddCurve(*this, std::move(path), ClipProperty::LocalPosition, Keys(keys));
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  AddCurve(*this, std::move(path), ClipProperty::LocalScale, Keys(keys));
  return *this;
}

AnimationClip& AnimationClip::Colour(std::string path, std::vector<std::pair<float, Color>> keys) {
  std::vector<ClipKey> out;
  for (const auto& [t, c] : keys) out.push_back({t, {c.r, c.g, c.b, c.a}});
  AddCurve(*this, std::move(path), ClipProperty::Color, std::move(out));
  return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<std::pair<float, bool>> keys) {
  std::vector<ClipKey> out;
  for (const auto& [t, on] : keys) out.push_back({t, {on ? 1.f : 0.f, 0, 0, 0}});
  AddCurve(*this, std::move(path), ClipProperty::Active, std::move(out));
  return *this;
}

float AnimationClip::Length() const {
  // An explicit length wins; otherwise the latest key decides, so curves ending at 0.2 and 0.35
  // give 0.35.
  if (length > 0) return length;
  float end = 0;
  for (const auto& c : curves)
    if (!c.keys.empty()) end = std::max(end, c.keys.back().time);
  return end;
}

// ---- player ------------------------------------------------------------------------------------

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  for (auto& c : clips_)
    if (c->name == clip->name) {
      // Replaces the clip of that name in place. A player in the middle of the old one finishes
      // it, because current_ shares ownership.
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

void Animation::AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }

bool Animation::Play() {
  if (clips_.empty()) {
    Log::Warning("no clip to play on " + node().Path());
    return false;
  }
  return Play(clips_.front()->name);
}

bool Animation::Play(std::string_view name) {
  // Asking for the clip already playing does not restart it; Rewind does that. A ClampForever clip
  // past its end still counts as playing.
  if (playing_ && current_ && current_->name == name) return true;
  std::shared_ptr<const AnimationClip> clip;
  for (const auto& c : clips_)
    if (c->name == name) clip = c;
  // An unknown name leaves the current clip running.
  if (!clip) {
    Log::Warning("no clip \"" + std::string(name) + "\" on " + node().Path());
    return false;
  }
  current_ = std::move(clip);
  time_ = 0;
  playing_ = true;
  endDelivered_ = false;
  startFrame_ = scene().clock().frameCount();
  Bind();
  scene().animations().Track(this);
  return true;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && current_ && current_->name == name; }

void Animation::Rewind() {
  if (!playing_ || !current_) return;
  time_ = 0;
  endDelivered_ = false;
  Sample(0);
}

void Animation::Stop() { playing_ = false; }

void Animation::Bind() {
  bindings_.clear();
  for (const auto& curve : current_->curves) {
    Node* target = curve.path.empty() ? &node() : node().Find(curve.path);
    Binding b;
    if (target) {
      b.node = target;
      if (curve.property == ClipProperty::Color) b.graphic = target->GetComponent<Graphic>();
    } else {
      Log::Warning("clip \"" + current_->name + "\" names a missing child " + curve.path);
    }
    // Pushed even when the child is missing, because Sample pairs curves and bindings by index.
    bindings_.push_back(std::move(b));
  }
}

void Animation::Sample(float t) {
  const auto& curves = current_->curves;
  for (size_t i = 0; i < curves.size() && i < bindings_.size(); ++i) {
    // The node may have been destroyed since Bind; its curve is then skipped.
    Node* n = bindings_[i].node.Get();
    if (!n) continue;
    const Vec4 v = curves[i].Sample(t);
    switch (curves[i].property) {
      case ClipProperty::LocalPosition: n->SetLocalPosition({v.x, v.y, v.z}); break;
      case ClipProperty::LocalScale: n->SetLocalScale(Vec3{v.x, v.y, v.z}); break;
      case ClipProperty::Color:
        if (Graphic* g = bindings_[i].graphic.Get()) g->SetColor({v.x, v.y, v.z, v.w});
        break;
      case ClipProperty::Active: n->SetActive(v.x >= 0.5f); break;
    }
  }
}

void Animation::Advance(float dt, uint64_t frame) {
  // An inactive player keeps its time and carries on from there once it is active again.
  if (!playing_ || !current_ || !isActiveAndEnabled()) return;
  if (frame != startFrame_) time_ += dt;  // the frame Play was called in is time zero
  const float length = current_->Length();
  bool ended = false;
  float t = time_;
  switch (current_->wrap) {
    case WrapMode::Loop:
      t = length > 0 ? std::fmod(time_, length) : 0.f;
      break;
    case WrapMode::Once:
    case WrapMode::ClampForever:
      if (time_ >= length) {
        // Sampling at the exact length leaves the last keys in place even when a long frame
        // overshoots, such as 0.35 in a clip of 0.3.
        t = length;
        ended = true;
      }
      break;
  }
  auto keep = current_;  // a callback may replace the clip
  Sample(t);
  if (!ended || endDelivered_) return;
  // Both flags are settled before the callback, since it may call Play; setting them afterwards
  // would stop the new clip or swallow its end event.
  endDelivered_ = true;
  if (current_->wrap == WrapMode::Once) playing_ = false;
  if (!onEnd_) return;
  // Called through a copy, so the callback may replace onEnd_ while it runs.
  auto fn = onEnd_;
  Log::Guarded("a clip end event", [&] { fn(keep->name); });
}

// ---- runner --------------------------------------------------------------------------------------

void Animations::Track(Animation* animation) {
  // One entry per player; a second would advance it twice in a tick.
  if (animation->registered_) return;
  animation->registered_ = true;
  playing_.emplace_back(animation);
}

void Animations::Tick(float dt) {
  const uint64_t frame = scene_.clock().frameCount();
  const Scene::HiddenTest& hidden = scene_.hiddenTest();
  // Goes by index and reads the size afresh, since an append can move the vector's storage.
  for (size_t i = 0; i < playing_.size(); ++i) {  // an end event may start another clip
    Animation* a = playing_[i].Get();
    if (!a) continue;
    // A looping clip under a cover waits there: it has no end to keep.
    const bool looping = a->current_ && a->current_->wrap == WrapMode::Loop;
    if (looping && hidden && hidden(a->node())) continue;
    a->Advance(dt, frame);
  }
  std::erase_if(playing_, [](Weak<Animation>& w) {
    Animation* a = w.Get();
    if (a && a->playing_) return false;
    // Without this, Track would turn the player away the next time it plays.
    if (a) a->registered_ = false;
    return true;
  });
}

bool Animations::Due(const Animation* a) {
  // A clamped clip past its end only holds its last keys: no frame is due for it.
  const bool holding = a && a->endDelivered_ && a->current_ && a->current_->wrap == WrapMode::ClampForever;
  return a && a->playing_ && !holding && a->isActiveAndEnabled();
}

double Animations::NextDueIn(const std::function<bool(const Node&)>& hidden) const {
  double due = INFINITY;
  for (const Weak<Animation>& w : playing_) {
    const Animation* a = w.Get();
    if (!Due(a)) continue;
    // A visible clip needs the very next frame. A hidden one only needs a frame for its end event,
    // so one of length 0.3 at time 0.1 is due in 0.2, and a hidden loop adds nothing. With no clip
    // due the result is infinity.
    if (!hidden || !hidden(a->node())) return 0;
    if (a->current_->wrap != WrapMode::Loop) due = std::min(due, double(a->current_->Length() - a->time_));
  }
  return std::max(0.0, due);
}

}  // namespace engine
