#include "engine/prefs/prefs_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine::prefs_file {
namespace {

using json = nlohmann::json;

// On disk: {"format": 1, "values": {"<key>": {"type": "int"|"float"|"string", "value": ...}}}
constexpr int FILE_FORMAT = 1;
constexpr std::string_view TYPE_MEMBER = "\"type\"";

json ToJson(const Prefs::Value& v) {
  if (const int* i = std::get_if<int>(&v)) return {{"type", "int"}, {"value", *i}};
  if (const float* f = std::get_if<float>(&v)) return {{"type", "float"}, {"value", *f}};
  return {{"type", "string"}, {"value", std::get<std::string>(v)}};
}

// One stored entry; false when its shape is not one we write.
bool FromJson(const json& j, Prefs::Value& out) {
  if (!j.is_object() || !j.contains("type") || !j.contains("value")) return false;
  const auto& type = j["type"];
  const auto& value = j["value"];
  if (type == "int" && value.is_number_integer()) {
    // Read unsigned numbers as such: a huge one must not wrap round into range.
    if (value.is_number_unsigned()) {
      if (value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(value.get<uint64_t>());
      return true;
    }
    const auto n = value.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (type == "float" && value.is_number()) {
    // A number past the float range has no float value (converting it is undefined).
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (type == "string" && value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  return false;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipSpace(std::string_view t, size_t i) {
  while (i < t.size() && IsSpace(t[i])) ++i;
  return i;
}

// The closing quote of the JSON string opening at `open`, or npos. Our writer escapes every
// line break, so a raw one means the string is damaged.
size_t StringEnd(std::string_view t, size_t open) {
  for (size_t i = open + 1; i < t.size(); ++i) {
    if (t[i] == '\\') {
      ++i;
    } else if (t[i] == '"') {
      return i;
    } else if (t[i] == '\n') {
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// One past the '}' closing the entry opening at `open`, or npos. An entry holds no object, so
// a second '{' before its '}' means that brace was lost: the entry ends unread there rather
// than taking the entries after it with it.
size_t EntryEnd(std::string_view t, size_t open) {
  for (size_t i = open + 1; i < t.size(); ++i) {
    if (t[i] == '"') {
      i = StringEnd(t, i);
      if (i == std::string_view::npos) return i;
    } else if (t[i] == '{') {
      return std::string_view::npos;
    } else if (t[i] == '}') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// Searches the text for `"<key>": {"type" ...}` and reads each such entry on its own.
void Recover(std::string_view t, ReadResult& out) {
  size_t rest = 0;  // where the text after the last entry read begins
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '"') continue;
    const size_t keyEnd = StringEnd(t, i);
    if (keyEnd == std::string_view::npos) continue;
    size_t p = SkipSpace(t, keyEnd + 1);
    if (p >= t.size() || t[p] != ':') {
      i = keyEnd;
      continue;
    }
    const size_t open = SkipSpace(t, p + 1);
    if (open >= t.size() || t[open] != '{' || t.substr(SkipSpace(t, open + 1), TYPE_MEMBER.size()) != TYPE_MEMBER) {
      i = keyEnd;
      continue;
    }
    const json key = json::parse(t.substr(i, keyEnd + 1 - i), nullptr, false);
    const size_t end = EntryEnd(t, open);
    const std::string name = key.is_string() ? key.get<std::string>() : std::string(t.substr(i + 1, keyEnd - i - 1));
    if (end == std::string_view::npos) {
      out.skipped.push_back(name);
      i = keyEnd;
      continue;
    }
    Prefs::Value v;
    const json entry = json::parse(t.substr(open, end - open), nullptr, false);
    rest = end;
    if (key.is_string() && FromJson(entry, v)) {
      out.values.insert_or_assign(name, std::move(v));
      i = end - 1;
    } else {
      // Read on from the key: what looked like this entry's end may belong to the next one.
      out.skipped.push_back(name);
      i = keyEnd;
    }
  }
  // A whole file ends with the store's two closing braces right after its last entry.
  std::string_view tail = t.substr(rest);
  std::string closing;
  for (char c : tail)
    if (!IsSpace(c) && c != ',') closing.push_back(c);
  out.truncated = closing != "}}";
}

}  // namespace

ReadResult Parse(std::string_view text) {
  ReadResult out;
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_object() && root.contains("values") && root["values"].is_object()) {
    out.whole = true;
    for (const auto& [key, entry] : root["values"].items()) {
      Prefs::Value v;
      if (FromJson(entry, v)) {
        out.values.emplace(key, std::move(v));
      } else {
        out.skipped.push_back(key);
      }
    }
    return out;
  }
  Recover(text, out);
  return out;
}

std::string Write(const Prefs::Values& values) {
  json entries = json::object();
  for (const auto& [key, v] : values) entries[key] = ToJson(v);
  const json root = {{"format", FILE_FORMAT}, {"values", std::move(entries)}};
  // Invalid UTF-8 in a stored text is replaced rather than failing the whole save.
  return root.dump(1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine::prefs_file
