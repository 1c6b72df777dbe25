/*
 * Loads and stores JSON files in layers. ParseJsonText judges the text, ReadJsonFile adds the
 * checks on the file and sets a damaged one aside, ReadShaped adds the caller's own test, and
 * ReadStoredJsonFile falls back to the copy that WriteJsonFile kept. LoadSettings uses
 * ReadJsonFile directly, so settings have no such fallback. Problems come back as nullopt or
 * false, with a line in the log.
 */
#include "services/common/json_file.h"

#include "engine/prefs/prefs.h"
#include "engine/prefs/stored_file.h"
#include "engine/res/resources.h"

namespace services {
namespace {

// The suffix is added to the full name and does not replace the extension: "a.json" becomes
// "a.json.prev".
std::filesystem::path PreviousName(const std::filesystem::path& file) { return file.string() + PREVIOUS_SUFFIX; }

// Reads `file` as ReadJsonFile does; a readable one of the wrong shape is kept aside like a damaged one.
std::optional<nlohmann::json> ReadShaped(const std::filesystem::path& file, std::string_view who,
                                         const JsonShape& shape) {
  std::optional<nlohmann::json> json = ReadJsonFile(file, who);
  // shape runs only on a parsed JSON object, so it need not test for that itself; it must hold a
  // callable, since calling an empty std::function throws.
  if (!json || shape(*json)) return json;
  std::error_code ec;
  std::filesystem::path aside = file;
  aside += DAMAGED_SUFFIX;
  std::filesystem::rename(file, aside, ec);
  engine::Log::Warning(std::string(who) + ": " + file.string() + " does not hold what it should, kept aside as " +
                       aside.filename().string());
  return std::nullopt;
}

}  // namespace

std::filesystem::path DataFolder() {
  // An empty path is the sign for "no file": ReadJsonFile and ReadStoredJsonFile both return none
  // for it without touching the disk.
  if (!engine::Prefs::HasInstance()) return {};
  const std::filesystem::path& file = engine::Prefs::Instance().File();
  return file.empty() ? std::filesystem::path{} : file.parent_path();
}

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* why) {
  // The parser keeps its own stack, but copying and writing a value recurse: a file nested
  // deeper than any of ours is damaged, and what lies below the limit is never built.
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t bound = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                             nlohmann::json&) {
    // The outermost value has depth 0 and each container adds one: in [[1]] the brackets are at 0
    // and 1 and the number at 2. An element inside 64 nested containers is therefore at 64 and is
    // refused.
    if (depth < MAX_JSON_DEPTH) return true;
    // Refusing a value only drops it, and the rest still parses as valid JSON. The flag is what
    // keeps such a cut-down document from being returned as if it were whole.
    tooDeep = true;
    return false;
  };
  // With exceptions off, a syntax error gives a discarded value, which is tested next.
  nlohmann::json json = nlohmann::json::parse(text, bound, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    if (why) *why = "not JSON";
    return std::nullopt;
  }
  if (tooDeep) {
    if (why) *why = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
    return std::nullopt;
  }
  return json;
}

namespace {

// Returns nullopt itself, so that ReadJsonFile can log, rename and give up in a single return
// statement.
std::nullopt_t SetDamagedAside(const std::filesystem::path& file, std::string_view who, const std::string& why) {
  std::error_code ec;
  std::filesystem::path aside = file;
  aside += DAMAGED_SUFFIX;
  std::filesystem::rename(file, aside, ec);
  engine::Log::Warning(std::string(who) + ": " + file.string() + " is damaged (" + why + "), kept aside as " +
                       aside.filename().string() + "; starting from defaults");
  return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view who) {
  if (file.empty()) return std::nullopt;
  std::string text, error;
  switch (engine::ReadRegularFile(file, text, error)) {
    case engine::FileRead::Missing: return std::nullopt;
    case engine::FileRead::NotRegular:
      // A pipe would hang the start, a link would lead out of the data folder: left as it is.
      engine::Log::Warning(std::string(who) + ": " + file.string() + " is not a regular file (" + error +
                           "): not read and not written over; starting from defaults");
      return std::nullopt;
    case engine::FileRead::Failed: return SetDamagedAside(file, who, "cannot read it: " + error);
    case engine::FileRead::Read: break;
  }
  std::string why;
  std::optional<nlohmann::json> json = ParseJsonText(text, &why);
  if (!json) return SetDamagedAside(file, who, why);
  // Valid JSON is not enough: a file holding [1] is set aside too, so callers can rely on getting
  // an object.
  if (!json->is_object()) return SetDamagedAside(file, who, "not a JSON object");
  return json;
}

bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& json, std::string_view who) {
  std::error_code ec;
  // The error code is not examined here: if the folder cannot be made, the write below fails and
  // reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  // With the replace handler, a string that is not valid UTF-8 is written with replacement
  // characters; the default handler would throw.
  const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (!engine::WriteFileAtomically(file, text, error, PreviousName(file))) {
    engine::Log::Warning(std::string(who) + ": cannot write " + file.string() + ": " + error);
    return false;
  }
  return true;
}

std::optional<nlohmann::json> ReadStoredJsonFile(const std::filesystem::path& file, std::string_view who,
                                                 const JsonShape& shape) {
  if (file.empty()) return std::nullopt;
  std::error_code ec;
  // Looked up before the read, because ReadShaped may rename the file away; it only chooses the
  // word in the warning. symlink_status does not follow links, so a link with no target still
  // counts as there.
  const bool there = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
  if (auto json = ReadShaped(file, who, shape)) return json;
  // Missing after an earlier run set it aside, or damaged now: the copy it replaced is the next best.
  const std::filesystem::path previous = PreviousName(file);
  // The previous copy passes the same checks, and a bad one is set aside under its own name, as in
  // "a.json.prev.damaged".
  std::optional<nlohmann::json> old = ReadShaped(previous, who, shape);
  if (old)
    engine::Log::Warning(std::string(who) + ": " + file.filename().string() + (there ? " unreadable" : " missing") +
                         ", using its previous good copy " + previous.filename().string());
  return old;
}

nlohmann::json LoadSettings(std::string_view defaultsResource, const std::filesystem::path& dataFile,
                            std::string_view who) {
  nlohmann::json settings = nlohmann::json::object();
  if (auto text = engine::Resources::Instance().LoadText(defaultsResource)) {
    std::optional<nlohmann::json> defaults = ParseJsonText(*text);
    if (defaults && defaults->is_object()) {
      settings = std::move(*defaults);
    } else {
      engine::Log::Warning(std::string(who) + ": shipped defaults are not a JSON object");
    }
  }
  if (auto local = ReadJsonFile(dataFile, who)) {
    // Only top-level keys are merged: defaults {"a":{"x":1,"y":2}} under a file with {"a":{"x":5}}
    // give {"a":{"x":5}}, without y. Keys the defaults lack are added.
    for (auto& [key, value] : local->items()) settings[key] = std::move(value);
  }
  return settings;
}

}  // namespace services
