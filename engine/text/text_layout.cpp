/*
 * Turns coloured text runs into positioned lines. LayoutLines decodes each run into pieces, one
 * per character with its face and the index of its colour, and opens a new hard line at each
 * newline. With a positive width, Tokenize and Wrap split a hard line into as many lines as it
 * needs. Segments then joins neighbouring pieces of one face and colour back into UTF-8 strings.
 * Pieces carry face and colour through the wrapping, so a break may fall inside a run.
 */
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT_CHAR = 0xFFFD;

struct Piece {
  char32_t cp;
  int face;
  int color;  // index into the run colours
};
using Pieces = std::vector<Piece>;

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// The pieces [begin, end) as text, each group of one face measured on its own.
int MeasureRange(const Pieces& p, size_t begin, size_t end, TextMeasure& measure) {
  int width = 0;
  std::string text;
  for (size_t i = begin; i < end; ++i) {
    AppendUtf8(text, p[i].cp);
    // Closes the group at the last piece or where the next one changes face. The end test comes
    // first, so p[i + 1] is read only while it lies inside the range.
    if (i + 1 == end || p[i + 1].face != p[i].face) {
      width += measure.Width(p[i].face, text);
      text.clear();
    }
  }
  return width;
}

struct Token {
  size_t begin;
  size_t end;
  bool space;
  int width;
};

// Cuts a hard line into tokens that cover it without gaps: a stretch of spaces, one CJK character
// with the closing punctuation after it, or a word. "ab 日本。c" gives "ab", the space, "日", "本。" and
// "c". Each branch takes at least one piece, so the loop ends.
std::vector<Token> Tokenize(const Pieces& p, TextMeasure& measure) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < p.size()) {
    size_t j = i;
    const bool space = IsSpace(p[i].cp);
    if (space) {
      while (j < p.size() && IsSpace(p[j].cp)) ++j;
    } else if (IsCjkBreakable(p[i].cp)) {
      ++j;
      while (j < p.size() && IsClosingPunctuation(p[j].cp)) ++j;
    } else {
      while (j < p.size() && !IsSpace(p[j].cp) && !IsCjkBreakable(p[j].cp)) ++j;
    }
    tokens.push_back({i, j, space, MeasureRange(p, i, j, measure)});
    i = j;
  }
  return tokens;
}

// Greedy filling of one hard line.
std::vector<Pieces> Wrap(const Pieces& p, TextMeasure& measure, int maxWidth) {
  std::vector<Pieces> out;
  Pieces cur;
  int curW = 0;
  bool wrapped = false;  // the current line began at a wrap, not at a newline
  size_t pendingBegin = 0, pendingEnd = 0;
  int pendingW = 0;
  // Closes the current line and drops the pending spaces with it. cur has just been moved from, so
  // clear puts it back into a known empty state.
  auto emit = [&] {
    out.push_back(std::move(cur));
    cur.clear();
    curW = 0;
    wrapped = true;
    pendingBegin = pendingEnd = 0;
    pendingW = 0;
  };
  auto append = [&](size_t b, size_t e, int w) {
    cur.insert(cur.end(), p.begin() + long(b), p.begin() + long(e));
    curW += w;
  };
  for (const Token& t : Tokenize(p, measure)) {
    if (t.space) {
      if (cur.empty() && !wrapped) {
        append(t.begin, t.end, t.width);  // indentation at the start of a line is kept
      } else if (!cur.empty()) {
        // Spaces after text wait here until a word follows on the same line; if the line wraps or
        // the text ends first, they are not added.
        pendingBegin = t.begin;
        pendingEnd = t.end;
        pendingW = t.width;
      }
      continue;
    }
    // With maxWidth 100, a line of 60, pending spaces of 5 and a word of 40 make 105, so the line
    // is emitted and the word starts the next one at 0.
    if (!cur.empty() && curW + pendingW + t.width > maxWidth) emit();
    if (pendingEnd > pendingBegin) append(pendingBegin, pendingEnd, pendingW);
    pendingBegin = pendingEnd = 0;
    pendingW = 0;
    if (t.width <= maxWidth - curW) {
      append(t.begin, t.end, t.width);
      continue;
    }
    // Too wide for a line of its own: break it between characters.
    for (size_t i = t.begin; i < t.end; ++i) {
      const int w = MeasureRange(p, i, i + 1, measure);
      // A character wider than maxWidth is still placed once cur is empty, so narrow widths give
      // one character per line instead of a string of empty lines.
      if (!cur.empty() && curW + w > maxWidth) emit();
      append(i, i + 1, w);
    }
  }
  // Added even when empty, so a blank hard line still yields one line.
  out.push_back(std::move(cur));
  return out;
}

