#include "services/common/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/prefs/prefs.h"
#include "engine/prefs/stored_file.h"
#include "engine/res/resources.h"

namespace services {
namespace {

std::filesystem::path PreviousName(const std::filesystem::path& file) { return file.string() + PREVIOUS_SUFFIX; }

// Reads `file` as ReadJsonFile does; a readable one of the wrong shape is kept aside like a damaged one.
std::optional<nlohmann::json> ReadShaped(const std::filesystem::path& file, std::string_view who,
                                         const JsonShape& shape) {
  std::optional<nlohmann::json> json = ReadJsonFile(file, who);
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
  if (!engine::Prefs::HasInstance()) return {};
  const std::filesystem::path& file = engine::Prefs::Instance().File();
  return file.empty() ? std::filesystem::path{} : file.parent_path();
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string_view who) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (in.bad() || json.is_discarded()) {
    std::filesystem::path aside = file;
    aside += DAMAGED_SUFFIX;
    std::filesystem::rename(file, aside, ec);
    engine::Log::Warning(std::string(who) + ": " + file.string() + " is damaged, kept aside as " +
                         aside.filename().string() + "; starting from defaults");
    return std::nullopt;
  }
  return json;
}

bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& json, std::string_view who) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!engine::WriteFileAtomically(file, json.dump(2) + '\n', error, PreviousName(file))) {
    engine::Log::Warning(std::string(who) + ": cannot write " + file.string() + ": " + error);
    return false;
  }
  return true;
}

std::optional<nlohmann::json> ReadStoredJsonFile(const std::filesystem::path& file, std::string_view who,
                                                 const JsonShape& shape) {
  if (file.empty()) return std::nullopt;
  std::error_code ec;
  const bool there = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
  if (auto json = ReadShaped(file, who, shape)) return json;
  // Missing after an earlier run set it aside, or damaged now: the copy it replaced is the next best.
  const std::filesystem::path previous = PreviousName(file);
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
    nlohmann::json defaults = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (defaults.is_object()) {
      settings = std::move(defaults);
    } else {
      engine::Log::Warning(std::string(who) + ": shipped defaults are not a JSON object");
    }
  }
  if (auto local = ReadJsonFile(dataFile, who)) {
    if (local->is_object()) {
      for (auto& [key, value] : local->items()) settings[key] = value;
    } else {
      engine::Log::Warning(std::string(who) + ": " + dataFile.string() + " is not a JSON object, left out");
    }
  }
  return settings;
}

}  // namespace services
