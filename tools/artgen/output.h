// Writes pictures and atlases under the assets root in the formats the game's resource
// layer reads, and keeps a list of everything written.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "paint.h"

namespace artgen {

// Nine-slice border in pixels: the part of each edge that does not stretch.
struct Border {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct AtlasSprite {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
};

struct Written {
  std::string path;  // resource path, without extension
  int width = 0, height = 0;
  std::string note;
  bool atlas = false;
  bool sliced = false;
};

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}

  // <root>/<path>.png, with a <path>.json sidecar holding the border when one is given.
  void Picture(const std::string& path, const Canvas& canvas, const std::string& note,
               const Border* border = nullptr);
  // <root>/<path>.png and <root>/<path>.json listing the named rectangles.
  void Atlas(const std::string& path, const Canvas& sheet, const std::vector<AtlasSprite>& sprites,
             const std::string& note);

  const std::string& root() const { return root_; }
  std::vector<Written> Entries() const;  // sorted by path

 private:
  void Record(Written w);
  std::string root_;
  mutable std::mutex mutex_;
  std::vector<Written> written_;
};

// Writes text beside the target and renames it into place.
void WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace artgen
