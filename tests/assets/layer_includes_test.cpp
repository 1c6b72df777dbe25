// The layers' arrows point down only: every #include "..." of engine/, services/, core/, kit/
// and app/ is read, and one that points the wrong way is named by its file and line. Inside a
// layer the folders that have an order keep it too: core's shared helpers, then the table, the
// rules, play and the saved game; kit/util under every other kit folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What each layer may include, besides itself.
const std::map<std::string, std::set<std::string>>& Allowed() {
  static const std::map<std::string, std::set<std::string>> allowed = {
      {"engine", {}},
      {"services", {"engine"}},
      {"core", {"services", "engine"}},
      {"kit", {"services", "engine"}},
      {"app", {"kit", "core", "services", "engine"}},
  };
  return allowed;
}

// The order of the folders inside a layer: a ranked folder includes itself and folders of a
// lower rank only. "" is the layer's own top level (core/app_hooks.h). A layer's folders that
// are not listed are not ranked: they may include any folder of their layer.
const std::map<std::string, std::map<std::string, int>>& FolderRanks() {
  static const std::map<std::string, std::map<std::string, int>> ranks = {
      {"core", {{"bus", 0}, {"res", 0}, {"levels", 0}, {"", 1}, {"table", 2}, {"rules", 3}, {"play", 4}, {"save", 5}}},
      {"kit", {{"util", 0}}},
  };
  return ranks;
}

// "core/table/card.cpp" -> "table"; "core/app_hooks.h" -> ""
std::string FolderOf(const std::string& path) {
  const size_t first = path.find('/');
  if (first == std::string::npos) return {};
  const size_t second = path.find('/', first + 1);
  return second == std::string::npos ? std::string() : path.substr(first + 1, second - first - 1);
}

// Whether an include from one folder of a layer to another breaks the layer's order.
bool AgainstTheOrder(const std::string& layer, const std::string& from, const std::string& to) {
  const auto layerRanks = FolderRanks().find(layer);
  if (layerRanks == FolderRanks().end() || from == to) return false;
  const auto& ranks = layerRanks->second;
  const auto source = ranks.find(from);
  if (source == ranks.end()) return false;
  const auto target = ranks.find(to);
  return target == ranks.end() || target->second >= source->second;
}

// "kit/ads/ad_logic.cpp:12: kit includes app/ui/ui_manager.h"
// "core/table/card.cpp:5: core/table includes core/play/game_score.h"
std::vector<std::string> WrongIncludes(const fs::path& sourceRoot) {
  static const std::regex include(R"re(^\s*#\s*include\s*"(([^"/]+)/[^"]*)")re");
  std::vector<std::string> found;
  for (const auto& [layer, allowed] : Allowed()) {
    const fs::path dir = sourceRoot / layer;
    if (!fs::is_directory(dir)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const fs::path& p = entry.path();
      if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) files.push_back(p);
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[2];
        const std::string where = fs::relative(file, sourceRoot).generic_string();
        if (target == layer) {
          const std::string from = FolderOf(where);
          if (AgainstTheOrder(layer, from, FolderOf(m[1].str())))
            found.push_back(where + ":" + std::to_string(number) + ": " + layer + (from.empty() ? "" : "/" + from) +
                            " includes " + m[1].str());
          continue;
        }
        // Only arrows between the layers count; a path into another folder is not one.
        if (!Allowed().contains(target) || allowed.contains(target)) continue;
        found.push_back(where + ":" + std::to_string(number) + ": " + layer + " includes " + m[1].str());
      }
    }
  }
  return found;
}

TEST(LayerIncludes, NoArrowOfTheSourceTreePointsTheWrongWay) {
  const std::vector<std::string> wrong = WrongIncludes(SPIDER_SOURCE_DIR);
  std::string listed;
  for (const std::string& w : wrong) listed += "\n  " + w;
  EXPECT_TRUE(wrong.empty()) << "includes against the layers:" << listed;
}

TEST(LayerIncludes, EveryForbiddenArrowIsNamedByFileAndLine) {
  const fs::path root = fs::temp_directory_path() / ("layer_includes_" + std::to_string(::getpid()));
  fs::remove_all(root);
  struct File {
    const char* path;
    const char* text;
  };
  const File files[] = {
      {"engine/a/a.h", "#pragma once\n#include <vector>\n#include \"engine/b.h\"\n#include \"core/x.h\"\n"},
      {"services/s.cpp", "#include \"services/s.h\"\n#include \"engine/e.h\"\n  # include \"kit/k.h\"\n"},
      {"core/c.cpp", "#include \"services/s.h\"\n#include \"kit/k.h\"\n#include \"app/y.h\"\n"},
      {"kit/ads/k.h", "// #include \"app/not_an_include.h\"\n#include \"core/c.h\"\n#include \"services/s.h\"\n"},
      {"app/z.cpp", "#include \"kit/k.h\"\n#include \"core/c.h\"\n#include \"services/s.h\"\n#include \"engine/e.h\"\n"},
      {"app/notes.txt", "#include \"engine/ignored.h\"\n"},
      {"engine/local.cpp", "#include \"local.h\"\n#include \"tools/t.h\"\n"},
      {"core/table/t.cpp",
       "#include \"core/table/t.h\"\n#include \"core/bus/b.h\"\n#include \"core/app_hooks.h\"\n"
       "#include \"core/rules/r.h\"\n#include \"core/play/p.h\"\n"},
      {"core/rules/r.cpp", "#include \"core/table/t.h\"\n#include \"core/save/s.h\"\n#include \"core/res/x.h\"\n"},
      {"core/play/p.cpp", "#include \"core/levels/l.h\"\n#include \"core/rules/r.h\"\n#include \"core/newfolder/n.h\"\n"},
      {"core/save/s.cpp", "#include \"core/play/p.h\"\n#include \"core/rules/r.h\"\n#include \"core/table/t.h\"\n"},
      {"core/bus/b.cpp", "#include \"core/res/x.h\"\n#include \"core/app_hooks.h\"\n"},
      {"core/app_hooks.cpp", "#include \"core/levels/l.h\"\n#include \"core/table/t.h\"\n"},
      {"kit/util/u.cpp", "#include \"kit/util/v.h\"\n#include \"kit/ads/a.h\"\n"},
      {"kit/ads/a.cpp", "#include \"kit/util/u.h\"\n#include \"kit/config/c.h\"\n"},
  };
  for (const File& f : files) {
    fs::create_directories((root / f.path).parent_path());
    std::ofstream(root / f.path) << f.text;
  }
  const std::vector<std::string> expected = {
      "core/app_hooks.cpp:2: core includes core/table/t.h",
      "core/bus/b.cpp:1: core/bus includes core/res/x.h",
      "core/bus/b.cpp:2: core/bus includes core/app_hooks.h",
      "core/c.cpp:2: core includes kit/k.h",
      "core/c.cpp:3: core includes app/y.h",
      "core/play/p.cpp:3: core/play includes core/newfolder/n.h",
      "core/rules/r.cpp:2: core/rules includes core/save/s.h",
      "core/table/t.cpp:4: core/table includes core/rules/r.h",
      "core/table/t.cpp:5: core/table includes core/play/p.h",
      "engine/a/a.h:4: engine includes core/x.h",
      "kit/ads/k.h:2: kit includes core/c.h",
      "kit/util/u.cpp:2: kit/util includes kit/ads/a.h",
      "services/s.cpp:3: services includes kit/k.h",
  };
  EXPECT_EQ(WrongIncludes(root), expected);
  fs::remove_all(root);
}

}  // namespace