TextLine Segments(const Pieces& p, const std::vector<Color>& colors, TextMeasure& measure) {
  TextLine line;
  std::string text;
  for (size_t i = 0; i < p.size(); ++i) {
    AppendUtf8(text, p[i].cp);
    if (i + 1 == p.size() || p[i + 1].face != p[i].face || p[i + 1].color != p[i].color) {
      TextSegment s;
      s.face = p[i].face;
      s.color = colors[size_t(p[i].color)];
      s.x = line.width;
      s.width = measure.Width(s.face, text);
      s.text = std::move(text);
      text.clear();
      line.width += s.width;
      line.segments.push_back(std::move(s));
    }
  }
  return line;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
      out.push_back(REPLACEMENT_CHAR);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + size_t(k) >= s.size()) {
        ok = false;
        break;
      }
      const unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cc & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // Only the lead byte is skipped, and decoding resumes at the very next byte. E2 82 AC gives
      // U+20AC, while a cut-off E2 82 gives two U+FFFD.
      out.push_back(REPLACEMENT_CHAR);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(extra) + 1;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(char(cp));
  } else if (cp < 0x800) {
    out.push_back(char(0xC0 | (cp >> 6)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (cp >> 18)));
    out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
  }
}

bool IsCjkBreakable(char32_t cp) {
  return (cp >= 0x3040 && cp <= 0x30FF) ||    // hiragana, katakana
         (cp >= 0x3400 && cp <= 0x4DBF) ||    // ideographs, extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||    // unified ideographs
         (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
         (cp >= 0x20000 && cp <= 0x2FFFF);    // supplementary ideographs
}

bool IsClosingPunctuation(char32_t cp) {
  switch (cp) {
    case 0x3001: case 0x3002: case 0x300D: case 0x300F: case 0x3011:  // 、。」』】
    case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A:  // ！）,．：
    case 0xFF1B: case 0xFF1F: case 0x30FC:                            // ；？ー
    case U'!': case U',': case U'.': case U'?': case U':': case U';': case U')':
      return true;
    default:
      return false;
  }
}

std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, TextMeasure& measure, int maxWidth) {
  std::vector<Color> colors;
  // One line is open from the start, so unwrapped text gives one line more than it has newlines.
  std::vector<Pieces> hard(1);
  bool any = false;
  for (const TextRun& run : runs) {
    if (run.text.empty()) continue;
    any = true;
    // Each non-empty run gets its own entry, so neighbouring runs of equal colour still end up in
    // separate segments.
    const int color = int(colors.size());
    colors.push_back(run.color);
    for (char32_t cp : DecodeUtf8(run.text)) {
      if (cp == U'\n') {
        hard.emplace_back();
      } else if (cp != U'\r') {
        hard.back().push_back({cp, measure.FaceFor(cp), color});
      }
    }
  }
  std::vector<TextLine> lines;
  if (!any) return lines;
  for (const Pieces& p : hard) {
    if (maxWidth <= 0) {
      lines.push_back(Segments(p, colors, measure));
      continue;
    }
    for (const Pieces& w : Wrap(p, measure, maxWidth)) lines.push_back(Segments(w, colors, measure));
  }
  return lines;
}

}  // namespace engine
