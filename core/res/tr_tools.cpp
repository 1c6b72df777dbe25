/*
 * Gathers independent helpers for time text, file access, list minimum and application settings.
 * They keep no state of their own, and the file functions report failure through their results,
 * with failed writes and copies also logged.
 */
#include "core/res/tr_tools.h"

#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/prefs/stored_file.h"
#include "engine/runner/application.h"
#include "engine/screen/screen.h"

namespace core {

// 75 gives "01:15" and 3725 gives "01:02:05": one hour, then 125 remaining seconds hold two
// minutes, and 3725 % 60 leaves 5.
std::string TRTools::TimeString(int64_t t) {
  if (t == 0) return "00:00";
  const int64_t hours = t / SECONDS_PER_HOUR;
  if (hours == 0) return fmt::format("{0:02d}:{1:02d}", t / SECONDS_PER_MINUTE, t % SECONDS_PER_MINUTE);
  return fmt::format("{0:02d}:{1:02d}:{2:02d}", hours, (t % SECONDS_PER_HOUR) / SECONDS_PER_MINUTE,
                     t % SECONDS_PER_MINUTE);
}

int64_t TRTools::UnixTimestamp() { return engine::WallClock::UnixSeconds(); }

std::optional<std::string> TRTools::LoadTextFile(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  std::string text, error;
  // Whatever the reason for a failed read, the caller just gets nothing; the error text is
  // dropped.
  if (engine::ReadRegularFile(path, text, error) != engine::FileRead::Read) return std::nullopt;
  return text;
}

bool TRTools::WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  if (path.empty()) return false;
  std::string error;
  if (!engine::WriteFileAtomically(path, text, error)) {
    engine::Log::Warning("cannot write " + path.string() + ": " + error);
    return false;
  }
  return true;
}

bool TRTools::CopyFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
  std::error_code ec;
  // The error_code form does not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(source, ec)) {
    engine::Log::Warning("file not exists srcFilename : " + source.string());
    return false;
  }
  // Replaces an existing file but creates no folders, so the destination's directory must already
  // be there.
  std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, ec);
  // An older destination still standing is no proof of this copy.
  if (ec) {
    engine::Log::Warning("cannot copy " + source.string() + " to " + destination.string() + ": " + ec.message());
    return false;
  }
  if (std::filesystem::exists(destination, ec)) {
    engine::Log::Info("Copy Success ! " + destination.string());
    return true;
  }
  return false;
}

int TRTools::MinAtIntList(const std::vector<int>& list) {
  // Starting from the first element needs no sentinel value, so negative numbers work too.
  int m = list.front();
  for (int v : list) m = v < m ? v : m;
  return m;
}

void TRTools::SetDragThresholdAndFrameRate(int frameRate) {
  engine::Application::SetTargetFrameRate(frameRate);
  const float dpi = engine::Screen::Instance().dpi();
  // Rounded up to whole pixels: a dpi of 163 gives 16.3, hence a threshold of 17.
  const int threshold = int(std::ceil(dpi / DPI_PER_DRAG_PIXEL));
  engine::Log::Info(fmt::format("pi: {0} ,threshold : {1}", dpi, threshold));
  // Without a current event system the frame rate is still set and the threshold is skipped.
  if (auto* events = engine::EventSystem::Current()) events->SetDragThreshold(threshold);
}

}  // namespace core

namespace core {
void TRTools::OnAndroidMoveToBack() { engine::Application::MoveToBack(); }
}  // namespace core
