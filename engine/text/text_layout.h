#pragma once
// Line breaking for texts: coloured runs in, lines of same-font, same-colour segments out.
// Breaks at explicit newlines, at spaces, and between CJK characters (which need no spaces);
// a word wider than the line is broken between its characters. Measuring is left to the
// caller, so the rules are testable without fonts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {

// Decodes UTF-8; broken sequences read as U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);

// Whether a break may come before and after the code point without a space (CJK ideographs
// and kana); closing punctuation stays with the character before it.
bool IsCjkBreakable(char32_t cp);
bool IsClosingPunctuation(char32_t cp);

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // An index for the font that draws the code point (0 = the primary face).
  virtual int FaceFor(char32_t cp) = 0;
  // Width in pixels of a piece of text drawn in one face.
  virtual int Width(int face, std::string_view utf8) = 0;
};

struct TextSegment {
  std::string text;  // UTF-8
  int face = 0;
  Color color;
  int x = 0;  // from the line's start
  int width = 0;
};

struct TextLine {
  std::vector<TextSegment> segments;
  int width = 0;
};

// maxWidth <= 0: no wrapping, lines end at newlines only. Trailing spaces of a wrapped
// line are dropped; an empty text gives no lines, a text of one newline two empty lines.
std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, TextMeasure& measure, int maxWidth);

}  // namespace engine
