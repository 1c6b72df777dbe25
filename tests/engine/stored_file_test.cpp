// The safe-file layer against a planted data folder: reads, aside files, appends and the
// folder lock never follow a link, never wait on a pipe, never read without a bound; logs and
// other appended files stay below their size without losing or cutting a line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/prefs/stored_file.h"
#include "planted_files.h"

namespace fs = std::filesystem;
using planted::Kind;

namespace {

// Time allowed to calls that could otherwise wait for ever on a pipe or an endless file.
constexpr auto LIMIT = std::chrono::seconds(20);

// Each kind is tried as the target of a read, an atomic write and an append. Huge stands apart:
// its read ends in Failed rather than NotRegular, and the write and append checks are skipped for
// it, because they rest on the target not being a regular file.
TEST(StoredFileTest, APlantedFileIsNeitherReadNorReplacedNorAppendedTo) {
  const struct {
    Kind kind;
    engine::FileRead read;
  } cases[] = {
      {Kind::Pipe, engine::FileRead::NotRegular},       {Kind::LinkToDecoy, engine::FileRead::NotRegular},
      {Kind::LinkToZero, engine::FileRead::NotRegular}, {Kind::Folder, engine::FileRead::NotRegular},
      {Kind::Huge, engine::FileRead::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(planted::Name(c.kind));
    // A fresh folder for each kind, so a leftover or a touched decoy from one case cannot colour
    // the next.
    planted::Folder f;
    const fs::path file = f.Data() / "notifications.json";
    f.Plant(c.kind, file);
    planted::Within(LIMIT, planted::Name(c.kind), [&] {
      std::string text, error;
      EXPECT_EQ(engine::ReadRegularFile(file, text, error), c.read);
      EXPECT_TRUE(text.empty());
      EXPECT_FALSE(error.empty());
      if (c.kind != Kind::Huge) {
        EXPECT_FALSE(engine::WriteFileAtomically(file, "{}", error));
        engine::AppendFile log(file, file.string() + ".1", 1000);
        EXPECT_FALSE(log.Open(error));
        EXPECT_FALSE(log.IsOpen());
      }
    });
    EXPECT_TRUE(f.DecoyIntact());
    // A refused write must give up without leaving its aside file behind.
    EXPECT_FALSE(fs::exists(engine::AsideName(file)));
    if (c.kind != Kind::Huge) {
      // symlink_status looks at the link itself. A check that followed it would see the decoy, a
      // regular file, and report a replaced link wrongly.
      EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file))) << "left as it was";
    }
  }
}

TEST(StoredFileTest, APipeWithAReaderIsNotAppendedTo) {
  planted::Folder f;
  const fs::path file = f.Data() / "spider.log";
  f.Plant(Kind::Pipe, file);
  // O_NONBLOCK lets this open return although the pipe has no writer yet. With a reader present, a
  // non-blocking open for writing would succeed too, so the refusal below has to come from
  // checking the kind of file, not from a failed open.
  const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string error;
  engine::AppendFile log(file, file.string() + ".1", 1000);
  EXPECT_FALSE(log.Open(error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  char byte;
  // Zero means no writer is connected and -1 means no data is waiting; both show that no byte went
  // into the pipe.
  EXPECT_LE(::read(reader, &byte, 1), 0);
  ::close(reader);
}

// Here the target is an ordinary file and the planted thing sits at the aside name. The outcome is
// all or nothing: the target holds the whole new text or still the whole old one, and the decoy is
// untouched either way.
TEST(StoredFileTest, ThePlantedAsideFileIsNeverWrittenThrough) {
  const struct {
    Kind kind;
    bool written;
  } cases[] = {
      {Kind::LinkToDecoy, true}, {Kind::LinkToZero, true}, {Kind::Huge, true},  // a stale aside: replaced
      {Kind::Pipe, false},       {Kind::Folder, false},                          // not ours to remove
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(planted::Name(c.kind));
    planted::Folder f;
    const fs::path file = f.Data() / "games_profile.json";
    std::ofstream(file) << "old";
    f.Plant(c.kind, engine::AsideName(file));
    planted::Within(LIMIT, planted::Name(c.kind), [&] {
      std::string error;
      EXPECT_EQ(engine::WriteFileAtomically(file, "new", error), c.written) << error;
    });
    EXPECT_EQ(planted::Read(file), c.written ? "new" : "old");
    EXPECT_TRUE(f.DecoyIntact());
    if (c.written) {
      // Asked through symlink_status, so a link left at the aside name is noticed even if it
      // points nowhere.
      EXPECT_FALSE(fs::exists(fs::symlink_status(engine::AsideName(file))));
    }
  }
}

// Lines "<n> ..." of both files, previous first.
std::vector<int> LineNumbers(const fs::path& file, const fs::path& previous, bool& whole) {
  std::vector<int> numbers;
  whole = true;
  // Previous comes first because it holds the older lines; the numbers then come out in the order
  // they were written.
  for (const fs::path& p : {previous, file}) {
    std::istringstream in(planted::Read(p));
    std::string line;
    while (std::getline(in, line)) {
      // getline drops the newline, so a whole 41-byte line shows up here as 40 characters ending
      // in the full stop.
      const bool complete = line.size() == 40 && line.back() == '.';
      whole = whole && complete;
      // stoi reads the leading digits and stops at the padding.
      numbers.push_back(std::stoi(line));
    }
  }
  return numbers;
}

TEST(StoredFileTest, AnAppendedFileStaysBelowItsBoundAndKeepsTheLastBoundsWorthOfLines) {
  // At 41 bytes a line, 24 lines (984 bytes) fit below this bound and a 25th would make 1025, so
  // the run forces many moves.
  constexpr uintmax_t BOUND = 1000;
  constexpr int LINES = 500;  // 41 bytes each: twenty times the bound
  planted::Folder f;
  const fs::path file = f.Data() / "play_events.jsonl";
  const fs::path previous = file.string() + ".1";
  f.Plant(Kind::LinkToDecoy, previous);  // replaced by the first move, never written through
  std::string error;
  engine::AppendFile out(file, previous, BOUND);
  ASSERT_TRUE(out.Open(error)) << error;
  for (int i = 0; i < LINES; ++i) {
    std::string line = std::to_string(i);
    // Padded to 39 characters, then ".\n" makes 41 bytes whatever the number of digits.
    line.resize(39, ' ');
    line += ".\n";
    ASSERT_TRUE(out.Append(line, error)) << error;
    ASSERT_LE(fs::file_size(file), BOUND);
    // Until the first move the previous name is still the planted link, and file_size would follow
    // it and measure the decoy.
    if (fs::is_regular_file(fs::symlink_status(previous))) {
      ASSERT_LE(fs::file_size(previous), BOUND);
    }
  }
  bool whole = false;
  const std::vector<int> numbers = LineNumbers(file, previous, whole);
  EXPECT_TRUE(whole) << "a line was cut in two";
  // Counted over both files, since right after a move the current one may hold as little as a
  // single line.
  ASSERT_GE(numbers.size() * 41, BOUND) << "less than the bound's worth kept";
  // The kept numbers must run without a gap up to 499. With 44 lines kept, for example, the first
  // must be 500 - 44 = 456.
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], LINES - int(numbers.size()) + int(i));
  EXPECT_TRUE(f.DecoyIntact());

  // A file already past its bound (written by an older program) is moved aside when opened.
  out.Close();
  // Grows the closed file to 3000 bytes to stand for an oversized one.
  fs::resize_file(file, 3 * BOUND);
  engine::AppendFile again(file, previous, BOUND);
  ASSERT_TRUE(again.Open(error)) << error;
  // The new file starts empty and the old one is moved whole, so the previous file may exceed the
  // bound in this one case.
  EXPECT_EQ(again.Size(), 0u);
  EXPECT_EQ(fs::file_size(previous), 3 * BOUND);
}

