#pragma once
// The campaign file as read: every field that is missing or of the wrong type takes its
// default (with a warning), so a damaged file costs only what is damaged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct JsonSelfAdJsonApp {
  std::vector<std::string> portrait_pic;
  std::vector<std::string> lanscape_pic;
  std::string url;
  int priority = 0;
  std::string id;
  std::string title;
  std::string desc;
  int reward = 0;
};

struct JsonSelfAd {
  std::string show;
  std::vector<std::string> icon;
  std::vector<JsonSelfAdJsonApp> app;

  // Empty with `error` set when the text is no JSON at all.
  static std::optional<JsonSelfAd> FromJson(std::string_view text, std::string& error);
};

}  // namespace kit
