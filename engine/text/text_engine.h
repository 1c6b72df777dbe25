#pragma once
// Lays out and rasterises texts with SDL2_ttf: UTF-8 runs in their colours, wrapped to a
// width, aligned line by line, with the CJK fallback face glyph by glyph. The result is one
// picture of the whole block, which the renderer caches as a texture.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/sdl_ptr.h"
#include "engine/text/font_set.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct TextRenderStyle {
  int pixelSize = Text::DEFAULT_FONT_SIZE;
  bool bold = false;
  bool italic = false;
  float lineSpacing = 1.f;
  TextAnchor alignment = TextAnchor::UpperLeft;  // only the horizontal part is used here
  int wrapWidth = 0;  // pixels; 0 = lines end at newlines only
  int maxHeight = 0;  // pixels; lines below it are dropped (the first always stays); 0 = all
};

struct RenderedText {
  SurfacePtr surface;  // null when there is nothing to draw
  int width = 0;
  int height = 0;
};

class TextEngine {
 public:
  // Finds the fonts under FontSet::FONT_ROOT. Without them texts draw nothing, after one
  // error line naming the package to install.
  TextEngine();
  explicit TextEngine(std::optional<FontFiles> files);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool ok() const { return fonts_ && fonts_->ok(); }
  FontSet* fonts() { return fonts_.get(); }

  std::vector<TextLine> Layout(const std::vector<TextRun>& runs, const TextRenderStyle& style);
  RenderedText Render(const std::vector<TextRun>& runs, const TextRenderStyle& style);
  // Pictures made so far (caches are checked against it).
  uint64_t renderCount() const { return renders_; }

 private:
  std::unique_ptr<FontSet> fonts_;
  uint64_t renders_ = 0;
};

}  // namespace engine
