#include "kit/selfad/json_self_ad.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "kit/util/pell_log.h"

namespace kit {

namespace {

using nlohmann::json;

void Damaged(std::string_view where, std::string_view why) {
  PellLog::Warning("SelfAd campaign file: " + std::string(where) + " " + std::string(why) +
                   ", read as its default");
}

void ReadText(const json& obj, const char* key, std::string& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (it->is_string()) {
    out = it->get<std::string>();
  } else {
    Damaged(key, "is not a text");
  }
}

void ReadInt(const json& obj, const char* key, int& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (it->is_number_integer() && it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX) {
    out = static_cast<int>(it->get<int64_t>());
  } else {
    Damaged(key, "is not a whole number");
  }
}

void ReadLines(const json& obj, const char* key, std::vector<std::string>& out) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (!it->is_array()) {
    Damaged(key, "is not a list");
    return;
  }
  for (const json& line : *it) {
    if (line.is_string()) {
      out.push_back(line.get<std::string>());
    } else {
      Damaged(key, "holds a line that is not a text");
    }
  }
}

JsonSelfAdJsonApp ReadApp(const json& obj) {
  JsonSelfAdJsonApp app;
  ReadLines(obj, "portrait_pic", app.portrait_pic);
  ReadLines(obj, "lanscape_pic", app.lanscape_pic);
  ReadText(obj, "url", app.url);
  ReadInt(obj, "priority", app.priority);
  ReadText(obj, "id", app.id);
  ReadText(obj, "title", app.title);
  ReadText(obj, "desc", app.desc);
  ReadInt(obj, "reward", app.reward);
  return app;
}

}  // namespace

std::optional<JsonSelfAd> JsonSelfAd::FromJson(std::string_view text, std::string& error) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  JsonSelfAd out;
  if (!doc.is_object()) {
    Damaged("the whole file", "is not an object");
    return out;
  }
  ReadText(doc, "show", out.show);
  ReadLines(doc, "icon", out.icon);
  auto apps = doc.find("app");
  if (apps != doc.end() && !apps->is_array()) {
    Damaged("app", "is not a list");
  } else if (apps != doc.end()) {
    for (const json& entry : *apps) {
      if (entry.is_object()) {
        out.app.push_back(ReadApp(entry));
      } else {
        Damaged("app", "holds an entry that is not an object");
      }
    }
  }
  return out;
}

}  // namespace kit
