/*
 * Saves canvases as PNG files below a root folder, adds JSON sidecars, and keeps a list of the
 * pictures saved. Picture and Atlas write their files first and call Record last, so a throw on
 * the way leaves no entry. File writing runs outside the mutex, which guards only the list.
 */
#include "output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace artgen {

void WriteFileAtomically(const std::string& path, const std::string& text) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(path).parent_path());
  const std::string aside = path + ".part";
  {
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings late write errors into the check below, before the rename; on failure
    // the old target stays untouched. The inner scope closes the stream before the file is moved.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + aside);
  }
  fs::rename(aside, path);
}

void Output::Picture(const std::string& path, const Canvas& canvas, const std::string& note,
                     const Border* border) {
  canvas.SavePng(root_ + "/" + path + ".png");
  if (border != nullptr) {
    nlohmann::ordered_json j;
    j["border"] = {border->left, border->top, border->right, border->bottom};
    WriteFileAtomically(root_ + "/" + path + ".json", j.dump(1) + "\n");
  }
  Record({path, canvas.width(), canvas.height(), note, false, border != nullptr});
}

void Output::Atlas(const std::string& path, const Canvas& sheet,
                   const std::vector<AtlasSprite>& sprites, const std::string& note) {
  const std::string file = std::filesystem::path(path).filename().string() + ".png";
  sheet.SavePng(root_ + "/" + path + ".png");
  nlohmann::ordered_json j;
  j["image"] = file;
  // Starts as an object so that no sprites gives {} rather than null; a repeated name keeps the
  // last rectangle.
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const auto& s : sprites) list[s.name] = {{"x", s.x}, {"y", s.y}, {"w", s.w}, {"h", s.h}};
  j["sprites"] = list;
  WriteFileAtomically(root_ + "/" + path + ".json", j.dump(1) + "\n");
  Record({path, sheet.width(), sheet.height(), note, true, false});
}

std::vector<Written> Output::Entries() const {
  std::lock_guard lock(mutex_);
  std::vector<Written> copy = written_;
  std::sort(copy.begin(), copy.end(),
            [](const Written& a, const Written& b) { return a.path < b.path; });
  return copy;
}

void Output::Record(Written w) {
  std::lock_guard lock(mutex_);
  written_.push_back(std::move(w));
}

}  // namespace artgen
