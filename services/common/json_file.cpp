#include "services/common/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/prefs/prefs.h"
#include "engine/res/resources.h"

namespace services {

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
  std::filesystem::path aside = file;
  aside += TEMP_SUFFIX;
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    out.flush();
    if (!out) {
      engine::Log::Warning(std::string(who) + ": cannot write " + aside.string());
      std::filesystem::remove(aside, ec);
      return false;
    }
  }
  std::filesystem::rename(aside, file, ec);
  if (ec) {
    engine::Log::Warning(std::string(who) + ": cannot replace " + file.string() + ": " + ec.message());
    std::filesystem::remove(aside, ec);
    return false;
  }
  return true;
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
