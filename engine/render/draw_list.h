#pragma once
// One frame's drawing as a list of operations (fills, copies, triangle fans), recorded first
// and sent to SDL afterwards, so a frame can be compared with the one before it. Operations
// both frames share, in the same order, put the same pixels outside what the others touch;
// the regions those others touch (where they were and where they are) are all that must be
// drawn again. A pulsing button or a ticking clock then costs its own few pixels, and a frame
// that changes nothing costs no drawing at all.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct DrawOp {
  enum class Kind : uint8_t { Fill, Copy, Geometry };
  Kind kind = Kind::Fill;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool hasSrc = false;
  SDL_Color color{};  // fills: the colour; copies: the tint and alpha
  SDL_Texture* texture = nullptr;
  uint64_t serial = 0;  // the picture's serial: equal addresses may be different pictures
  SDL_Rect src{};
  SDL_Rect dst{};   // geometry: the box the triangles lie in
  SDL_Rect clip{};  // what the operation may touch
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

class DrawList {
 public:
  // Regions past this many are drawn as the one box around them all.
  static constexpr size_t MAX_REGIONS = 8;
  // Two regions are drawn as one when the box around them wastes no more than this many pixels.
  static constexpr int MERGE_SLACK_PIXELS = 64 * 64;

  // Starts a frame on a screen of this size; the last frame's list is kept to compare.
  void Begin(const SDL_Rect& screen);
  void Fill(const SDL_Rect& dst, const SDL_Rect& clip, const SDL_Color& c);
  void Copy(SDL_Texture* texture, uint64_t serial, const SDL_Rect* src, const SDL_Rect& dst, const SDL_Rect& clip,
            const SDL_Color& tint, SDL_BlendMode blend, SDL_RendererFlip flip);
  void Geometry(SDL_Texture* texture, uint64_t serial, const std::vector<SDL_Vertex>& vertices, const SDL_Rect& box,
                const SDL_Rect& clip);

  // Works out what to draw: the whole screen when `everything`, else the regions where this
  // frame differs from the last (none when it does not).
  void FindDamage(bool everything);
  // The regions FindDamage chose, in screen pixels.
  const std::vector<SDL_Rect>& damage() const { return damage_; }
  // Clears each damaged region to `clear` and draws into it what touches it; returns the
  // operations sent to SDL.
  int Execute(SDL_Renderer* device, const SDL_Color& clear);
  // Forgets the last frame, so the next one is drawn whole.
  void Forget();

  size_t size() const { return ops_.size(); }

 private:
  bool Same(const DrawOp& a, const DrawOp& b) const;  // a from the last frame, b from this one
  SDL_Rect Area(const DrawOp& op) const;
  void Add(const SDL_Rect& r);
  void Merge();
  void Send(SDL_Renderer* device, const DrawOp& op);

  SDL_Rect screen_{};
  SDL_Rect lastScreen_{};
  std::vector<DrawOp> ops_, last_;
  std::vector<SDL_Vertex> vertices_, lastVertices_;
  std::vector<uint64_t> hashes_, lastHashes_;
  std::vector<SDL_Rect> damage_;
  bool haveLast_ = false;
};

}  // namespace engine
