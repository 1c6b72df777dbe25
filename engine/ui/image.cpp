/*
 * Holds the picture settings and works out where an aspect-preserving picture sits. The property
 * setters return early on an equal value, so SetDirty runs only for a real change. DrawRect
 * changes nothing and computes its result from the sprite and the rectangle passed in.
 */
#include "engine/ui/image.h"

#include "engine/scene/node.h"

namespace engine {

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetDirty();
}

void Image::SetType(Type t) {
  if (t == type_) return;
  type_ = t;
  SetDirty();
}

void Image::SetPreserveAspect(bool on) {
  if (on == preserveAspect_) return;
  preserveAspect_ = on;
  SetDirty();
}

void Image::SetFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  SetDirty();
}

void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  SetDirty();
}

void Image::SetFillClockwise(bool on) {
  if (on == fillClockwise_) return;
  fillClockwise_ = on;
  SetDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so asking for 1.5 on an already full image counts as no change.
  amount = Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  node().SetSizeWithCurrentAnchors(0, sprite_->Width());
  node().SetSizeWithCurrentAnchors(1, sprite_->Height());
  SetDirty();
}

Rect Image::DrawRect(const Rect& inside) const {
  if (!preserveAspect_ || !sprite_ || sprite_->rect.w <= 0 || sprite_->rect.h <= 0 || inside.w <= 0 ||
      inside.h <= 0) {
    return inside;
  }
  const float aspect = sprite_->Width() / sprite_->Height();
  // The rectangle is wider than the picture, so height decides: aspect 2 in 300x100 gives a width
  // of 200, moved in by 50.
  if (inside.w / inside.h > aspect) {
    const float w = inside.h * aspect;
    return {inside.x + (inside.w - w) * 0.5f, inside.y, w, inside.h};
  }
  const float h = inside.w / aspect;
  return {inside.x, inside.y + (inside.h - h) * 0.5f, inside.w, h};
}

void RawImage::SetTexture(TexturePtr texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
  if (uv == uvRect_) return;
  uvRect_ = uv;
  SetDirty();
}

}  // namespace engine
