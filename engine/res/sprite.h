#pragma once
// Pictures as the game sees them: a Texture names a PNG file and its pixel size; a Sprite is a
// named rectangle of a texture with an optional nine-slice border. Pixels are decoded by the
// renderer, which keeps its own handle in the texture's backend slot.
#include <memory>
#include <string>

namespace engine {

struct PixelRect {
  int x = 0;
  int y = 0;  // from the top of the picture
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

// Nine-slice insets in pixels of the source picture.
struct SpriteBorder {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

struct Texture {
  std::string file;  // full path of the PNG
  int width = 0;
  int height = 0;
  // Known from the file to have no transparent pixel (so it can hide what lies under it
  // before its pixels are read); false when unknown.
  bool opaque = false;
  // The renderer's decoded picture (or any cache it keeps); empty until it first draws it.
  std::shared_ptr<void> backend;
  // Bumped when the file's pixels change on disk (a re-downloaded picture), so caches rebuild.
  int version = 0;
};

struct Sprite {
  std::string name;  // the picture's name, or its name inside an atlas
  std::shared_ptr<Texture> texture;
  PixelRect rect;
  SpriteBorder border;

  float Width() const { return float(rect.w); }
  float Height() const { return float(rect.h); }
  bool HasBorder() const { return !border.IsZero(); }
};

using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
