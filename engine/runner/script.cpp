/*
 * Parses the timed input script into a list of events ordered by time. LoadScript reads the file
 * and passes its text to ParseScript, which takes one event a line: a time, a verb and the verb's
 * arguments. The helpers work on views into the text, with Word eating the line from the front.
 * The first bad line ends the parse with a message naming the file and line, and no events are
 * returned.
 */
#include "engine/runner/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/prefs/stored_file.h"
#include "engine/runner/options.h"

namespace engine {
namespace {

// A carriage return is stripped at the end only, which lets files with CRLF line ends parse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `s` keeps the rest.
std::string_view Word(std::string_view& s) {
  // With "1.5 tap 10 20" this returns "1.5" and leaves "tap 10 20". When nothing is left the word
  // is empty, which Number refuses.
  s = Trim(s);
  size_t end = 0;
  while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
  std::string_view w = s.substr(0, end);
  s = Trim(s.substr(end));
  return w;
}

bool Number(std::string_view w, double& out) {
  if (w.empty()) return false;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

// The unsigned char parameter matters: tolower is undefined for negative char values, which
// non-ASCII bytes can be.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, const std::string& name, std::string* error) {
  Script script;
  int lineNo = 0;
  // The last line needs no newline: find then gives npos, nl becomes text.size(), and pos lands
  // one past it, ending the loop. Text that does end in a newline gives one more empty line, which
  // is skipped.
  for (size_t pos = 0; pos <= text.size();) {
    ++lineNo;
    const size_t nl = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    // The cut comes before any parsing, so a screenshot's file name cannot contain '#'.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    auto fail = [&](const std::string& what) {
      if (error) *error = name + ":" + std::to_string(lineNo) + ": " + what + " in \"" + std::string(line) + "\"";
      return std::nullopt;
    };
    // Words are taken from this copy, so line stays whole for the error messages.
    std::string_view rest = line;
    ScriptEvent e;
    e.line = lineNo;
    if (!Number(Word(rest), e.time) || e.time < 0) return fail("the line must start with a time in seconds");
    // A run without --seconds lasts to the last event: one at 1e300 would never end.
    if (e.time > MAX_SECONDS) return fail("the time must be at most " + std::to_string(int(MAX_SECONDS)) + " seconds");
    const std::string verb = Lower(Word(rest));
    if (verb == "press" || verb == "move" || verb == "release" || verb == "tap") {
      e.kind = verb == "press" ? ScriptEvent::Kind::Press
               : verb == "move" ? ScriptEvent::Kind::Move
               : verb == "release" ? ScriptEvent::Kind::Release
                                   : ScriptEvent::Kind::Tap;
      double x = 0, y = 0;
      // The || operands run left to right, so X is taken before Y; whatever remains after both is
      // an error.
      if (!Number(Word(rest), x) || !Number(Word(rest), y) || !rest.empty()) {
        return fail(verb + " wants two coordinates X Y");
      }
      e.position = {float(x), float(y)};
    } else if (verb == "key") {
      e.kind = ScriptEvent::Kind::Key;
      const std::string key = Lower(Word(rest));
      if (key == "escape" || key == "back") {
        e.key = ScriptEvent::KeyName::Back;
      } else if (key == "f5") {
        e.key = ScriptEvent::KeyName::TurnDevice;
      } else {
        return fail("unknown key \"" + key + "\" (escape or f5)");
      }
      if (!rest.empty()) return fail("key wants one key name");
    } else if (verb == "rotate") {
      e.kind = ScriptEvent::Kind::Rotate;
      const std::string to = Lower(Word(rest));
      if (to == "portrait") {
        e.orientation = DeviceOrientation::Portrait;
      } else if (to == "landscape") {
        e.orientation = DeviceOrientation::LandscapeLeft;
      } else {
        return fail("rotate wants portrait or landscape");
      }
      if (!rest.empty()) return fail("rotate wants portrait or landscape");
    } else if (verb == "screenshot") {
      e.kind = ScriptEvent::Kind::Screenshot;
      if (rest.empty()) return fail("screenshot wants a file name");
      // Taken from rest directly, not through Lower, so the name keeps its case.
      e.file = std::string(rest);  // the rest of the line, so names may hold spaces
    } else {
      return fail("unknown event \"" + verb + "\"");
    }
    script.events.push_back(std::move(e));
  }
  // The runner plays events from the front and stops at the first one not yet due, so they must be
  // in time order. Lines may be written in any order; the stable sort keeps events with equal
  // times in file order, so a press and a release both at 2 seconds are not swapped.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return script;
}

std::optional<Script> LoadScript(const std::filesystem::path& file, std::string* error) {
  std::string text, why;
  switch (ReadRegularFile(file, text, why)) {
    case FileRead::Read: return ParseScript(text, file.string(), error);
    case FileRead::Missing: why = "no such file"; break;
    case FileRead::NotRegular:
    case FileRead::Failed: break;
  }
  // For the last two cases why still holds the text ReadRegularFile left in it.
  if (error) *error = file.string() + ": cannot read the script (" + why + ")";
  return std::nullopt;
}

}  // namespace engine
