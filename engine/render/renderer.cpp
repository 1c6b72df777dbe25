/*
 * Turns a scene into SDL drawing in stages. Walk flattens the node tree into items_ in paint
 * order, each with its frame and clip; FirstUncovered finds the topmost item that hides all before
 * it; the items from there on are recorded in list_, which works out the regions to redraw and
 * sends them to the device. Pictures come from pictures_ and rendered texts from texts_, and both
 * caches are trimmed only after the frame has been sent. World y runs upward and pixel y downward;
 * ToPixels turns one into the other.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/res/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Below this the copy would not change a pixel.
constexpr float INVISIBLE_ALPHA = 0.5f / 255.f;

// Clamped first, so a colour outside 0..1 cannot wrap round in the byte; 0.5 gives 127.5, rounded
// to 128.
Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.f)); }
// Halves go up on both sides of zero (-0.5 gives 0, 0.5 gives 1), so moving a rectangle by whole
// pixels moves its edges equally. Rounding away from zero would put those two edges 2 pixels
// apart.
int Round(float v) { return int(std::floor(v + 0.5f)); }

// Alpha is left out, so a fade does not change a text's cache key.
uint32_t Rgb(const Color& c) { return (uint32_t(Channel(c.r)) << 16) | (uint32_t(Channel(c.g)) << 8) | Channel(c.b); }

}  // namespace

Renderer::Renderer(SDL_Renderer* device) : Renderer(device, std::make_unique<TextEngine>()) {}

Renderer::Renderer(SDL_Renderer* device, std::unique_ptr<TextEngine> text)
    : device_(device), text_(std::move(text)), pictures_(device) {}

Renderer::~Renderer() = default;

void Renderer::SetDevice(SDL_Renderer* device) {
  // Textures belong to the device that made them, so the cached ones go before the new device is
  // taken.
  ClearCaches();
  device_ = device;
  pictures_.SetDevice(device);
}

void Renderer::TakePrewarms() {
  for (const TexturePtr& texture : Resources::Instance().TakePrewarms()) pictures_.Prewarm(texture);
}

void Renderer::ClearCaches() {
  // The last frame's operations name textures that are dropped just below, so that list must not
  // be compared with the next one.
  list_.Forget();
  pictures_.Clear();
  texts_.clear();
}

// ---- placement ------------------------------------------------------------------------------

Renderer::Frame Renderer::Place(const Node& n, const Frame* parent) {
  // The same sums as the node's own transform, but from the parent's already known frame
  // instead of walking up the tree for every node.
  const Vec2 psize = parent ? parent->rect.size() : Vec2{};
  const Vec2 pmin = parent ? parent->rect.min() : Vec2{};
  // Where the anchors coincide the span is 0 and the size is sizeDelta alone. Stretched over a 200
  // x 100 parent with a sizeDelta of (-20, -20), the node is 180 x 80. A root has no parent size,
  // so its size is its sizeDelta too.
  const Vec2 span = n.anchorMax() - n.anchorMin();
  const Vec2 size = psize.Scaled(span) + n.sizeDelta();
  const Vec2 pivot = n.pivot();
  Frame f;
  // The rectangle is measured from the pivot, which is the frame's origin: 100 x 40 with a centred
  // pivot gives (-50, -20, 100, 40).
  f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // The pivot's place in the parent's own units, before the parent's scale. The pivot picks a
  // point between the anchors, and pmin shifts it because the parent's rectangle is also measured
  // from its pivot.
  const Vec2 local = pmin + (n.anchorMin() + span.Scaled(pivot)).Scaled(psize) + n.anchoredPosition();
  const Vec3 ls = n.localScale();
  f.origin = parent ? parent->origin + parent->scale.Scaled(local) : local;
  f.scale = parent ? parent->scale.Scaled({ls.x, ls.y}) : Vec2{ls.x, ls.y};
  return f;
}

Rect Renderer::WorldRect(const Frame& f) const {
  // A negative scale swaps the corners, so they are sorted again below; a mirrored node still gets
  // a positive size, and DrawImage reads the flip from the scale's sign.
  const Vec2 a = f.origin + f.scale.Scaled(f.rect.min());
  const Vec2 b = f.origin + f.scale.Scaled(f.rect.max());
  return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

SDL_Rect Renderer::ToPixels(const Rect& r) const {
  // Edges are rounded, not sizes, so neighbouring pictures meet without gaps.
  const int x0 = Round(r.xMin()), x1 = Round(r.xMax());
  // The top edge comes from yMax: on a screen 600 high, world y 100 to 150 becomes rows 450 to
  // 500.
  const int y0 = Round(float(screen_.h) - r.yMax()), y1 = Round(float(screen_.h) - r.yMin());
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Renderer::Visible(const SDL_Rect& r) const {
  if (r.w <= 0 || r.h <= 0) return false;
  return SDL_HasIntersection(&r, &clip_) == SDL_TRUE;
}

// ---- frame ----------------------------------------------------------------------------------

void Renderer::Render(const Scene& scene) {
  // These counters only grow, so the frame's own share is the difference taken after drawing.
  const uint64_t textBefore = text_->renderCount();
  const uint64_t buildsBefore = pictures_.builds();
  const uint64_t decodesBefore = pictures_.decodes();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(device_, &w, &h);
  screen_ = {0, 0, w, h};
  clip_ = screen_;
  list_.Begin(screen_);
  items_.clear();
  clips_.clear();
  roots_.clear();
  for (const Node* root : RootsInDrawOrder(scene)) {
    // Kept after the frame, so Hidden can tell which of two roots was drawn first.
    roots_.emplace_back(root);
    Walk(*root, nullptr);
  }
  const size_t first = FirstUncovered();
  stats_.covered = int(first);
  // Items under the cover are not drawn; their pictures are only queued for decoding.
  for (size_t i = 0; i < first; ++i) Prewarm(items_[i]);
  TakePrewarms();
  for (size_t i = first; i < items_.size(); ++i) Draw(items_[i]);
  const SDL_Color clear{Channel(clear_.r), Channel(clear_.g), Channel(clear_.b), Channel(clear_.a)};
  // The clear colour is not an operation in the list, so the comparison would miss a change of it;
  // the whole screen is redrawn instead.
  const bool cleared = std::memcmp(&clear, &drawnClear_, sizeof clear) != 0;
  drawnClear_ = clear;
  list_.FindDamage(redraw_ == Redraw::Everything || cleared);
  // In this mode a single changed region redraws the whole screen, while an unchanged frame still
  // draws nothing.
  if (redraw_ == Redraw::WhenChanged && !list_.damage().empty()) list_.FindDamage(true);
  stats_.draws = list_.Execute(device_, clear);
  stats_.textPictures = int(text_->renderCount() - textBefore);
  stats_.textPicturesTotal += uint64_t(stats_.textPictures);
  stats_.pictureBuilds = int(pictures_.builds() - buildsBefore);
  stats_.decodes = int(pictures_.decodes() - decodesBefore);
  // Must follow Execute: the recorded operations hold bare texture pointers, and this call may
  // destroy textures.
  EndFrame();
}

void Renderer::EndFrame() {
  ++stats_.frames;
  pictures_.EndFrame();
  // The map is keyed by the text's address, so an entry goes once its owner is gone as well as
  // when it is stale. The frame count has already gone up, so a text drawn in this frame has age 1
  // here.
  std::erase_if(texts_, [&](const auto& e) {
    return !e.second.owner || stats_.frames - e.second.lastUsed > TEXT_STALE_AFTER_FRAMES;
  });
  stats_.cachedPictures = pictures_.size();
  stats_.cachedTexts = texts_.size();
}

// Adds the node's graphics before its children's, so items_ ends up in paint order with later
// items on top. An inactive node ends its whole branch.
void Renderer::Walk(const Node& node, const Frame* parent) {
  if (!node.activeInHierarchy()) return;
  const Frame f = Place(node, parent);
  bool clips = false;
  bool hideGraphic = false;
  // A pass of its own before the graphics, because a mask may stand after the graphic it hides in
  // the component list. A hidden mask graphic still clips the children.
  for (const auto& c : node.components()) {
    const auto* clipper = dynamic_cast<const Clipper*>(c.get());
    if (!clipper || !clipper->isActiveAndEnabled()) continue;
    clips = true;
    if (const auto* mask = dynamic_cast<const Mask*>(clipper)) hideGraphic = hideGraphic || !mask->showMaskGraphic;
  }
  if (!hideGraphic) {
    // The node's own graphic is cut by the clips of its ancestors only; its own clip is pushed
    // later, for the children.
    const SDL_Rect& clip = clips_.empty() ? screen_ : clips_.back();
    for (const auto& c : node.components()) {
      const auto* g = dynamic_cast<const Graphic*>(c.get());
      if (!g || !g->isActiveAndEnabled()) continue;
      using K = DrawItem::Kind;
      if (dynamic_cast<const Image*>(g)) {
        items_.push_back({g, K::Image, f, clip});
      } else if (dynamic_cast<const RawImage*>(g)) {
        items_.push_back({g, K::Raw, f, clip});
      } else if (dynamic_cast<const Text*>(g)) {
        items_.push_back({g, K::Text, f, clip});
      }
    }
  }
  if (clips) {
    PushClip(ToPixels(WorldRect(f)));
    if (clips_.back().w <= 0 || clips_.back().h <= 0) {
      // This return skips the pop at the end, so the clip is taken off here to keep the stack
      // balanced for the siblings.
      clips_.pop_back();
      return;  // nothing of the children can show
    }
  }
  for (const auto& child : node.children()) Walk(*child, &f);
  if (clips) clips_.pop_back();
}

void Renderer::PushClip(const SDL_Rect& r) {
  SDL_Rect clip{};
  // Nested clips can only shrink: (80, 80, 50, 50) inside (0, 0, 100, 100) leaves (80, 80, 20,
  // 20). The reference points into clips_, so it must not be used after the push_back, which may
  // move the storage.
  const SDL_Rect& outer = clips_.empty() ? screen_ : clips_.back();
  if (!SDL_IntersectRect(&r, &outer, &clip)) clip = {0, 0, 0, 0};
  clips_.push_back(clip);
}

// ---- covers ---------------------------------------------------------------------------------

size_t Renderer::FirstUncovered() {
  // From the top down: every candidate looked at is drawn anyway, so reading its picture's
  // opacity costs nothing extra.
  cover_.Reset();
  // Counts down to 0 without wrapping the unsigned index. With no cover found the answer is 0, so
  // everything is drawn.
  for (size_t i = items_.size(); i-- > 0;) {
    if (CoversScreen(items_[i])) {
      cover_ = &items_[i].graphic->node();
      return i;
    }
  }
  return 0;
}

// Answers for the cover found by the last Render, against the tree as it stands now. An inactive
// node counts as hidden; without a live, active cover no other node does.
bool Renderer::Hidden(const Node& node) const {
  if (!node.activeInHierarchy()) return true;
  const Node* cover = cover_.Get();
  if (!cover || !cover->activeInHierarchy()) return false;
  auto depth = [](const Node* n) {
    int d = 0;
    for (; n->parent(); n = n->parent()) ++d;
    return d;
  };
  // Climb both to the level below where their branches meet (asked every idle loop: no lists).
  const Node* a = &node;
  const Node* b = cover;
  int da = depth(a), db = depth(b);
  // At most one of these loops runs: a node at depth 4 and a cover at depth 2 lift `a` by two
  // levels.
  for (; da > db; --da) a = a->parent();
  for (; db > da; --db) b = b->parent();
  // One holds the other: the cover's parents move it, and its children are drawn over it.
  if (a == b) return false;
  while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
  // Drawing goes depth first, so the order of the two branches decides which came first.
  if (!a->parent()) {
    auto rank = [&](const Node* root) {
      return std::find_if(roots_.begin(), roots_.end(), [&](const Weak<const Node>& r) { return r == root; });
    };
    const auto ra = rank(a), rb = rank(b);
    // A root the last frame did not record has no known order, so its nodes are not called hidden.
    return ra != roots_.end() && rb != roots_.end() && ra < rb;
  }
  // Children are drawn in list order, so whichever branch is met first lies underneath.
  for (const auto& child : a->parent()->children()) {
    if (child.get() == a) return true;
    if (child.get() == b) return false;
  }
  return false;
}

bool Renderer::CoversScreen(const DrawItem& item) {
  // An item inside a smaller clip cannot reach the whole screen, whatever its size. The cheap
  // tests come first; building the scaled picture to read its opacity is the last resort.
  if (item.kind == DrawItem::Kind::Text || !SDL_RectEquals(&item.clip, &screen_)) return false;
  // Only a copy without blending replaces every pixel under it.
  if (Channel(item.graphic->EffectiveColor().a) != 255) return false;
  auto spans = [&](const SDL_Rect& px) {
    return px.x <= 0 && px.y <= 0 && px.x + px.w >= screen_.w && px.y + px.h >= screen_.h;
  };
  if (item.kind == DrawItem::Kind::Raw) {
    const auto& raw = static_cast<const RawImage&>(*item.graphic);
    const SDL_Rect px = ToPixels(WorldRect(item.frame));
    if (!spans(px)) return false;
    // Without a texture DrawRawImage fills the rectangle with the colour, which was found fully
    // opaque above.
    return !raw.texture() || raw.texture()->opaque || RawPicture(raw, px).opaque;
  }
  const auto& image = static_cast<const Image&>(*item.graphic);
  const SDL_Rect px = ToPixels(image.DrawRect(WorldRect(item.frame)));
  if (!spans(px)) return false;
  // A partly filled image leaves some of its rectangle undrawn.
  if (image.type() == Image::Type::Filled && image.fillAmount() < 1.f) return false;
  if (!image.sprite() || !image.sprite()->texture) return true;  // a solid rectangle
  // Known from the file: no need to read and scale the picture to learn it.
  const bool holed = image.type() == Image::Type::Sliced && !image.fillCenter;
  if (image.sprite()->texture->opaque && !holed) return true;
  // Asks for the same picture at the same size as DrawImage will, so the draw finds it in the
  // cache.
  return ImagePicture(image, item.frame, px).opaque;
}

void Renderer::Prewarm(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Raw) {
    pictures_.Prewarm(static_cast<const RawImage&>(*item.graphic).texture());
  } else if (item.kind == DrawItem::Kind::Image) {
    const SpritePtr& sprite = static_cast<const Image&>(*item.graphic).sprite();
    if (sprite) pictures_.Prewarm(sprite->texture);
  }
}

void Renderer::Draw(const DrawItem& item) {
  // Set before anything is drawn, as Visible, Fill and Copy all read it.
  clip_ = item.clip;
  switch (item.kind) {
    case DrawItem::Kind::Image: DrawImage(static_cast<const Image&>(*item.graphic), item.frame); break;
    case DrawItem::Kind::Raw: DrawRawImage(static_cast<const RawImage&>(*item.graphic), item.frame); break;
    case DrawItem::Kind::Text: DrawText(static_cast<const Text&>(*item.graphic), item.frame); break;
  }
}

// ---- drawing --------------------------------------------------------------------------------

void Renderer::Fill(const SDL_Rect& px, const Color& c) {
  list_.Fill(px, clip_, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)});
}

void Renderer::Copy(const Picture& p, const SDL_Rect* src, const SDL_Rect& dst, const Color& c, int flip) {
  // The rounded byte decides: 0.999 gives 254.7, which becomes 255 and counts as fully opaque.
  const Uint8 alpha = Channel(c.a);
  // Blending costs about six times a plain copy in software; an opaque picture needs none.
  const SDL_BlendMode blend = p.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  list_.Copy(p.texture, p.serial, src, dst, clip_, {Channel(c.r), Channel(c.g), Channel(c.b), alpha}, blend,
             SDL_RendererFlip(flip));
}

void Renderer::DrawImage(const Image& image, const Frame& f) {
  const Color c = image.EffectiveColor();
  if (c.a < INVISIBLE_ALPHA) return;
  const Rect world = image.DrawRect(WorldRect(f));
  const SDL_Rect px = ToPixels(world);
  if (!Visible(px)) return;
  const SpritePtr& sprite = image.sprite();
  if (!sprite || !sprite->texture) {
    // Without a sprite a partial fill draws nothing; other images become a plain rectangle.
    if (image.type() != Image::Type::Filled || image.fillAmount() >= 1.f) Fill(px, c);
    return;
  }
  const Picture picture = ImagePicture(image, f, px);
  if (!picture) return;
  if (image.type() == Image::Type::Filled) {
    DrawFilled(image, picture, px, world, c);
    return;
  }
  const int flip = (f.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (f.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  Copy(picture, nullptr, px, c, flip);
}

Picture Renderer::ImagePicture(const Image& image, const Frame& f, const SDL_Rect& px) {
  const Sprite& sprite = *image.sprite();
  const bool sliced = image.type() == Image::Type::Sliced && sprite.HasBorder();
  NineSlice slice;
  if (sliced) {
    // Border widths on screen follow the node's scale, without its sign: 12 source pixels at scale
    // 1.5 become 18. The source border stays in the picture's own pixels.
    const float sx = std::fabs(f.scale.x), sy = std::fabs(f.scale.y);
    slice.source = sprite.border;
    slice.target = {Round(float(sprite.border.left) * sx), Round(float(sprite.border.top) * sy),
                    Round(float(sprite.border.right) * sx), Round(float(sprite.border.bottom) * sy)};
    slice.fillCenter = image.fillCenter;
  }
  return pictures_.Get(sprite.texture, sprite.rect, px.w, px.h, sliced ? &slice : nullptr);
}

void Renderer::DrawFilled(const Image& image, const Picture& picture, const SDL_Rect& px, const Rect& world,
                          const Color& c) {
  const float amount = image.fillAmount();
  if (amount <= 0.f) return;
  if (amount >= 1.f) {
    Copy(picture, nullptr, px, c);
    return;
  }
  switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal: {
      // The picture is already at its on-screen size, so a fill only crops it and source and
      // target keep equal sizes. With px.w 200, amount 0.25 and origin 1, columns 150 to 199 are
      // copied to px.x + 150.
      const int w = Round(float(px.w) * amount);
      const int x = image.fillOrigin() == 1 ? px.w - w : 0;  // from the right edge
      const SDL_Rect src{x, 0, w, px.h};
      Copy(picture, &src, {px.x + x, px.y, w, px.h}, c);
      return;
    }
    case Image::FillMethod::Vertical: {
      const int h = Round(float(px.h) * amount);
      // Rows count from the top, so a fill from the bottom starts lower down: height 100 at 0.25
      // copies 25 rows from row 75.
      const int y = image.fillOrigin() == 1 ? 0 : px.h - h;  // from the top edge, else the bottom
      const SDL_Rect src{0, y, px.w, h};
      Copy(picture, &src, {px.x, px.y + y, px.w, h}, c);
      return;
    }
    case Image::FillMethod::Radial360:
      break;
  }
  // A fan from the centre along the rectangle's edge, from the origin's side through the
  // swept angle; corners inside the sweep become vertices.
  constexpr float TAU = 2.f * std::numbers::pi_v<float>;
  // Angles grow counter-clockwise from the right, as world y runs upward; a clockwise fill
  // therefore steps with dir -1.
  const float origins[4] = {-TAU / 4, 0.f, TAU / 4, TAU / 2};  // bottom, right, top, left
  const float start = origins[std::clamp(image.fillOrigin(), 0, 3)];
  const float dir = image.fillClockwise() ? -1.f : 1.f;
  const float sweep = amount * TAU;
  const Vec2 centre = world.center();
  const float hw = world.w * 0.5f, hh = world.h * 0.5f;
  // Steps are distances swept from the start, not angles. For a square filled clockwise by half
  // from the bottom, the corners lie at 45, 135, 225 and 315 degrees of sweep; the first two fall
  // inside 180, giving steps 0, 45, 135, 180.
  std::vector<float> steps{0.f};
  const float corner = std::atan2(hh, hw);
  for (float a : {corner, TAU / 2 - corner, -TAU / 2 + corner, -corner}) {
    float d = std::fmod((a - start) * dir, TAU);
    // fmod keeps the sign of its input, so a corner behind the start gets a full turn added.
    if (d < 0) d += TAU;
    if (d > 0.f && d < sweep) steps.push_back(d);
  }
  std::sort(steps.begin(), steps.end());
  // Added after the sort, since the corners kept are all smaller than the sweep.
  steps.push_back(sweep);
  auto edgePoint = [&](float step) {
    const float a = start + dir * step;
    const float dx = std::cos(a), dy = std::sin(a);
    // Distance along the ray to the vertical sides, and below to the horizontal ones; the nearer
    // is where it leaves the rectangle. A ray almost parallel to a side never meets it. With half
    // sizes 100 and 50 at 45 degrees, 141.4 and 70.7 give the point (50, 50) from the centre.
    const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : INFINITY;
    const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : INFINITY;
    const float t = std::min(tx, ty);
    return Vec2{centre.x + dx * t, centre.y + dy * t};
  };
  const SDL_Color tint{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  auto vertex = [&](Vec2 p) {
    // The same fractions place the point on screen and in the picture, so the two stay aligned. v
    // is turned over because picture rows run down, and an empty side gives 0 instead of a
    // division by zero.
    const float u = world.w > 0 ? (p.x - world.x) / world.w : 0.f;
    const float v = world.h > 0 ? 1.f - (p.y - world.y) / world.h : 0.f;
    return SDL_Vertex{{float(px.x) + u * float(px.w), float(px.y) + v * float(px.h)}, tint, {u, v}};
  };
  std::vector<SDL_Vertex> vertices;
  // Each pair of neighbouring steps makes one triangle with the centre, so four steps give three
  // triangles and nine vertices.
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    vertices.push_back(vertex(centre));
    vertices.push_back(vertex(edgePoint(steps[i])));
    vertices.push_back(vertex(edgePoint(steps[i + 1])));
  }
  list_.Geometry(picture.texture, picture.serial, vertices, px, clip_);
}

void Renderer::DrawRawImage(const RawImage& image, const Frame& f) {
  const Color c = image.EffectiveColor();
  if (c.a < INVISIBLE_ALPHA) return;
  const SDL_Rect px = ToPixels(WorldRect(f));
  if (!Visible(px)) return;
  const TexturePtr& texture = image.texture();
  if (!texture) {
    Fill(px, c);  // no picture yet: a plain rectangle of its colour
    return;
  }
  if (const Picture picture = RawPicture(image, px)) Copy(picture, nullptr, px, c);
}

Picture Renderer::RawPicture(const RawImage& image, const SDL_Rect& px) {
  // uv runs from the texture's lower-left corner; pixel rows from its top.
  const TexturePtr& texture = image.texture();
  const Rect uv = image.uvRect();
  const float tw = float(texture->width), th = float(texture->height);
  // The top edge of the uv rectangle becomes the first row: on a 256 x 128 texture, uv (0, 0.5, 1,
  // 0.5) gives row 0 and height 64, the upper half.
  const PixelRect src{Round(uv.x * tw), Round((1.f - uv.y - uv.h) * th), Round(uv.w * tw), Round(uv.h * th)};
  return pictures_.Get(texture, src, px.w, px.h);
}

void Renderer::DrawText(const Text& text, const Frame& f) {
  const Color c = text.EffectiveColor();
  if (c.a < INVISIBLE_ALPHA || text.text().empty() || !text_->ok()) return;
  const SDL_Rect box = ToPixels(WorldRect(f));
  // The vertical scale alone sets the size: font size 20 at scale 1.5 is rendered at 30 pixels,
  // rather than stretched from a smaller picture.
  const int pixelSize = Round(float(text.fontSize()) * std::fabs(f.scale.y));
  if (pixelSize < 1) return;

  std::vector<TextRun> runs = text.Runs();
  // True once any run's colour differs from the text's own; one tint could not colour such a
  // picture.
  const bool baked = std::any_of(runs.begin(), runs.end(), [&](const TextRun& r) { return r.color != text.color; });
  TextKey key;
  key.text = text.text();
  key.tags = text.supportRichText();
  key.baked = baked;
  // The text's colour is part of the key only when it is drawn into the pixels.
  key.rgb = baked ? Rgb(text.color) : 0;
  key.pixelSize = pixelSize;
  key.style = int(text.fontStyle());
  key.alignment = int(text.alignment());
  // 0 stands for no wrapping here, so a box of no width is raised to 1 to stay distinct from it.
  // The height limit below works the same way.
  key.wrapWidth = text.horizontalOverflow() == Text::HorizontalWrap::Wrap ? std::max(1, box.w) : 0;
  key.maxHeight = text.verticalOverflow() == Text::VerticalWrap::Truncate ? std::max(1, box.h) : 0;
  key.lineSpacing = text.lineSpacing();
  if (text.minFontSize() > 0) {
    key.minPixelSize = std::max(1, Round(float(text.minFontSize()) * std::fabs(f.scale.y)));
    // The box belongs to the key only when the size is fitted to it; otherwise a resize matters
    // only through the wrap width and height limit.
    key.fitWidth = box.w;
    key.fitHeight = box.h;
  }

  TextEntry& entry = texts_[&text];
  // A new entry has no owner yet, and an old one may have belonged to another text at this
  // address; both are rendered afresh, as is any change of key.
  if (entry.owner.Get() != &text || !(entry.key == key)) {
    // Untagged texts are drawn white and tinted when copied, so a colour change or a fade
    // reuses the picture; tagged texts carry their colours and only fade by tint.
    for (TextRun& r : runs) r.color = baked ? (r.color == text.color ? text.color.WithAlpha(1.f) : r.color) : Color::White();
    TextRenderStyle style;
    style.pixelSize = pixelSize;
    style.bold = key.style == int(Text::FontStyle::Bold) || key.style == int(Text::FontStyle::BoldAndItalic);
    style.italic = key.style == int(Text::FontStyle::Italic) || key.style == int(Text::FontStyle::BoldAndItalic);
    style.lineSpacing = key.lineSpacing;
    style.alignment = text.alignment();
    style.wrapWidth = key.wrapWidth;
    style.maxHeight = key.maxHeight;
    // Comes after the wrap width, height limit and spacing are set, because the fitting reads the
    // style.
    if (key.minPixelSize > 0) style.pixelSize = text_->FitPixelSize(runs, style, box.w, box.h, key.minPixelSize);
    RenderedText rendered = text_->Render(runs, style);
    entry.owner = &text;
    // The local key is moved from here on and must not be read again. A failed render is stored
    // under it too, so it is not tried again until the key changes.
    entry.key = std::move(key);
    entry.texture.reset(rendered.surface ? SDL_CreateTextureFromSurface(device_, rendered.surface.get()) : nullptr);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.w = rendered.width;
    entry.h = rendered.height;
    // The new texture may get the old one's address; the new serial tells the draw list that the
    // picture has changed.
    entry.serial = NewPictureSerial();
  }
  // Marked as used even when the picture is missing or outside the clip, so an active text is not
  // rendered again and again.
  entry.lastUsed = stats_.frames;
  if (!entry.texture) return;
  // Shares out the space left over: a box 200 wide, a picture 120 wide and a fraction of 0.5 shift
  // it by 40. A picture larger than its box gets a negative shift and overhangs.
  const int x = box.x + Round(float(box.w - entry.w) * HorizontalFraction(text.alignment()));
  const int y = box.y + Round(float(box.h - entry.h) * VerticalFractionFromTop(text.alignment()));
  const SDL_Rect dst{x, y, entry.w, entry.h};
  if (!Visible(dst)) return;
  // Baked pictures already hold their colours, so the tint is white and brings only the alpha;
  // plain white ones take the whole colour. Passed as not opaque, so the copy always blends.
  Copy({entry.texture.get(), false, entry.serial}, nullptr, dst, baked ? Color::White().WithAlpha(c.a) : c);
}

}  // namespace engine
