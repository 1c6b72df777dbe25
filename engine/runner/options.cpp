/*
 * Turns the command line into either a complete RunOptions or an error text, and builds the usage
 * text. The argv overload drops the program name and hands the rest to the vector overload, which
 * reads left to right and stops at the first bad argument. Values are collected in a local
 * RunOptions that reaches the result only at the end, so a failed parse never exposes half-filled
 * options.
 */
#include "engine/runner/options.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The largest side the program will make: an 8K screen fits; 16384x16384 would cost gigabytes
// of surfaces, and is likelier a typo than a screen.
constexpr int MAX_SIDE = 8192;

// The end check refuses trailing text: "12a" parses 12 but stops before the "a". Empty and
// overflowing input fail too. A minus sign is accepted, so callers check the range themselves.
bool ParseInt(const std::string& s, long long& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// "800x600" splits at index 3 into 800 and 600; in "800x600x2" the second part fails as a number.
// w and h stay untouched on failure.
bool ParseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  long long a = 0, b = 0;
  if (!ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
  if (a < 1 || b < 1 || a > MAX_SIDE || b > MAX_SIDE) return false;
  w = int(a);
  h = int(b);
  return true;
}

// from_chars also reads "inf" and "nan", hence the isfinite test.
bool ParseSeconds(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out) && out >= 0 && out <= MAX_SECONDS;
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseOptions(args);
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  RunOptions o;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      result.help = true;
      return result;
    }
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a != "--data-dir" && a != "--assets" && a != "--size" && a != "--seconds" && a != "--script" &&
        a != "--screenshot" && a != "--seed") {
      return fail("unknown option " + a);
    }
    // An empty value is refused because an empty path in RunOptions means "not given".
    if (i + 1 >= args.size() || args[i + 1].empty()) return fail(a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--data-dir") {
      o.dataDir = v;
    } else if (a == "--assets") {
      o.assetsDir = v;
    } else if (a == "--size") {
      if (!ParseSize(v, o.width, o.height)) return fail("--size wants WxH in pixels (1 to " + std::to_string(MAX_SIDE) + "), not " + v);
    } else if (a == "--seconds") {
      if (!ParseSeconds(v, o.seconds))
        return fail("--seconds wants a number of seconds from 0 to " + std::to_string(int(MAX_SECONDS)) + ", not " + v);
    } else if (a == "--script") {
      o.script = v;
    } else if (a == "--screenshot") {
      o.screenshot = v;
    } else {
      long long seed = 0;
      if (!ParseInt(v, seed) || seed < 0) return fail("--seed wants a whole number, not " + v);
      o.seed = uint64_t(seed);
    }
  }
  result.options = std::move(o);
  return result;
}

std::string Usage(const std::string& program) {
  return "usage: " + program +
         " [--headless] [--data-dir DIR] [--assets DIR] [--size WxH] [--seconds S]\n"
         "       [--script FILE] [--screenshot FILE] [--seed N]\n";
}

}  // namespace engine
