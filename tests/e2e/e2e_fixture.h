#pragma once
// End-to-end runs of the game program: `spider --headless` with a script over a fresh data folder,
// then a look at what it stored and drew. Where a script needs to know where things are on the
// screen (buttons, the cards of the dealt game), the same scene is built in this process and asked.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/flow_fixture.h"
#include "app/screens/ui_home.h"
#include "engine/ui/button.h"
#include "engine/core/random.h"

namespace e2e {

namespace fs = std::filesystem;
using flowtest::GameHarness;

inline const fs::path SPIDER = fs::path(SPIDER_BINARY_DIR) / "app" / "spider";
inline constexpr uint64_t SEED = 20240507;

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and error
  bool Said(std::string_view fragment) const { return output.find(fragment) != std::string::npos; }
};

// Timed input in the program's script format.
class Script {
 public:
  void Tap(double t, engine::Vec2 p) { Line(t, fmt::format("tap {:.0f} {:.0f}", p.x, p.y)); }
  // A drag as a player makes it: press, two moves, release.
  void Drag(double t, engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 mid = from + (to - from) * 0.5f;
    Line(t, fmt::format("press {:.0f} {:.0f}", from.x, from.y));
    Line(t + STEP, fmt::format("move {:.0f} {:.0f}", mid.x, mid.y));
    Line(t + 2 * STEP, fmt::format("move {:.0f} {:.0f}", to.x, to.y));
    Line(t + 3 * STEP, fmt::format("release {:.0f} {:.0f}", to.x, to.y));
  }
  void Back(double t) { Line(t, "key escape"); }
  void Shot(double t, const fs::path& file) { Line(t, "screenshot " + file.string()); }
  const std::string& Text() const { return text_; }

 private:
  static constexpr double STEP = 0.05;
  void Line(double t, const std::string& what) { text_ += fmt::format("{:.2f} {}\n", t, what); }
  std::string text_;
};

// The middle of a node on the screen, in window pixels.
inline engine::Vec2 Where(const engine::Node& n) { return GameHarness::ToWindow(n.worldRect().center()); }

// A file the run wrote, whole ("" when it is not there).
inline std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class E2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(SPIDER)) << SPIDER << " is not built";
    std::string tmpl = (fs::temp_directory_path() / "e2e_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    engine::Log::SetStderr(false);
  }
  void TearDown() override {
    engine::Prefs::ResetInstance();
    engine::Resources::ResetInstance();
    engine::Log::SetStderr(true);
    // SPIDER_E2E_KEEP=1 keeps the folders and screenshots of passing runs too.
    const char* keep = getenv("SPIDER_E2E_KEEP");
    if (HasFailure() || (keep && *keep == '1')) {
      std::cout << "e2e files kept in " << root_ << "\n";
    } else {
      fs::remove_all(root_);
    }
  }

  // A data folder for one run. Ads and self-promotion are switched off in its configuration
  // unless asked for: a full-screen ad would take the input the script means for the table.
  fs::path Dir(const std::string& name, bool ads = false) const {
    fs::create_directories(root_ / name);
    if (!ads) {
      Configure(root_ / name, {{"ad_opts", "banner_on=0;full_on=0;rewardedvideo_on=0;rvfull_on=0;rect_on=0"},
                               {"ad_provider", "maxm=1"}, {"adm_provider", "maxm=1"}});
    }
    return root_ / name;
  }
  // The shipped engine remote settings with some values replaced, as the data folder's own.
  static void Configure(const fs::path& data, const nlohmann::json& values) {
    std::ifstream in(fs::path(SPIDER_ASSETS_DIR) / "Services" / "remote_settings.json");
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded()) settings = nlohmann::json::object();
    for (const auto& [key, value] : values.items()) settings["values"][key] = value;
    std::ofstream(data / "remote_settings.json") << settings.dump();
  }

  // One headless run of the program over a data folder; or one in a window (on SDL's dummy
  // video driver, in real time) of the headless run's size.
  RunResult Spider(const fs::path& data, const Script& script, double seconds, uint64_t seed = SEED,
                   bool headless = true) {
    const fs::path scriptFile = data.parent_path() / (data.filename().string() + ".script");
    std::ofstream(scriptFile) << script.Text();
    const std::string mode =
        headless ? std::string("--headless") : fmt::format("--size {}x{}", flowtest::SCREEN_W, flowtest::SCREEN_H);
    const std::string cmd = fmt::format(
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '{}' {} --data-dir '{}' --script '{}' --seconds {} "
        "--seed {} 2>&1",
        SPIDER.string(), mode, data.string(), scriptFile.string(), seconds, seed);
    RunResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }

  // The stored settings a run left behind.
  static engine::Prefs Stored(const fs::path& data) {
    engine::Prefs p;
    p.Open(data);
    return p;
  }
  static nlohmann::json StoredJson(const fs::path& data, std::string_view key) {
    return nlohmann::json::parse(Stored(data).GetString(key, "null"));
  }

  // The colour of a screenshot's pixel (window coordinates), or nothing when unreadable.
  static std::optional<SDL_Color> Pixel(const fs::path& png, int x, int y) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return c;
  }

  // The scene as the program builds it, in this process, over a copy of a data folder (or a
  // fresh one), with the program's seed.
  std::unique_ptr<GameHarness> Twin(const fs::path& data, uint64_t seed = SEED) {
    const fs::path copy = Dir("twin" + std::to_string(++twins_));
    for (const char* file : {engine::Prefs::FILE_NAME, "remote_settings.json"}) {
      if (!data.empty() && fs::exists(data / file)) {
        fs::copy_file(data / file, copy / file, fs::copy_options::overwrite_existing);
      }
    }
    auto h = std::make_unique<GameHarness>(copy);
    engine::Random::Shared().Seed(seed);
    h->Start();
    return h;
  }

  // A data folder whose saved game is one move before its win (the move: the top card of the
  // second column onto the first), and a script that continues it from the home screen at
  // `homeAt` and makes that move at `moveAt`.
  fs::path OneMoveFromWin(double homeAt, double moveAt, Script& script) {
    const fs::path data = Dir("data");
    {
      GameHarness prepare(data);
      prepare.Start();
      prepare.Run(homeAt);
      prepare.NewGame();
      prepare.ArrangeNearWin();
    }  // stopping pauses: the game one move before its win is saved
    auto twin = Twin(data);
    twin->Run(homeAt);
    const engine::Node& cont = twin->ui().GetUIView<app::UIHome>()->continueBtn->node();
    script.Tap(homeAt, Where(cont));
    twin->TapNode(cont);
    const core::Card& ace = *twin->StackAt(1).GetTopCard();
    script.Drag(moveAt, GameHarness::GrabPoint(ace), GameHarness::DropPoint(ace, twin->StackAt(0)));
    return data;
  }

  fs::path root_;

 private:
  int twins_ = 0;
};


}  // namespace e2e
