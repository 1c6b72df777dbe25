#include "engine/render/picture_cache.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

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

// Reads a picture file ready for scaling. Needs no renderer, so the worker may call it too.
SurfacePtr DecodeFile(const std::string& file, std::string& error) {
  SurfacePtr loaded(IMG_Load(file.c_str()));
  SurfacePtr pixels;
  if (loaded) pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels) {
    error = IMG_GetError();  // SDL keeps its error per thread
    return pixels;
  }
  SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
  BleedEdges(pixels.get());
  return pixels;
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

// One worker decoding queued pictures in turn. It touches no Texture: a job carries a copy of
// the file name, and its result waits here until the main thread takes it.
class PictureCache::Decoder {
 public:
  struct Job {
    std::weak_ptr<Texture> texture;
    const Texture* key = nullptr;
    int version = 0;
    std::string file;
    bool started = false, done = false;
    SurfacePtr pixels;
    std::string error;
  };

  ~Decoder() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  void Request(const TexturePtr& texture) {
    std::lock_guard lock(mutex_);
    if (Find(*texture) != jobs_.end()) return;
    Job& job = jobs_.emplace_back();
    job.texture = texture;
    job.key = texture.get();
    job.version = texture->version;
    job.file = texture->file;
    if (!worker_.joinable()) {
      IMG_Init(IMG_INIT_PNG);  // loads the decoder here rather than lazily on two threads at once
      worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
  }

  // The texture's decoded job, waited for while in flight. A job not yet begun is dropped, so
  // the caller decodes it itself rather than wait behind others.
  std::optional<Job> Take(const Texture& texture) {
    std::unique_lock lock(mutex_);
    const auto it = Find(texture);
    if (it == jobs_.end()) return std::nullopt;
    if (it->started) finished_.wait(lock, [&] { return it->done; });
    std::optional<Job> job;
    if (it->done && it->version == texture.version) job = std::move(*it);
    jobs_.erase(it);
    return job;
  }

  std::list<Job> TakeFinished() {
    std::lock_guard lock(mutex_);
    std::list<Job> out;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      const auto next = std::next(it);
      if (it->done) out.splice(out.end(), jobs_, it);
      it = next;
    }
    return out;
  }

  size_t pending() const {
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return !j.done; }));
  }

 private:
  // The address may belong to a new texture once the old one is gone.
  std::list<Job>::iterator Find(const Texture& texture) {
    return std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) {
      return j.key == &texture && j.texture.lock().get() == &texture;
    });
  }

  void Run() {
    // What SDL keeps for this thread (its error text after a failed decode) goes with it.
    struct ThreadCleanup {
      ~ThreadCleanup() { SDL_TLSCleanup(); }
    } cleanup;
    std::unique_lock lock(mutex_);
    for (;;) {
      auto next = jobs_.end();
      wake_.wait(lock, [&] {
        next = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return !j.started; });
        return stop_ || next != jobs_.end();
      });
      if (stop_) return;
      // A begun job stays in the list until it is done, so `next` stays valid unlocked.
      next->started = true;
      const std::string file = next->file;
      lock.unlock();
      std::string error;
      SurfacePtr pixels = DecodeFile(file, error);
      lock.lock();
      next->pixels = std::move(pixels);
      next->error = std::move(error);
      next->done = true;
      finished_.notify_all();
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::list<Job> jobs_;
  bool stop_ = false;
  std::thread worker_;  // started with the first job
};

namespace {

bool IsCurrent(const Texture& texture) {
  const auto* held = static_cast<DecodedPicture*>(texture.backend.get());
  return held && held->version == texture.version;
}

void Keep(Texture& texture, SurfacePtr pixels, const std::string& error) {
  auto decoded = std::make_shared<DecodedPicture>();
  decoded->version = texture.version;
  decoded->pixels = std::move(pixels);
  if (!decoded->pixels) Log::Warning("Renderer: cannot read picture " + texture.file + ": " + error);
  texture.backend = decoded;  // a failure is kept too, so it is reported once per version
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* device) : device_(device), decoder_(std::make_unique<Decoder>()) {}
PictureCache::~PictureCache() = default;
PictureCache::PictureCache(PictureCache&&) noexcept = default;
PictureCache& PictureCache::operator=(PictureCache&&) noexcept = default;

void PictureCache::SetDevice(SDL_Renderer* device) {
  entries_.clear();
  device_ = device;
}

void PictureCache::Prewarm(const TexturePtr& texture) {
  if (texture && !IsCurrent(*texture)) decoder_->Request(texture);
}

size_t PictureCache::prewarming() const { return decoder_->pending(); }

SDL_Surface* PictureCache::Decoded(Texture& texture) {
  if (!IsCurrent(texture)) {
    if (std::optional<Decoder::Job> ahead = decoder_->Take(texture)) {
      Keep(texture, std::move(ahead->pixels), ahead->error);
    } else {
      std::string error;
      SurfacePtr pixels = DecodeFile(texture.file, error);
      ++decodes_;
      Keep(texture, std::move(pixels), error);
    }
  }
  return static_cast<DecodedPicture*>(texture.backend.get())->pixels.get();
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

uint64_t NewPictureSerial() {
  static uint64_t last = 0;
  return ++last;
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
      return {it->second.picture.get(), it->second.opaque, it->second.serial};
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
  const bool known = texture->opaque && (!slice || slice->fillCenter);
  const Picture out{picture.get(), known || IsOpaque(built.get()), NewPictureSerial()};
  entries_[key] = Entry{texture, std::move(picture), out.opaque, out.serial, frame_};
  return out;
}

void PictureCache::EndFrame() {
  ++frame_;
  for (Decoder::Job& job : decoder_->TakeFinished()) {
    if (const TexturePtr texture = job.texture.lock(); texture && texture->version == job.version && !IsCurrent(*texture))
      Keep(*texture, std::move(job.pixels), job.error);
  }
  std::erase_if(entries_, [&](const auto& e) {
    return e.second.texture.expired() || frame_ - e.second.lastUsed > STALE_AFTER_FRAMES;
  });
}

}  // namespace engine
