#pragma once
// Pictures at the size they are drawn. Scaled, alpha-blended copies are about ten times slower
// than plain ones on the software renderer, so each picture (a sprite's rectangle, or a part of
// a texture loaded at run time) is scaled once to its on-screen pixel size, nine-sliced when
// asked, and kept as a texture until it has not been drawn for a while.
// The decoded pixels of a texture live in the texture's backend slot, shared by all its sprites.
// Pictures hidden for now (under a full-screen cover) can be decoded ahead on a worker thread,
// so the frame that first shows them does not stall on the file.
#include <cstdint>
#include <map>
#include <memory>
#include <compare>
#include <tuple>

#include "engine/render/sdl_ptr.h"
#include "engine/res/sprite.h"

namespace engine {

struct NineSlice {
  SpriteBorder source;  // in pixels of the picture
  SpriteBorder target;  // in pixels on screen
  bool fillCenter = true;
};

// A picture ready to copy; an opaque one can be copied without blending (much faster).
struct Picture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
  uint64_t serial = 0;  // new for every texture made, so a reused address is not the same picture
  explicit operator bool() const { return texture != nullptr; }
};

// The next picture serial (main thread).
uint64_t NewPictureSerial();

class PictureCache {
 public:
  // Frames a picture may go undrawn before its texture is dropped.
  static constexpr uint64_t STALE_AFTER_FRAMES = 300;

  explicit PictureCache(SDL_Renderer* device);
  ~PictureCache();  // waits for the decode in flight
  PictureCache(PictureCache&&) noexcept;
  PictureCache& operator=(PictureCache&&) noexcept;

  // The texture of `src` (pixels of `texture`, from its top) at exactly w x h pixels; null
  // when the picture cannot be read (logged once) or the size is empty.
  Picture Get(const TexturePtr& texture, const PixelRect& src, int w, int h, const NineSlice* slice = nullptr);

  // Textures are made with this device from now on (the old one's are dropped); pictures
  // decoded or being decoded ahead are kept. Null until there is one.
  void SetDevice(SDL_Renderer* device);

  // Marks the end of a drawn frame; drops textures not drawn lately.
  void EndFrame();
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  uint64_t builds() const { return builds_; }
  // Pictures decoded on the calling (main) thread, not ahead.
  uint64_t decodes() const { return decodes_; }

  // Decodes the texture's pixels on the worker unless they are decoded or queued already.
  void Prewarm(const TexturePtr& texture);
  // Decodes queued or in flight.
  size_t prewarming() const;

  // The texture's pixels, decoded on first use (ARGB, straight alpha); null when unreadable.
  // A decode queued ahead is taken (waited for when in flight, done here when not yet begun).
  SDL_Surface* Decoded(Texture& texture);
  // Scales src's rectangle into dst's rectangle with bilinear filtering, halving first when
  // shrinking by more than half so no source pixel is skipped.
  static void Stretch(SDL_Surface* src, SDL_Rect from, SDL_Surface* dst, SDL_Rect to);

 private:
  struct Key {
    const Texture* texture;
    int version;
    std::tuple<int, int, int, int> src;
    int w, h;
    std::tuple<int, int, int, int> sourceBorder, targetBorder;
    bool sliced, fillCenter;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    std::weak_ptr<Texture> texture;
    SdlTexturePtr picture;
    bool opaque = false;
    uint64_t serial = 0;
    uint64_t lastUsed = 0;
  };

  class Decoder;

  SurfacePtr Build(SDL_Surface* pixels, const PixelRect& src, int w, int h, const NineSlice* slice);

  SDL_Renderer* device_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
  uint64_t builds_ = 0;
  uint64_t decodes_ = 0;
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace engine