TEST(StoredFileTest, TheLogMovesAFullFileAsideDuringTheRunAndRefusesALink) {
  planted::Folder f;
  const fs::path file = f.Data() / "spider.log";
  // This switch belongs to the whole process, so it is turned on again before the test ends.
  engine::Log::SetStderr(false);
  ASSERT_TRUE(engine::Log::OpenFile(file.string(), 2000));
  for (int i = 0; i < 1000; ++i) engine::Log::Info("a line of a long session " + std::to_string(i));
  engine::Log::Info("the last line");
  engine::Log::CloseFile();
  EXPECT_LE(fs::file_size(file), 2000u);
  // file_size throws when the file is missing, so this line also proves that a move took place
  // during the run.
  EXPECT_LE(fs::file_size(file.string() + engine::Log::PREVIOUS_SUFFIX), 2000u);
  EXPECT_NE(planted::Read(file).find("I the last line\n"), std::string::npos);

  f.Plant(Kind::LinkToDecoy, file);
  std::string error;
  EXPECT_FALSE(engine::Log::OpenFile(file.string(), 2000, &error));
  EXPECT_NE(error.find("link"), std::string::npos) << error;
  engine::Log::Info("goes nowhere but the terminal");
  engine::Log::SetStderr(true);
  EXPECT_TRUE(f.DecoyIntact());
}

TEST(StoredFileTest, TheFolderLockKeepsASecondHolderOut) {
  constexpr const char* LOCK_FILE = "game.lock";
  planted::Folder f;
  // Starts as true so that the check after the first Take proves the call itself cleared it.
  bool inUse = true;
  std::string error;
  std::optional<engine::FolderLock> first = engine::FolderLock::Take(f.Data(), LOCK_FILE, inUse, error);
  ASSERT_TRUE(first) << error;
  EXPECT_FALSE(inUse);
  // The second attempt comes from the same process and must still fail, so the lock has to belong
  // to its holder and not to the process.
  EXPECT_FALSE(engine::FolderLock::Take(f.Data(), LOCK_FILE, inUse, error));
  EXPECT_TRUE(inUse);
  first.reset();
  // The lock taken here is a temporary that ends with this statement, which leaves the folder free
  // for the cases below.
  EXPECT_TRUE(engine::FolderLock::Take(f.Data(), LOCK_FILE, inUse, error)) << "free again once the first one ended";

  for (Kind kind : {Kind::LinkToDecoy, Kind::Pipe}) {
    SCOPED_TRACE(planted::Name(kind));
    f.Plant(kind, f.Data() / LOCK_FILE);
    planted::Within(LIMIT, planted::Name(kind), [&] {
      EXPECT_FALSE(engine::FolderLock::Take(f.Data(), LOCK_FILE, inUse, error));
    });
    // Take fails here too, but for another reason than a second holder, and inUse must tell the
    // two apart.
    EXPECT_FALSE(inUse);
    EXPECT_TRUE(f.DecoyIntact());
  }
}

}  // namespace
