#pragma once
// A text on the canvas: UTF-8, font size and style, colour, alignment in its rectangle,
// wrapping, and <color=#RRGGBB> / <color=#RRGGBBAA> ... </color> tags. The renderer lays it
// out; ParseRichText gives it the coloured runs.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Splits a text at its colour tags. Untagged parts take `base`; a tag's colour replaces it
// until the matching close, tags nest, and an unclosed tag colours the rest. Anything that
// is not a well-formed colour tag (other tags, a bad colour, a stray close) stays as text.
std::vector<TextRun> ParseRichText(std::string_view text, const Color& base);

class Text : public Graphic {
 public:
  static constexpr int DEFAULT_FONT_SIZE = 14;
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalWrap { Wrap, Overflow };
  enum class VerticalWrap { Truncate, Overflow };

  // content
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on);
  // The runs to draw, in the text's colour where no tag says otherwise.
  std::vector<TextRun> Runs() const;

  // look
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  HorizontalWrap horizontalOverflow() const { return hWrap_; }
  void SetHorizontalOverflow(HorizontalWrap w);
  VerticalWrap verticalOverflow() const { return vWrap_; }
  void SetVerticalOverflow(VerticalWrap w);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  // Best fit: a text too big for its box is drawn smaller, down to this size (0: never).
  int minFontSize() const { return minFontSize_; }
  void SetMinFontSize(int size);

 private:
  std::string text_;
  bool richText_ = true;
  int fontSize_ = DEFAULT_FONT_SIZE;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrap hWrap_ = HorizontalWrap::Wrap;
  VerticalWrap vWrap_ = VerticalWrap::Truncate;
  float lineSpacing_ = 1.f;
  int minFontSize_ = 0;
};

}  // namespace engine
