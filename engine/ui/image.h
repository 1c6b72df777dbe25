#pragma once
// Pictures on the canvas. An Image draws a sprite (or, without one, a solid rectangle of its
// colour) simple, nine-sliced or partly filled; a RawImage draws a part of a whole texture
// (pictures loaded at run time). The renderer reads these fields.
#include "engine/core/math.h"
#include "engine/res/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
  // Radial360 Bottom 0, Right 1, Top 2, Left 3.
  static constexpr int FILL_ORIGIN_START = 0;

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Type type() const { return type_; }
  void SetType(Type t);
  // Simple pictures keep their aspect inside the rectangle (centred) when set.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);
  // Sliced pictures may leave their centre out.
  bool fillCenter = true;

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  // Sizes the node to the sprite's pixel size.
  void SetNativeSize();
  // Where a simple picture is drawn inside a rectangle: all of it, or the centred part of the
  // picture's aspect when preserveAspect.
  Rect DrawRect(const Rect& inside) const;

 private:
  SpritePtr sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = FILL_ORIGIN_START;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.f;
};

class RawImage : public Graphic {
 public:
  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr texture);
  // The part of the texture shown, in 0..1 texture units from its lower-left corner.
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv);

 private:
  TexturePtr texture_;
  Rect uvRect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine
