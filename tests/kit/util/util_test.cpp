/*
 * Exercises small helpers for text, time, random numbers, files, country and package checks,
 * settings, dictionary comparison and the store page. Pure functions run as plain table tests;
 * those that depend on the clock, the random source, the data folder or the device use a fixture.
 * Inputs come from a fixed clock, a fixed seed or files written into the test's folder, which the
 * device bridge picks up after a Reload, so results are repeatable. The last fixture adds the
 * analytics services, so its test can read back what a call reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "engine/log/log.h"
#include "kit/util/dictionary_comparer.h"
#include "kit/util/pell_sdk_settings.h"
#include "kit/util/timer_utils.h"
#include "kit/util/package_installed_utils.h"
#include "kit/util/utils.h"
#include "services/device/device_bridge.h"
#include "kit/analytics/analytics_fixture.h"
#include "kit/util/pell_android_utils.h"
#include "kit/util/util_fixture.h"

using kit::TimerUtils;
using kit::Utils;

namespace {
namespace fs = std::filesystem;

class UtilsTest : public kittest::KitTest {};

// Whole days are removed first, and the hours part appears just when something is left for it:
// 90000 is 86400 + 3600 and gives 01:00:00, while 86400 leaves nothing and gives 00:00.
TEST(UtilsText, FormatTimeDropsWholeDays) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3600, "01:00:00"}, {90000, "01:00:00"},
               {86399, "23:59:59"}, {86400, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(Utils::FormatTime(c.seconds), c.text) << c.seconds;
}

// The second argument is the result for text that does not parse, -1 here. 2147483648 is one past
// the largest int and falls back to it instead of wrapping. The smallest int is written as
// -2147483647 - 1 because the literal 2147483648 does not fit an int.
TEST(UtilsText, ParserIntTakesSignAndBlanksAndNothingElse) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"12", 12},  {" -5 ", -5}, {"+7", 7},         {"", -1},         {"x", -1}, {"1.5", -1},
               {"1 2", -1}, {"+-1", -1}, {"2147483647", 2147483647}, {"2147483648", -1}, {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) EXPECT_EQ(Utils::ParserInt(c.text, -1), c.value) << '"' << c.text << '"';
}

// Each comma separates two items, so a lone comma gives two empty ones. Empty text is the
// exception: it gives no item, not one empty item.
TEST(UtilsText, SplitStrKeepsEmptyItemsAndGivesNoneForEmptyText) {
  EXPECT_TRUE(Utils::SplitStr("").empty());
  EXPECT_EQ(Utils::SplitStr("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Utils::SplitStr(","), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Utils::SplitStr("one"), (std::vector<std::string>{"one"}));
}

// A missing name, a pair that does not split in two and a relative address all give empty text, so
// the result does not tell a caller which of them happened.
TEST(UtilsText, GetUrlParameterReadsTheRawQueryOfAbsoluteAddressesOnly) {
  const struct {
    const char* url;
    const char* name;
    const char* value;
  } cases[] = {
      {"https://h.example/p?id=a&x=1&id=b", "id", "b"},     // a later match replaces an earlier one
      {"https://h.example/p?k=v=w", "k", ""},               // not exactly two pieces
      {"https://h.example/p?x=1#id=c", "id", ""},           // the fragment is not the query
      {"https://h.example/p?id=a%20b#top", "id", "a%20b"},  // values are not unescaped
      {"https://h.example/p?ID=a", "id", ""},               // case-sensitive
      {"market://details?id=com.example.app", "id", "com.example.app"},
      {"https://h.example/p", "id", ""},
      {"details?id=a", "id", ""},  // not an absolute address
      {"/local/file?id=a", "id", ""},
      {"", "id", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::GetUrlParameter(c.url, c.name), c.value) << c.url;
}

TEST(UtilsText, Md5SumIsLowerCaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // An MD5 digest has 16 bytes, written as two hex digits each, so the length is 32 whatever the
  // input.
  EXPECT_EQ(Utils::Md5Sum("http://example.com/a.png").size(), 32u);
}

TEST_F(UtilsTest, RandomIntStaysInRangeAndIsZeroBelowOne) {
  EXPECT_EQ(Utils::GetRandomInt(0), 0);
  EXPECT_EQ(Utils::GetRandomInt(-3), 0);
  EXPECT_EQ(Utils::GetRandomInt(1), 0);
  std::vector<int> seen(5, 0);
  // With five values and 500 draws each is expected about 100 times. The fixture's fixed seed
  // makes the draws the same in each run, so the check that no value is missing does not depend on
  // luck.
  for (int i = 0; i < 500; ++i) {
    const int v = Utils::GetRandomInt(5);
    // The range checks must be ASSERT, because v is used as an index into seen and a value outside
    // 0 to 4 would write past the vector.
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    ++seen[v];
  }
  for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(UtilsTest, ShuffleIsAPermutationDrivenByTheSharedSource) {
  std::vector<int> a(20), b(20);
  std::iota(a.begin(), a.end(), 0);
  b = a;
  // The source is seeded with the same number before both shuffles, so they draw the same
  // sequence. Equal results show that Shuffle takes its numbers from this source and no other.
  engine::Random::Shared().Seed(7);
  Utils::Shuffle(a);
  engine::Random::Shared().Seed(7);
  Utils::Shuffle(b);
  EXPECT_EQ(a, b);
  // Sorting a copy back to 0..19 shows that no element was lost or repeated.
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> identity(20);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_EQ(sorted, identity);
  // A shuffle may in principle return its input, so this line holds because of the fixed seed;
  // another seed or list size would need checking again.
  EXPECT_NE(a, identity);
  std::vector<int> none;
  Utils::Shuffle(none);  // no draw from an empty list
}

TEST_F(UtilsTest, CalendarDaysCountDatesNotHours) {
  engine::WallClock::SetFixed(standin::NOON, 0);
  // The two times are two minutes apart but lie on different dates, which counts as one day, or as
  // -1 with the arguments swapped.
  const TimerUtils::DateTime lateEvening{2026, 3, 10, 23, 59, 0};
  const TimerUtils::DateTime nextMorning{2026, 3, 11, 0, 1, 0};
  EXPECT_EQ(TimerUtils::CompareIntervalDays(lateEvening, nextMorning), 1);
  EXPECT_EQ(TimerUtils::CompareIntervalDays(nextMorning, lateEvening), -1);
  // 2026 is not a leap year, so February 27 to March 1 is two days. The next check crosses the end
  // of a year.
  EXPECT_TRUE(TimerUtils::IsDateTimeIntervalDays({2026, 2, 27}, {2026, 3, 1}, 2));
  EXPECT_EQ(TimerUtils::CompareIntervalDays({2025, 12, 31}, {2026, 1, 1}), 1);
  engine::Log::Capture log;
  // Called again for its log line alone, since the capture sees nothing logged before it was
  // opened.
  TimerUtils::CompareIntervalDays(lateEvening, nextMorning);
  EXPECT_TRUE(log.Contains("CompareDateTimeIntervalDays from:2026-03-10,data:2026-03-11,days:1"));
}

TEST_F(UtilsTest, UnixTimeConvertsBothWays) {
  engine::WallClock::SetFixed(standin::NOON, 3600);  // local is one hour east of UTC
  EXPECT_EQ(Utils::GetUnixTime(), standin::NOON);
  const TimerUtils::DateTime local = TimerUtils::UnixTimeStampToDateTime(double(standin::NOON));
  EXPECT_EQ(local.hour, 13);
  // The short form keeps the local date and sets the time to midnight. Noon plus one hour is still
  // on the 10th, so the day is unchanged.
  const TimerUtils::DateTime date = TimerUtils::UnixTimeStampToShortDateTime(double(standin::NOON));
  EXPECT_EQ(date.day, 10);
  EXPECT_EQ(date.hour, 0);
  // the clock value taken as is: 13:00 on the clock reads as 13:00 UTC
  EXPECT_EQ(TimerUtils::DateTimeToUnixTimeStamp(local), standin::NOON + 3600);
}

TEST_F(UtilsTest, FilesAreWrittenWholeAndCopiesNeverOverwrite) {
  // Neither cache nor deep exists yet in the new folder, so CreateFile has to make the missing
  // parents itself.
  const std::string file = (dir_ / "cache/deep/a.bin").string();
  EXPECT_TRUE(Utils::CreateFile(file, std::string_view("first")));
  EXPECT_TRUE(Utils::isFileExists(file));
  // The second content is shorter on purpose: writing over "first" without truncating it would
  // leave "2ndst".
  EXPECT_TRUE(Utils::CreateFile(file, std::vector<uint8_t>{'2', 'n', 'd'}));
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "2nd");
  // No neighbour with the .tmp ending may remain once a write has finished.
  EXPECT_FALSE(fs::exists(file + ".tmp"));

  const std::string copy = (dir_ / "cache/b.bin").string();
  EXPECT_TRUE(Utils::CopyFile(file, copy));
  EXPECT_FALSE(Utils::CopyFile(file, copy));  // the target exists
  EXPECT_TRUE(Utils::DeleteFile(copy));
  EXPECT_FALSE(Utils::isFileExists(copy));
  EXPECT_TRUE(Utils::DeleteFile(copy));  // nothing to delete is fine
  EXPECT_FALSE(Utils::isFileExists((dir_ / "cache").string()));  // a folder is not a file
  EXPECT_EQ(Utils::GetDataPath(), dir_.path().string());
  // Three slashes are the scheme's two plus the start of an absolute path, with an empty host
  // between them.
  EXPECT_EQ(Utils::UriForStreamingAssets("Text/default.txt").rfind("file:///", 0), 0u);
}

// The code is compared exactly as it stands, so "de" is not restricted although "DE" is, and an
// unknown, empty country counts as unrestricted.
TEST_F(UtilsTest, RestrictedAreaIsAnExactUpperCaseCountryCode) {
  const struct {
    const char* country;
    bool restricted;
  } cases[] = {{"DE", true}, {"US", true}, {"SE", true}, {"de", false}, {"CH", false}, {"", false}};
  for (const auto& c : cases) {
    WriteFile(services::DeviceBridge::FILE_NAME, std::string(R"({"country": ")") + c.country + "\"}");
    // Makes the shared bridge read the file just written, so each round sees its own country.
    services::DeviceBridge::Instance().Reload();
    EXPECT_EQ(Utils::IsAdRestrictArea(), c.restricted) << c.country;
  }
}

// Knows one installed package and counts the questions, which lets a test tell a remembered answer
// from a new query.
class CountingPlatform : public kit::PlatformUtilsAbstract {
 public:
  bool IsPackageInstalled(std::string_view package) override {
    ++asked;
    return package == "com.example.other";
  }
  int asked = 0;
};

TEST_F(UtilsTest, InstalledCheckKnowsTheOwnPackageAndRemembersOnlyYes) {
  const std::string own = services::DeviceBridge::Instance().PackageName();
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(kit::PackageInstalledUtils::IsInstalled(own));  // without Init
  // No platform has been set yet, so there is nobody to ask and a foreign package counts as not
  // installed. This early no is not remembered: the same name gives yes after Init.
  EXPECT_FALSE(kit::PackageInstalledUtils::IsInstalled("com.example.other"));

  auto platform = std::make_shared<CountingPlatform>();
  kit::PackageInstalledUtils::Init(platform);
  // The first call asks the platform and the second is answered from memory. With two questions
  // for the absent package the count becomes 1 + 2 = 3.
  EXPECT_TRUE(kit::PackageInstalledUtils::IsInstalled("com.example.other"));
  EXPECT_TRUE(kit::PackageInstalledUtils::IsInstalled("com.example.other"));
  EXPECT_FALSE(kit::PackageInstalledUtils::IsInstalled("com.example.none"));
  EXPECT_FALSE(kit::PackageInstalledUtils::IsInstalled("com.example.none"));
  EXPECT_EQ(platform->asked, 3);  // the yes once, the no every time
  EXPECT_EQ(kit::PackageInstalledUtils::installedPackages(), std::vector<std::string>{"com.example.other"});
}

TEST_F(UtilsTest, ShippedSettingsLoadOnceAndLogTheirFlags) {
  const kit::PellSdkSettings* s = kit::PellSdkSettings::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s, kit::PellSdkSettings::Instance());
  EXPECT_EQ(s->remoteConfigMode, kit::RemoteMode::Engine);
  engine::Log::Capture log;
  // A newly built object is logged, not the shared one, so the expected line describes the member
  // defaults.
  kit::PellSdkSettings settings;
  settings.LogInfo();
  EXPECT_TRUE(log.Contains(
      "[Pell.Integration] Setting, isDebugLogEnable : True , isInfoLogEnable : True , isWarringLogEnable : True"
      " , isExceptionLogEnable : True , remoteConfigMode : Engine , isOpenBidding : False"));
}

TEST_F(UtilsTest, DamagedSettingsFieldsKeepTheirNewAssetValues) {
  std::string error;
  // Fields are judged one by one. The text "yes" is no boolean and 9 is no known mode, so both
  // keep their defaults, while the valid false next to them is taken.
  auto s = kit::PellSdkSettings::FromText(
      R"({"isDebugLogEnable": "yes", "isInfoLogEnable": false, "remoteConfigMode": 9})", error);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isDebugLogEnable);
  EXPECT_FALSE(s->isInfoLogEnable);
  EXPECT_EQ(s->remoteConfigMode, kit::RemoteMode::Engine);
  EXPECT_EQ(kit::PellSdkSettings::FromText("[1, 2", error), nullptr);
  EXPECT_FALSE(error.empty());

  // The root must change before Instance is first called in this test, because a loaded object
  // would be handed out again. FromText above does not fill that shared object.
  engine::Resources::Instance().SetRoot(dir_);  // no settings asset there
  engine::Log::Capture log;
  EXPECT_EQ(kit::PellSdkSettings::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("Error getting Settings: "));
}

TEST(DictionaryComparerTest, ComparesKeysAndValues) {
  kit::DictionaryComparer<std::string, int> exact;
  const std::map<std::string, int> a{{"x", 1}, {"y", 2}};
  EXPECT_TRUE(exact.Equals(a, std::map<std::string, int>{{"y", 2}, {"x", 1}}));
  EXPECT_FALSE(exact.Equals(a, std::map<std::string, int>{{"x", 1}}));
  // Same size and same values, but z stands where y was, so comparing sizes and values would not
  // be enough.
  EXPECT_FALSE(exact.Equals(a, std::map<std::string, int>{{"x", 1}, {"z", 2}}));
  EXPECT_FALSE(exact.Equals(a, std::map<std::string, int>{{"x", 1}, {"y", 3}}));
  // The function replaces just the comparison of values: 1 matches 3 and 2 matches 4 by parity,
  // while the keys must still be the same.
  kit::DictionaryComparer<std::string, int> parity([](int l, int r) { return l % 2 == r % 2; });
  EXPECT_TRUE(parity.Equals(a, std::map<std::string, int>{{"x", 3}, {"y", 4}}));
  EXPECT_THROW(exact.GetHashCode(a), std::logic_error);
}

}  // namespace

namespace {

class AndroidBridgeTest : public kittest::AnalyticsTest {};

TEST_F(AndroidBridgeTest, StorePageOpensThroughTheDeviceAndIsReported) {
  InitBoth();
  std::vector<std::vector<std::string>> launched;
  // Takes the place of the real process start and reports success. It refers to the local list, so
  // it must not be called after the test body has ended.
  services::DeviceBridge::Instance().SetLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  engine::Log::Capture log;
  kit::PellAndroidUtils::OpenGooglePlayAppDetail("");
  EXPECT_TRUE(log.Contains("OpenGooglePlayAppDetail error! packageName IsNullOrEmpty!"));
  // The empty name is refused before the launcher is reached. The single analytics record further
  // down shows that the refused call was not reported either.
  EXPECT_TRUE(launched.empty());
  kit::PellAndroidUtils::OpenGooglePlayAppDetail("com.example.other");
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].back(), "market://details?id=com.example.other");
  const auto sent = Records(kittest::GA);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "OpenGooglePlayAppDetail");
  EXPECT_EQ(sent[0].params.at(0).second, services::AnalyticsRecord::Value(1.0));
  EXPECT_FALSE(kit::PellAndroidUtils::CheckXiaomiCheckOnlinePreinstallApp("x"));
  EXPECT_EQ(kit::PellAndroidUtils::GetSharedPreferencesString("k", "dflt"), "dflt");
}

}  // namespace
