#pragma once
// Draws the scene through an SDL_Renderer: root by root in canvas order, each node's graphics
// before its children, siblings in order (the last on top). Images (sprites simple, sliced or
// filled; solid rectangles without a sprite), raw images and texts, tinted by their colour;
// the children of a clipping node only inside its rectangle (nested clips intersect).
// World units under a canvas are screen pixels, so the only conversion is the y flip.
// The tree is walked first into a list of what would be drawn; drawing then starts at the last
// graphic that covers the whole screen with opaque pixels (a loading overlay, a full-screen page),
// since nothing before it could show. Pictures left out that way are not decoded here but read
// ahead on the picture cache's worker, ready for the frame the cover goes. What is drawn is
// recorded as a draw list first, so a window can redraw and show only what changed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sdl_ptr.h"
#include "engine/scene/weak.h"
#include "engine/text/text_engine.h"

namespace engine {

class Scene;
class Node;
class Graphic;
class Image;
class RawImage;
class Text;

struct RenderStats {
  uint64_t frames = 0;
  // the last frame
  int draws = 0;          // copies and fills sent to SDL
  int textPictures = 0;   // texts laid out and rasterised anew
  int pictureBuilds = 0;  // pictures scaled anew
  int covered = 0;        // graphics left out under a later full-screen opaque one
  int decodes = 0;        // picture files read on this thread, not ahead on the worker
  // the run
  uint64_t textPicturesTotal = 0;
  size_t cachedPictures = 0;
  size_t cachedTexts = 0;
};

class Renderer {
 public:
  // Texts unseen for this many frames lose their cached texture.
  static constexpr uint64_t TEXT_STALE_AFTER_FRAMES = 300;

  explicit Renderer(SDL_Renderer* device);
  Renderer(SDL_Renderer* device, std::unique_ptr<TextEngine> text);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The platform made a new SDL_Renderer (the headless surface was resized), or made its first
  // (a renderer made before the window, with a null device, to read pictures ahead meanwhile).
  // Call ClearCaches() before the old one is destroyed: its textures go with it.
  void SetDevice(SDL_Renderer* device);
  SDL_Renderer* device() const { return device_; }

  // How much of a frame is sent to SDL: all of it (the default), only the regions that differ
  // from the last frame (an output that keeps its pixels, such as a window surface), or all
  // of it but nothing when nothing differs (a back buffer lost at each present).
  enum class Redraw { Everything, Changed, WhenChanged };
  void SetRedraw(Redraw mode) { redraw_ = mode; }
  // The next frame is drawn whole (the output lost its pixels: uncovered, resized).
  void Invalidate() { list_.Forget(); }

  // Clears to the clear colour and draws the scene; presenting is the platform's job.
  void Render(const Scene& scene);
  // What the last Render drew, in output pixels: empty when the picture did not change.
  const std::vector<SDL_Rect>& damage() const { return list_.damage(); }
  void SetClearColor(const Color& c) { clear_ = c; }

  const RenderStats& stats() const { return stats_; }
  TextEngine& text() { return *text_; }
  // Drops every texture made so far; the next frame makes what it draws again.
  void ClearCaches();
  // Covered pictures still being read ahead.
  size_t prewarming() const { return pictures_.prewarming(); }
  // Starts reading ahead the pictures asked for through Resources::Prewarm (each frame does).
  void TakePrewarms();

  // Nothing of the node or its subtree can show: it is inactive, or the last frame drew it
  // under its full-screen cover (and it is not one of the cover's parents, which move it).
  bool Hidden(const Node& node) const;

 private:
  // A node's place on screen, worked out once per frame while walking down the tree.
  struct Frame {
    Vec2 origin;  // the pivot, in world units
    Vec2 scale;   // lossy scale
    Rect rect;    // own space, relative to the pivot
  };
  struct TextKey {
    std::string text;
    bool tags = false;    // colour tags read
    bool baked = false;   // colours drawn into the picture (tagged texts); else white, tinted
    uint32_t rgb = 0;     // baked texts: their untagged colour
    int pixelSize = 0;
    int style = 0;
    int alignment = 0;
    int wrapWidth = 0;
    int maxHeight = 0;
    float lineSpacing = 1.f;
    int minPixelSize = 0;  // best fit: the box it must fit, else zeros
    int fitWidth = 0;
    int fitHeight = 0;
    bool operator==(const TextKey&) const = default;
  };
  // A graphic the walk found to draw, with its place and the clip it shows through.
  struct DrawItem {
    enum class Kind : uint8_t { Image, Raw, Text };
    const Graphic* graphic;
    Kind kind;
    Frame frame;
    SDL_Rect clip;  // the screen when nothing clips it
  };
  struct TextEntry {
    Weak<const Text> owner;
    TextKey key;
    SdlTexturePtr texture;
    int w = 0, h = 0;
    uint64_t serial = 0;
    uint64_t lastUsed = 0;
  };

  static Frame Place(const Node& node, const Frame* parent);
  Rect WorldRect(const Frame& f) const;
  SDL_Rect ToPixels(const Rect& world) const;
  bool Visible(const SDL_Rect& r) const;

  void Walk(const Node& node, const Frame* parent);
  // Index of the last item hiding everything drawn before it; 0 when there is none.
  size_t FirstUncovered();
  bool CoversScreen(const DrawItem& item);
  void Prewarm(const DrawItem& item);
  void Draw(const DrawItem& item);
  Picture ImagePicture(const Image& image, const Frame& f, const SDL_Rect& px);
  Picture RawPicture(const RawImage& image, const SDL_Rect& px);
  void DrawImage(const Image& image, const Frame& f);
  void DrawRawImage(const RawImage& image, const Frame& f);
  void DrawText(const Text& text, const Frame& f);
  void DrawFilled(const Image& image, const Picture& picture, const SDL_Rect& px, const Rect& world, const Color& c);
  void Fill(const SDL_Rect& px, const Color& c);
  void Copy(const Picture& p, const SDL_Rect* src, const SDL_Rect& dst, const Color& c, int flip = 0);
  void PushClip(const SDL_Rect& r);
  void EndFrame();

  SDL_Renderer* device_;
  std::unique_ptr<TextEngine> text_;
  PictureCache pictures_;
  std::unordered_map<const Text*, TextEntry> texts_;
  std::vector<DrawItem> items_;
  std::vector<SDL_Rect> clips_;  // while walking: the clips of the nodes above
  SDL_Rect clip_{};              // while drawing: the current item's clip, as set on the device
  SDL_Rect screen_{};
  Color clear_ = Color::Black();
  Redraw redraw_ = Redraw::Everything;
  DrawList list_;
  SDL_Color drawnClear_{};  // the clear colour of the last frame
  Weak<const Node> cover_;               // the last frame's, if it had one
  std::vector<Weak<const Node>> roots_;  // the last frame's, in draw order
  RenderStats stats_;
};

}  // namespace engine
