#pragma once
// Clip animation: named clips of keyframed local position, local scale, colour (of the
// Graphic on the target) and activity, on the animated node or on child paths, played by
// an Animation component.
//
//   auto clip = std::make_shared<engine::AnimationClip>("AM_Card_Shake");
//   clip->Position("", {{0.f, {0, 0, 0}}, {0.05f, {8, 0, 0}}, {0.1f, {0, 0, 0}}});
//   auto* anim = node->AddComponent<engine::Animation>();
//   anim->AddClip(clip);
//   anim->SetEndCallback([](const std::string& name) { ... });
//   anim->Play("AM_Card_Shake");
//
// Values between keys are linear; activity switches at each key. Clips advance in the
// frame's step 6 while the component is active; the frame Play is called in samples
// time zero. A Once clip applies its last keys, stops and reports its end exactly once
// per play; a ClampForever clip holds its last keys, keeps playing and reports once;
// a Loop clip never ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {

class Graphic;
class Scene;

enum class ClipProperty { LocalPosition, LocalScale, Color, Active };
enum class WrapMode { Once, Loop, ClampForever };

struct ClipKey {
  float time = 0.f;
  Vec4 value;  // position/scale: x y z; colour: r g b a; activity: x >= 0.5
};

struct ClipCurve {
  std::string path;  // "" = the animated node itself, else a path below it
  ClipProperty property = ClipProperty::LocalPosition;
  std::vector<ClipKey> keys;  // sorted by time
  Vec4 Sample(float t) const;
};

struct AnimationClip {
  std::string name;
  WrapMode wrap = WrapMode::Once;
  float length = 0.f;  // 0: the time of the last key
  std::vector<ClipCurve> curves;

  AnimationClip() = default;
  explicit AnimationClip(std::string n, WrapMode w = WrapMode::Once) : name(std::move(n)), wrap(w) {}

  // builders (keys may come in any order; they are sorted)
  AnimationClip& Position(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& Scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& Colour(std::string path, std::vector<std::pair<float, Color>> keys);
  AnimationClip& Active(std::string path, std::vector<std::pair<float, bool>> keys);

  float Length() const;
};

class Animation : public Behaviour {
 public:
  // clips
  void AddClip(std::shared_ptr<const AnimationClip> clip);  // replaces one of the same name
  void AddClip(AnimationClip clip);

  // playback
  // Starts the clip from its beginning; if it is already playing it goes on. False (and a
  // warning) when there is no such clip.
  bool Play(std::string_view name);
  bool Play();  // the first clip added
  // Playing clip back to time zero, applied at once.
  void Rewind();
  // Stops where it is; no end event.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const;
  float time() const { return time_; }
  const AnimationClip* current() const { return current_.get(); }

  // Called with the clip's name when a play reaches the end.
  void SetEndCallback(std::function<void(const std::string&)> fn) { onEnd_ = std::move(fn); }

  // engine: frame step 6
  void Advance(float dt, uint64_t frame);

 private:
  struct Binding {
    Weak<Node> node;
    Weak<Graphic> graphic;
  };
  void Bind();
  void Sample(float t);

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::shared_ptr<const AnimationClip> current_;
  std::vector<Binding> bindings_;
  std::function<void(const std::string&)> onEnd_;
  float time_ = 0.f;
  uint64_t startFrame_ = 0;
  bool playing_ = false;
  bool endDelivered_ = false;
  bool registered_ = false;
  friend class Animations;
};

// The scene's clip runner (frame step 6).
class Animations {
 public:
  explicit Animations(Scene& scene) : scene_(scene) {}
  void Tick(float dt);
  void Track(Animation* animation);
  // Seconds until one needs a frame: 0 while one plays on a node that shows; else the end of
  // the first hidden one to end (+infinity: none, or all loop).
  double NextDueIn(const std::function<bool(const Node&)>& hidden) const;
  size_t Count() const { return playing_.size(); }

 private:
  static bool Due(const Animation* animation);

  Scene& scene_;
  std::vector<Weak<Animation>> playing_;
};

}  // namespace engine
