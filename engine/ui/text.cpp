/*
 * Turns a text's string into coloured runs and keeps its look settings. ParseRichText walks the
 * string from one '<' to the next with a stack of open colours, whose top colours the next piece;
 * Runs feeds it the stored text and colour on each call, without a cache. The setters return early
 * on an equal value, so SetDirty is called just for real changes.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr std::string_view OPEN_TAG = "<color=";
constexpr std::string_view CLOSE_TAG = "</color>";

// Joins the piece to the last run when the colours match, so a '<' kept as text does not split its
// run: "a < b" comes out as one run.
void Append(std::vector<TextRun>& runs, std::string_view piece, const Color& color) {
  if (piece.empty()) return;
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text.append(piece);
  } else {
    runs.push_back({std::string(piece), color});
  }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const Color& base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  size_t i = 0;
  while (i < text.size()) {
    const Color& current = stack.empty() ? base : stack.back();
    const size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      Append(runs, text.substr(i), current);
      break;
    }
    Append(runs, text.substr(i, lt - i), current);
    const std::string_view rest = text.substr(lt);
    // With no open colour, a close tag falls through to the end of the loop and is kept as text.
    if (rest.starts_with(CLOSE_TAG) && !stack.empty()) {
      stack.pop_back();
      i = lt + CLOSE_TAG.size();
      continue;
    }
    if (rest.starts_with(OPEN_TAG)) {
      const size_t gt = rest.find('>');
      if (gt != std::string_view::npos) {
        const std::string_view value = rest.substr(OPEN_TAG.size(), gt - OPEN_TAG.size());
        if (value.starts_with('#')) {
          if (auto c = Color::FromHex(value)) {
            stack.push_back(*c);
            // gt counts from lt, not from the start of the text. With one letter before a #RRGGBB
            // tag, lt is 1 and gt is 14, so i becomes 16, just past the '>'.
            i = lt + gt + 1;
            continue;
          }
        }
      }
    }
    Append(runs, "<", current);  // not a tag we read: keep it as text
    i = lt + 1;
  }
  return runs;
}

std::vector<TextRun> Text::Runs() const {
  if (!richText_) {
    if (text_.empty()) return {};
    return {TextRun{text_, color}};
  }
  return ParseRichText(text_, color);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  SetDirty();
}

void Text::SetSupportRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  SetDirty();
}

void Text::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 0 when the size is already 1 changes nothing.
  if (size < 1) size = 1;
  if (size == fontSize_) return;
  fontSize_ = size;
  SetDirty();
}

void Text::SetMinFontSize(int size) {
  if (size < 0) size = 0;
  if (size == minFontSize_) return;
  minFontSize_ = size;
  SetDirty();
}

void Text::SetFontStyle(FontStyle s) {
  if (s == fontStyle_) return;
  fontStyle_ = s;
  SetDirty();
}

void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  SetDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrap w) {
  if (w == hWrap_) return;
  hWrap_ = w;
  SetDirty();
}

void Text::SetVerticalOverflow(VerticalWrap w) {
  if (w == vWrap_) return;
  vWrap_ = w;
  SetDirty();
}

void Text::SetLineSpacing(float s) {
  if (s == lineSpacing_) return;
  lineSpacing_ = s;
  SetDirty();
}

}  // namespace engine
