#pragma once
// Base of every drawn component (images, raw images, texts). The renderer draws the
// graphics of active nodes in sibling order; the input system hit-tests raycast targets.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  // Tint (multiplied into the picture or text colour). Assign directly or use SetColor;
  // tweens and clips go through SetColor.
  Color color = Color::White();
  // Whether a pointer hit on this graphic counts.
  bool raycastTarget = true;
  // State tint of a control (disabled or pressed look), kept apart from `color` so that
  // tweens and the game's own colour changes are not lost when a control changes state.
  Color tint = Color::White();

  virtual void SetColor(const Color& c);
  const Color& GetColor() const { return color; }
  void SetTint(const Color& c);
  // What is drawn: color times tint, channel by channel.
  Color EffectiveColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

  // Hit test in world space; the default is the node's world rectangle.
  virtual bool Raycast(Vec2 worldPoint) const;

  // Content changed (picture, text, size): bumps the version the renderer caches by.
  void SetDirty();
  uint64_t version() const { return version_; }

 protected:
  // Called after the colour changed.
  virtual void OnColorChanged() {}

 private:
  uint64_t version_ = 1;
};

}  // namespace engine
