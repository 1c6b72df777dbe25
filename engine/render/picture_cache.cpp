#include "engine/render/picture_cache.h"

#include <algorithm>
#include <string>

#include <SDL_image.h>

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr int SHRINK_STEP = 2;  // bilinear filtering reads 2 x 2 source pixels

// What the texture's backend slot holds.
struct DecodedPicture {
  SurfacePtr pixels;
  int version = 0;
};

bool HasClearPixel(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) == 0) return true;
  }
  return false;
}

// Fully clear pixels keep whatever colour the painter left (usually black); filtering mixes
// that colour into the picture's edges as a dark fringe. Giving them their visible
// neighbours' colour (alpha stays 0) removes it.
void BleedEdges(SDL_Surface* s) {
  constexpr int PASSES = 2;
  if (!HasClearPixel(s)) return;  // an opaque backdrop: two whole-picture passes for nothing
  const int w = s->w, h = s->h;
  for (int pass = 0; pass < PASSES; ++pass) {
    std::vector<Uint32> copy(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      std::copy(row, row + w, copy.begin() + long(y) * w);
    }
    // Alpha 0 with colour from a neighbour counts as "coloured" for the next pass.
    std::vector<char> coloured(copy.size());
    for (size_t i = 0; i < copy.size(); ++i) coloured[i] = (copy[i] >> 24) != 0 || (pass > 0 && (copy[i] & 0xFFFFFF));
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < w; ++x) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        if (coloured[i]) continue;
        Uint32 r = 0, g = 0, b = 0, n = 0;
        const int nx[4] = {x - 1, x + 1, x, x};
        const int ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
          if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
          const size_t j = size_t(ny[k]) * size_t(w) + size_t(nx[k]);
          if (!coloured[j]) continue;
          r += (copy[j] >> 16) & 0xFF, g += (copy[j] >> 8) & 0xFF, b += copy[j] & 0xFF, ++n;
        }
        if (n) row[x] = ((r / n) << 16) | ((g / n) << 8) | (b / n);
      }
    }
  }
}

SurfacePtr Blank(int w, int h) {
  SurfacePtr s = NewSurface(w, h);
  if (s) {
    SDL_FillRect(s.get(), nullptr, 0);
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
  }
  return s;
}

// Scales a nine-slice border down when the two sides do not fit the size.
void FitBorder(int& a, int& b, int size) {
  if (a + b <= size) return;
  a = int(float(a) * float(size) / float(a + b));
  b = size - a;
}

bool IsOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

SDL_Surface* PictureCache::Decoded(Texture& texture) {
  auto* held = static_cast<DecodedPicture*>(texture.backend.get());
  if (held && held->version == texture.version) return held->pixels.get();
  auto decoded = std::make_shared<DecodedPicture>();
  decoded->version = texture.version;
  SurfacePtr loaded(IMG_Load(texture.file.c_str()));
  if (loaded) decoded->pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (decoded->pixels) {
    SDL_SetSurfaceBlendMode(decoded->pixels.get(), SDL_BLENDMODE_NONE);
    BleedEdges(decoded->pixels.get());
  } else {
    Log::Warning("Renderer: cannot read picture " + texture.file + ": " + IMG_GetError());
  }
  texture.backend = decoded;  // a failure is kept too, so it is reported once per version
  return decoded->pixels.get();
}

void PictureCache::Stretch(SDL_Surface* src, SDL_Rect from, SDL_Surface* dst, SDL_Rect to) {
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
  if (from.w == to.w && from.h == to.h) {
    SDL_BlitSurface(src, &from, dst, &to);
    return;
  }
  SurfacePtr step;
  while (from.w > to.w * SHRINK_STEP || from.h > to.h * SHRINK_STEP) {
    const int w = std::max(to.w, (from.w + 1) / SHRINK_STEP);
    const int h = std::max(to.h, (from.h + 1) / SHRINK_STEP);
    SurfacePtr half = Blank(w, h);
    if (!half) return;
    SDL_Rect all{0, 0, w, h};
    SDL_SoftStretchLinear(src, &from, half.get(), &all);
    step = std::move(half);
    src = step.get();
    from = all;
  }
  SDL_SoftStretchLinear(src, &from, dst, &to);
}

SurfacePtr PictureCache::Build(SDL_Surface* pixels, const PixelRect& src, int w, int h, const NineSlice* slice) {
  SurfacePtr out = Blank(w, h);
  if (!out) return out;
  if (!slice) {
    Stretch(pixels, {src.x, src.y, src.w, src.h}, out.get(), {0, 0, w, h});
    return out;
  }
  // Corners keep their size, edges stretch along their length, the centre both ways.
  const SpriteBorder& sb = slice->source;
  SpriteBorder tb = slice->target;
  FitBorder(tb.left, tb.right, w);
  FitBorder(tb.top, tb.bottom, h);
  const int sx[4] = {src.x, src.x + sb.left, src.x + src.w - sb.right, src.x + src.w};
  const int sy[4] = {src.y, src.y + sb.top, src.y + src.h - sb.bottom, src.y + src.h};
  const int dx[4] = {0, tb.left, w - tb.right, w};
  const int dy[4] = {0, tb.top, h - tb.bottom, h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !slice->fillCenter) continue;
      Stretch(pixels, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}, out.get(),
              {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
    }
  }
  return out;
}

Picture PictureCache::Get(const TexturePtr& texture, const PixelRect& src, int w, int h,
                               const NineSlice* slice) {
  if (!texture || w <= 0 || h <= 0) return {};
  auto border = [](const SpriteBorder& b) { return std::make_tuple(b.left, b.top, b.right, b.bottom); };
  const Key key{texture.get(),
                texture->version,
                {src.x, src.y, src.w, src.h},
                w,
                h,
                slice ? border(slice->source) : std::tuple<int, int, int, int>{},
                slice ? border(slice->target) : std::tuple<int, int, int, int>{},
                slice != nullptr,
                slice ? slice->fillCenter : true};
  if (auto it = entries_.find(key); it != entries_.end()) {
    // The address may belong to a new texture once the old one is gone.
    if (it->second.texture.lock() == texture) {
      it->second.lastUsed = frame_;
      return {it->second.picture.get(), it->second.opaque};
    }
    entries_.erase(it);
  }
  SDL_Surface* pixels = Decoded(*texture);
  if (!pixels) return {};
  // Only the part inside the picture can be read.
  PixelRect part = src;
  part.x = std::clamp(part.x, 0, pixels->w);
  part.y = std::clamp(part.y, 0, pixels->h);
  part.w = std::clamp(part.w, 0, pixels->w - part.x);
  part.h = std::clamp(part.h, 0, pixels->h - part.y);
  if (part.w <= 0 || part.h <= 0) return {};
  SurfacePtr built = Build(pixels, part, w, h, slice);
  if (!built) return {};
  SdlTexturePtr picture(SDL_CreateTextureFromSurface(device_, built.get()));
  if (!picture) {
    Log::Warning(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  ++builds_;
  const Picture out{picture.get(), IsOpaque(built.get())};
  entries_[key] = Entry{texture, std::move(picture), out.opaque, frame_};
  return out;
}

void PictureCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [&](const auto& e) {
    return e.second.texture.expired() || frame_ - e.second.lastUsed > STALE_AFTER_FRAMES;
  });
}

}  // namespace engine
