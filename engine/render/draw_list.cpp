/*
 * Records one frame's drawing as a list of operations, works out which screen rectangles differ
 * from the frame before, and redraws only those. A frame runs in a fixed order: Begin turns the
 * current list into the last one, Fill, Copy and Geometry append operations, FindDamage compares
 * the two lists, and Execute replays the new list inside each damaged rectangle. Pixels outside
 * the damage are not touched, so the target must still hold the previous frame when Execute runs;
 * otherwise call Forget before FindDamage.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

uint64_t MixRect(uint64_t h, const SDL_Rect& r) {
  // The cast through uint32_t keeps a negative x out of the upper half: -1 becomes
  // 0x00000000FFFFFFFF, where plain sign extension would set all 64 bits and hide y.
  h = Mix(h, uint64_t(uint32_t(r.x)) | uint64_t(uint32_t(r.y)) << 32);
  return Mix(h, uint64_t(uint32_t(r.w)) | uint64_t(uint32_t(r.h)) << 32);
}

uint64_t Colour(const SDL_Color& c) { return uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Widened before multiplying, as 65536 by 65536 already overflows an int.
int64_t AreaOf(const SDL_Rect& r) { return int64_t(r.w) * int64_t(r.h); }

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
  return out;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// Equal hashes only suggest equal operations; Same settles it. firstVertex is left out because the
// same geometry may sit at another offset in each frame's vertex array.
uint64_t Hash(const DrawOp& op, const SDL_Vertex* vertices) {
  uint64_t h = 0xcbf29ce484222325ull;
  h = Mix(h, uint64_t(op.kind) | uint64_t(op.blend) << 8 | uint64_t(op.flip) << 16 | uint64_t(op.hasSrc) << 24 |
                 Colour(op.color) << 32);
  h = Mix(h, uint64_t(reinterpret_cast<uintptr_t>(op.texture)));
  h = Mix(h, op.serial);
  h = MixRect(MixRect(MixRect(h, op.src), op.dst), op.clip);
  for (uint32_t i = 0; i < op.vertexCount; ++i) {
    uint64_t v[3] = {};
    // The copy never reads past the vertex, and any bytes of v it does not fill stay zero, so they
    // cannot make equal vertices hash differently.
    std::memcpy(v, &vertices[op.firstVertex + i], std::min(sizeof v, sizeof(SDL_Vertex)));
    h = Mix(Mix(Mix(h, v[0]), v[1]), v[2]);
  }
  return h;
}

// The first index from `from` on with this hash, or -1.
int64_t NextWith(const std::unordered_map<uint64_t, std::vector<uint32_t>>& at, uint64_t hash, size_t from) {
  const auto it = at.find(hash);
  if (it == at.end()) return -1;
  // The binary search relies on the indices being in ascending order, which FindDamage ensures by
  // filling the maps front to back.
  const auto pos = std::lower_bound(it->second.begin(), it->second.end(), uint32_t(from));
  return pos == it->second.end() ? -1 : int64_t(*pos);
}

}  // namespace

void DrawList::Begin(const SDL_Rect& screen) {
  // Swapping keeps the vectors' storage for reuse. Hashes move along with their operations, so a
  // frame that was compared need not be hashed again as the last one.
  std::swap(ops_, last_);
  std::swap(vertices_, lastVertices_);
  std::swap(hashes_, lastHashes_);
  lastScreen_ = screen_;
  ops_.clear();
  vertices_.clear();
  hashes_.clear();
  damage_.clear();
  screen_ = screen;
}

void DrawList::Fill(const SDL_Rect& dst, const SDL_Rect& clip, const SDL_Color& c) {
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  // An opaque fill replaces what is below it, so blending is not needed.
  op.blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  op.color = c;
  op.dst = dst;
  op.clip = clip;
  ops_.push_back(op);
}

void DrawList::Copy(SDL_Texture* texture, uint64_t serial, const SDL_Rect* src, const SDL_Rect& dst,
                    const SDL_Rect& clip, const SDL_Color& tint, SDL_BlendMode blend, SDL_RendererFlip flip) {
  DrawOp op;
  op.kind = DrawOp::Kind::Copy;
  op.blend = blend;
  op.flip = flip;
  op.hasSrc = src != nullptr;
  op.color = tint;
  op.texture = texture;
  op.serial = serial;
  if (src) op.src = *src;
  op.dst = dst;
  op.clip = clip;
  ops_.push_back(op);
}

// The box stands in for the triangles when damage is computed and operations are culled, so it
// must cover all of them. Vertices are copied, and the operation keeps an index because the shared
// array may move as it grows.
void DrawList::Geometry(SDL_Texture* texture, uint64_t serial, const std::vector<SDL_Vertex>& vertices,
                        const SDL_Rect& box, const SDL_Rect& clip) {
  DrawOp op;
  op.kind = DrawOp::Kind::Geometry;
  op.blend = SDL_BLENDMODE_BLEND;
  op.color = {255, 255, 255, 255};
  op.texture = texture;
  op.serial = serial;
  op.dst = box;
  op.clip = clip;
  op.firstVertex = uint32_t(vertices_.size());
  op.vertexCount = uint32_t(vertices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  ops_.push_back(op);
}

void DrawList::Forget() { haveLast_ = false; }

// The argument order matters: a must come from the last frame and b from this one, since their
// vertices are looked up in different arrays.
bool DrawList::Same(const DrawOp& a, const DrawOp& b) const {
  if (a.kind != b.kind || a.blend != b.blend || a.flip != b.flip || a.hasSrc != b.hasSrc ||
      Colour(a.color) != Colour(b.color) || a.texture != b.texture || a.serial != b.serial ||
      !SameRect(a.src, b.src) || !SameRect(a.dst, b.dst) || !SameRect(a.clip, b.clip) ||
      a.vertexCount != b.vertexCount)
    return false;
  for (uint32_t i = 0; i < a.vertexCount; ++i) {
    const SDL_Vertex& x = lastVertices_[a.firstVertex + i];
    const SDL_Vertex& y = vertices_[b.firstVertex + i];
    if (x.position.x != y.position.x || x.position.y != y.position.y || x.tex_coord.x != y.tex_coord.x ||
        x.tex_coord.y != y.tex_coord.y || Colour(x.color) != Colour(y.color))
      return false;
  }
  return true;
}

SDL_Rect DrawList::Area(const DrawOp& op) const { return Intersection(Intersection(op.dst, op.clip), screen_); }

void DrawList::Add(const SDL_Rect& r) {
  if (r.w > 0 && r.h > 0) damage_.push_back(r);
}

void DrawList::FindDamage(bool everything) {
  damage_.clear();
  // Must be read before haveLast_ is set below, or the first frame would be compared with nothing
  // drawn.
  const bool compare = haveLast_ && SameRect(screen_, lastScreen_);
  haveLast_ = true;
  if (everything || !compare) {
    damage_.push_back(screen_);
    return;
  }
  // Hashed only to compare: a frame drawn whole needs none.
  auto hash = [](const std::vector<DrawOp>& ops, const std::vector<SDL_Vertex>& vertices, std::vector<uint64_t>& out) {
    // A frame drawn whole was never hashed, so its hashes are made here once it becomes the last
    // frame.
    if (out.size() == ops.size()) return;
    out.clear();
    for (const DrawOp& op : ops) out.push_back(Hash(op, vertices.data()));
  };
  hash(last_, lastVertices_, lastHashes_);
  hash(ops_, vertices_, hashes_);
  // The common start and end first: most frames change a few operations in the middle.
  size_t i0 = 0, j0 = 0, i1 = last_.size(), j1 = ops_.size();
  while (i0 < i1 && j0 < j1 && lastHashes_[i0] == hashes_[j0] && Same(last_[i0], ops_[j0])) ++i0, ++j0;
  while (i1 > i0 && j1 > j0 && lastHashes_[i1 - 1] == hashes_[j1 - 1] && Same(last_[i1 - 1], ops_[j1 - 1])) --i1, --j1;
  // Identical lists leave the damage empty, and Execute then draws nothing.
  if (i0 == i1 && j0 == j1) return;

  // In between, walk both lists keeping the operations they share in order; every other one
  // damages where it was (the last frame) or where it is (this one).
  std::unordered_map<uint64_t, std::vector<uint32_t>> inLast, inThis;
  for (size_t i = i0; i < i1; ++i) inLast[lastHashes_[i]].push_back(uint32_t(i));
  for (size_t j = j0; j < j1; ++j) inThis[hashes_[j]].push_back(uint32_t(j));
  size_t i = i0, j = j0;
  while (i < i1 && j < j1) {
    if (lastHashes_[i] == hashes_[j] && Same(last_[i], ops_[j])) {
      ++i, ++j;
      continue;
    }
    int64_t inOld = NextWith(inLast, hashes_[j], i + 1);
    while (inOld >= 0 && !Same(last_[size_t(inOld)], ops_[j])) inOld = NextWith(inLast, hashes_[j], size_t(inOld) + 1);
    int64_t inNew = NextWith(inThis, lastHashes_[i], j + 1);
    while (inNew >= 0 && !Same(last_[i], ops_[size_t(inNew)])) inNew = NextWith(inThis, lastHashes_[i], size_t(inNew) + 1);
    // Skips towards the nearer match, a tie going to the last frame's list. With B C before and C
    // B now, both matches are one step away: the old B is damaged and skipped, C pairs with C, and
    // the new B is damaged after the loop. The swap thus redraws B's area, which includes any
    // overlap with C.
    if (inOld >= 0 && (inNew < 0 || size_t(inOld) - i <= size_t(inNew) - j)) {
      for (; i < size_t(inOld); ++i) Add(Area(last_[i]));
    } else if (inNew >= 0) {
      for (; j < size_t(inNew); ++j) Add(Area(ops_[j]));
    } else {
      // Neither operation turns up later in the other list, so one replaced the other: both the
      // old and the new place need redrawing.
      Add(Area(last_[i++]));
      Add(Area(ops_[j++]));
    }
  }
  for (; i < i1; ++i) Add(Area(last_[i]));
  for (; j < j1; ++j) Add(Area(ops_[j]));
  Merge();
}

void DrawList::Merge() {
  // Many small changes at once (a new screen, a relayout) make one box, without comparing them all.
  bool merged = damage_.size() <= MAX_REGIONS * MAX_REGIONS;
  while (merged) {
    merged = false;
    for (size_t a = 0; a < damage_.size() && !merged; ++a) {
      for (size_t b = a + 1; b < damage_.size(); ++b) {
        const SDL_Rect u = Union(damage_[a], damage_[b]);
        // Pixels the two cover together, the overlap counted once. Two 10x10 boxes at x 0 and x 20
        // cover 200, while their union is 30x10, or 300: merging would redraw 100 extra pixels,
        // which is what the slack is held against.
        const int64_t both = AreaOf(damage_[a]) + AreaOf(damage_[b]) - AreaOf(Intersection(damage_[a], damage_[b]));
        if (AreaOf(u) - both > MERGE_SLACK_PIXELS) continue;
        damage_[a] = u;
        damage_.erase(damage_.begin() + std::ptrdiff_t(b));
        // The search starts over because the grown box may now be worth joining with one already
        // passed. Each merge removes a rectangle, so the loop ends.
        merged = true;
        break;
      }
    }
  }
  if (damage_.size() > MAX_REGIONS) {
    SDL_Rect all = damage_.front();
    for (const SDL_Rect& r : damage_) all = Union(all, r);
    damage_.assign(1, all);
  }
}

// Returns the number of operations sent, counting one again for each region it touches. Regions
// may overlap: each is cleared and replayed from the start, so blended operations do not build up
// twice.
int DrawList::Execute(SDL_Renderer* device, const SDL_Color& clear) {
  int sent = 0;
  for (const SDL_Rect& region : damage_) {
    const bool whole = SameRect(region, screen_);
    SDL_RenderSetClipRect(device, whole ? nullptr : &region);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device, clear.r, clear.g, clear.b, clear.a);
    if (whole) {
      SDL_RenderClear(device);
    } else {
      // SDL_RenderClear ignores the clip rectangle and would wipe the whole target, so a partial
      // region is cleared with a fill.
      SDL_RenderFillRect(device, &region);
    }
    // Tracks the clip already set on the device, so runs of operations with the same clip do not
    // set it again.
    SDL_Rect current = region;
    for (const DrawOp& op : ops_) {
      const SDL_Rect clip = Intersection(op.clip, region);
      if (clip.w <= 0 || clip.h <= 0 || !SDL_HasIntersection(&op.dst, &clip)) continue;
      if (!SameRect(clip, current)) {
        current = clip;
        SDL_RenderSetClipRect(device, SameRect(clip, screen_) ? nullptr : &clip);
      }
      Send(device, op);
      ++sent;
    }
  }
  // Lifts the clip so that later drawing on this device is not confined to the last region.
  SDL_RenderSetClipRect(device, nullptr);
  return sent;
}

void DrawList::Send(SDL_Renderer* device, const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Fill:
      SDL_SetRenderDrawBlendMode(device, op.blend);
      SDL_SetRenderDrawColor(device, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderFillRect(device, &op.dst);
      return;
    case DrawOp::Kind::Copy:
      SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.texture, op.color.a);
      SDL_SetTextureBlendMode(op.texture, op.blend);
      if (op.flip != SDL_FLIP_NONE) {
        SDL_RenderCopyEx(device, op.texture, op.hasSrc ? &op.src : nullptr, &op.dst, 0.0, nullptr, op.flip);
      } else {
        SDL_RenderCopy(device, op.texture, op.hasSrc ? &op.src : nullptr, &op.dst);
      }
      return;
    case DrawOp::Kind::Geometry:
      // Tint, alpha and blend mode belong to the texture and outlast a draw, so whatever an
      // earlier Copy left there is reset.
      SDL_SetTextureColorMod(op.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(op.texture, 255);
      SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
      // Without an index array, each three vertices in a row form a triangle.
      SDL_RenderGeometry(device, op.texture, vertices_.data() + op.firstVertex, int(op.vertexCount), nullptr, 0);
      return;
  }
}

}  // namespace engine
