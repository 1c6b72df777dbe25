// The layers' arrows point down only: every #include "..." of engine/, services/, core/, kit/
// and app/ is read, and one that points the wrong way is named by its file and line.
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

// "kit/ads/ad_logic.cpp:12: kit includes app/ui/ui_manager.h"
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
        // Only arrows between the layers count; a path into another folder is not one.
        if (target == layer || !Allowed().contains(target) || allowed.contains(target)) continue;
        found.push_back(fs::relative(file, sourceRoot).generic_string() + ":" + std::to_string(number) + ": " + layer +
                        " includes " + m[1].str());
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
  };
  for (const File& f : files) {
    fs::create_directories((root / f.path).parent_path());
    std::ofstream(root / f.path) << f.text;
  }
  const std::vector<std::string> expected = {
      "core/c.cpp:2: core includes kit/k.h",
      "core/c.cpp:3: core includes app/y.h",
      "engine/a/a.h:4: engine includes core/x.h",
      "kit/ads/k.h:2: kit includes core/c.h",
      "services/s.cpp:3: services includes kit/k.h",
  };
  EXPECT_EQ(WrongIncludes(root), expected);
  fs::remove_all(root);
}

}  // namespace
