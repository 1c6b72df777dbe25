/*
 * Chooses a config provider, waits for it in a routine, copies its option groups into fields and
 * then announces that the config is ready. A group is one text of the form "key=value;key=value",
 * fetched by GetOpts, split into a dictionary and read through the GetOptAs methods with a default
 * for missing keys. Single values skip the groups and are asked of the provider at each call.
 * Until the provider is ready, readers return their defaults or an empty result.
 */
#include "kit/config/ad_config.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "kit/config/config_log.h"
#include "kit/config/default_config.h"
#include "kit/util/kit_messenger.h"
#include "kit/util/pell_log.h"
#include "kit/util/utils.h"

namespace kit {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Empty pieces are passed on too: "a;;b" gives "a", "" and "b". Empty text still gives one empty
// piece, which is why the parsers return early for it.
template <class F>
void ForEachPiece(std::string_view text, char separator, F&& f) {
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    f(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
}

// A remote value read by `read`; a provider that throws costs only this read, logged as `what`.
template <class T, class Read>
T ReadOr(T fallback, std::string_view what, Read&& read) {
  try {
    return read();
  } catch (const std::exception& e) {
    PellLog::Warning(fmt::format("get {} failed:{}", what, e.what()));
    return fallback;
  }
}

}  // namespace

// ---- start ---------------------------------------------------------------------------------------

AdConfig::~AdConfig() { routine_.Stop(); }

// Runs once; later calls return at the first line, even if the first call found no scene. The
// values set here hold until ReadGroups replaces them.
void AdConfig::Init(std::vector<ProviderPtr> list, RemoteMode wantedMode) {
  if (initStarted_) return;
  showBanner_ = showInterstitial_ = showRewardedVideo_ = showRectangle_ = false;
  show_delay_ = 0;
  video_menu_ = DEFAULT_VIDEO_MENU;
  show_interval_ = DEFAULT_SHOW_INTERVAL;
  providerList_ = std::move(list);
  initStarted_ = true;
  engine::Node* host = host_.Get();
  if (!host) {
    PellLog::Error("Init...AdConfig, no scene to run on");
    return;
  }
  // The routine goes on using this object after each wait, so its handle is kept for the
  // destructor to stop it.
  routine_ = host->StartRoutine(InitRoutine(wantedMode));
}

void AdConfig::ChooseProvider(RemoteMode wantedMode) {
  PellLog::IntegrationLog("Init...AdConfig, Mode: " + std::string(RemoteModeName(wantedMode)));
  // The first provider with the wanted mode wins, and null entries are skipped.
  for (const ProviderPtr& p : providerList_) {
    if (p && p->GetMode() == wantedMode) {
      provider_ = p;
      break;
    }
  }
  if (!provider_) {
    PellLog::IntegrationLog("Init...AdConfig, remoteConfig is empty, set local config.");
    provider_ = std::make_shared<DefaultConfig>();
  }
}

// Polls until the current provider is ready. The loop has no end of its own: if neither the chosen
// provider nor the local config becomes ready, it keeps waiting.
engine::Routine AdConfig::InitRoutine(RemoteMode wantedMode) {
  PellLog::IntegrationLog("Init...AdConfig...");
  ChooseProvider(wantedMode);
  provider_->Init();
  waitInitTicks_ = 0;
  while (!provider_->Ready()) {
    PellLog::IntegrationLog("Init...AdConfig, remoteConfig not ready.");
    co_await engine::WaitSeconds(POLL_INTERVAL_SECONDS);
    // The equality test makes the local config be tried a single time, after LOCAL_FALLBACK_POLL
    // waits. It replaces the provider only if it is ready; otherwise polling goes on with the
    // chosen one.
    if (++waitInitTicks_ == LOCAL_FALLBACK_POLL) {
      auto local = std::make_shared<DefaultConfig>();
      local->Init();
      if (local->Ready()) {
        PellLog::IntegrationLog("Init...AdConfig, local config ready.");
        provider_ = local;
      }
    }
  }
  // The fields must be filled before ready_ is set and the message is sent, so that a listener
  // reading them during the broadcast finds the loaded values.
  ReadGroups();
  PellLog::IntegrationLog("Init...AdConfig, remoteConfig config ready. moed:" +
                          std::string(RemoteModeName(provider_->GetMode())));
  ready_ = true;
  KitMessenger::Instance().Send(MESSAGE_ADCONFIG_READY);
}

// Appends the names whose state is not 0: "a=1;b=0;c=2" adds a and c. `out` is not cleared first,
// and countFirst only decides where the count is logged.
void AdConfig::ReadNameList(std::string_view group, std::vector<std::string>& out, std::string_view countLine,
                            std::string_view entryLine, bool countFirst) {
  const Opts opts = GetOpts(group);
  const std::string count = std::string(countLine) + std::to_string(opts.size());
  if (countFirst) PellLog::Debug(count);
  for (const auto& [name, value] : opts) {
    const int state = GetOptAsInt(opts, name, 0);
    PellLog::Debug(std::string(entryLine) + name + ", state: " + std::to_string(state));
    if (state != 0) out.push_back(name);
  }
  if (!countFirst) PellLog::Debug(count);
}

void AdConfig::ReadGroups() {
  ReadNameList(GROUP_AD_PROVIDER, providers_, "ad_provider opts count: ", "OnInit ad provider = ", true);
  ReadNameList(GROUP_ADM_PROVIDER, mediation_providers_, "adm_provider mediation_opts count: ",
               "OnInit mediation provider = ", true);
  ReadNameList(GROUP_AD_BREAK, adBreaks_, "ad_break count: ", "OnInit ad break = ", false);

  const Opts app = GetOpts(GROUP_APP_OPTS);
  force_redirect_ = GetOptAsInt(app, "force_redirect", 0);
  redirect_url_ = GetOptAsString(app, "redirect_url", "");
  adSwitchMenu_ = GetOptAsSwitch(app, "switch_menu");
  adAfterRate_ = GetOptAsSwitch(app, "ad_after_rate");
  adResume_ = GetOptAsInt(app, "resume_ad", 0);
  PellLog::Debug("app_opts count: " + std::to_string(app.size()));

  const Opts ad = GetOpts(GROUP_AD_OPTS);
  showBanner_ = GetOptAsSwitch(ad, "banner_on");
  showInterstitial_ = GetOptAsSwitch(ad, "full_on");
  showRewardedVideo_ = GetOptAsSwitch(ad, "rewardedvideo_on");
  showRVInti_ = GetOptAsSwitch(ad, "rvfull_on");
  showRectangle_ = GetOptAsSwitch(ad, "rect_on");
  skip_version_ = GetOptAsString(ad, "skip_version", "");
  // The field's present value is the default, so a group without this key leaves the retry setting
  // as it was.
  retry_times_ = GetOptAsInt(ad, "retry_times", retry_times_);
  retry_interval_ = GetOptAsInt(ad, "retry_interval", retry_interval_);
  mediation_ = GetOptAsInt(ad, "mediation", 0);
  mediation2_ = GetOptAsInt(ad, "mediation2", 0);
  bannerType_ = GetOptAsInt(ad, "banner_type", 0);
  PellLog::Debug("ad_opts count: " + std::to_string(ad.size()));

  const Opts full = GetOpts(GROUP_FULL_OPTS_EXTRA);
  video_menu_ = GetOptAsInt(full, "video_menu", DEFAULT_VIDEO_MENU);
  show_delay_ = GetOptAsInt(full, "delay", 0);
  show_interval_ = GetOptAsInt(full, "times", 0);
  show_cd_ = GetOptAsInt(full, "cd", 0);
  full_mode_ = GetOptAsInt(full, "full_mode", 0);
  PellLog::Debug("full_opts_extra count: " + std::to_string(full.size()));

  const Opts age = GetOpts(GROUP_AGE_OPTS);
  forChildAge_ = GetOptAsInt(age, "forchild", DEFAULT_FOR_CHILD_AGE);
  PellLog::Debug("age_opts count: " + std::to_string(age.size()));
}

// Asks the provider rather than ready_, because ReadGroups calls GetOpts while ready_ is still
// false.
bool AdConfig::RemoteConfigReady() const { return provider_ && provider_->Ready(); }

// ---- option groups ---------------------------------------------------------------------------------

AdConfig::Opts AdConfig::GetOpts(std::string_view group) {
  if (!RemoteConfigReady()) return {};
  const std::string text = provider_->GetValue(group);
  // Registered before parsing, and so before ReadNameList writes names from this text to the log.
  RegisterConfigSecrets(group, text);
  return ParserParams2Dict(text);
}

// Cuts each piece at its first "=", so a value may contain more of them: "url=a?b=c" gives url the
// value "a?b=c". A key with nothing after "=" is kept with an empty value.
AdConfig::Opts AdConfig::ParserParams2Dict(std::string_view text) {
  Opts dict;
  if (text.empty()) return dict;
  ForEachPiece(text, ';', [&dict](std::string_view piece) {
    const size_t eq = piece.find('=');
    if (eq == std::string_view::npos || eq == 0) return;  // no "=", or an empty key
    dict.Set(piece.substr(0, eq), piece.substr(eq + 1));
  });
  return dict;
}

// Differs from ParserParams2Dict: pairs stay in text order with repeated keys kept, an empty key
// is allowed, and a piece with more than one "=" is dropped.
std::vector<std::pair<std::string, std::string>> AdConfig::ParserParams(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (text.empty()) return pairs;
  ForEachPiece(text, ';', [&pairs](std::string_view piece) {
    const size_t eq = piece.find('=');
    if (eq == std::string_view::npos || piece.find('=', eq + 1) != std::string_view::npos) return;
    pairs.emplace_back(std::string(piece.substr(0, eq)), std::string(piece.substr(eq + 1)));
  });
  return pairs;
}

// A null dictionary is treated like a missing key, here and in the two readers below.
int AdConfig::GetOptAsInt(const Opts* dict, std::string_view key, int defaultValue) {
  const std::string* v = dict ? dict->Find(key) : nullptr;
  return v ? Utils::ParserInt(*v, defaultValue) : defaultValue;
}

std::string AdConfig::GetOptAsString(const Opts* dict, std::string_view key, std::string_view defaultValue) {
  const std::string* v = dict ? dict->Find(key) : nullptr;
  return v ? *v : std::string(defaultValue);
}

// from_chars takes neither leading blanks nor a "+", so both are removed first. The whole text
// must be a number: " +1.5 " gives 1.5, while "1.5x" stops before the end and gives the default.
double AdConfig::GetOptAsDoublt(const Opts* dict, std::string_view key, int defaultValue) {
  const std::string* v = dict ? dict->Find(key) : nullptr;
  if (!v) return defaultValue;
  std::string_view s = Trim(*v);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return defaultValue;
  return value;
}

// Only the exact value SWITCH_ON counts, unlike in ReadNameList, where a state other than 0 is
// enough. A missing key reads as 0.
bool AdConfig::GetOptAsSwitch(const Opts& dict, std::string_view key) { return GetOptAsInt(dict, key, 0) == SWITCH_ON; }

// The size test comes first so that the subtraction cannot wrap around. A name that is nothing but
// the suffix does not match.
bool AdConfig::IsSecretGroup(std::string_view group) {
  return group == GROUP_APS_ID ||
         (group.size() > IDS_GROUP_SUFFIX.size() && group.substr(group.size() - IDS_GROUP_SUFFIX.size()) == IDS_GROUP_SUFFIX);
}

// ---- plain values ----------------------------------------------------------------------------------

std::string AdConfig::StringValue(std::string_view key, std::string_view defaultValue) {
  if (!RemoteConfigReady()) return std::string(defaultValue);
  // The provider is asked inside ReadOr, so an exception derived from std::exception ends as a
  // logged warning and the default.
  return ReadOr(std::string(defaultValue), "StringValue", [&] { return provider_->StringValue(key); });
}

bool AdConfig::BoolValue(std::string_view key, bool defaultValue) {
  if (!RemoteConfigReady()) return defaultValue;
  return ReadOr(defaultValue, "BoolValue", [&] { return provider_->BoolValue(key); });
}

double AdConfig::DoubleValue(std::string_view key, double defaultValue) {
  if (!RemoteConfigReady()) return defaultValue;
  return ReadOr(defaultValue, "DoubleValue", [&] { return provider_->DoubleValue(key); });
}

// Drops the fraction toward zero, so 3.9 gives 3 and -3.9 gives -3. The range is tested before the
// cast, because casting a double that does not fit an int is undefined. The int default passes
// through double without loss.
int AdConfig::IntVal(std::string_view key, int defaultValue) {
  const double value = std::trunc(DoubleValue(key, defaultValue));
  // NaN fails both tests; the bounds are exact as doubles
  if (!(value >= static_cast<double>(std::numeric_limits<int>::min()) &&
        value <= static_cast<double>(std::numeric_limits<int>::max()))) {
    return defaultValue;
  }
  return static_cast<int>(value);
}

bool AdConfig::HasKey(std::string_view key) { return RemoteConfigReady() && provider_->HasKey(key); }

// Either of the two mediation options is enough.
bool AdConfig::IsMediationOpen() const { return mediation_ == MEDIATION_OPEN || mediation2_ == MEDIATION_OPEN; }

}  // namespace kit
