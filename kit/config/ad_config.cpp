#include "kit/config/ad_config.h"

namespace kit {
void AdConfig::Init(std::vector<ProviderPtr>, RemoteMode) {}
bool AdConfig::RemoteConfigReady() const { return false; }
AdConfig::Opts AdConfig::GetOpts(std::string_view) { return {}; }
AdConfig::Opts AdConfig::ParserParams2Dict(std::string_view) { return {}; }
std::vector<std::pair<std::string, std::string>> AdConfig::ParserParams(std::string_view) { return {}; }
int AdConfig::GetOptAsInt(const Opts*, std::string_view, int d) { return d; }
std::string AdConfig::GetOptAsString(const Opts*, std::string_view, std::string_view d) { return std::string(d); }
double AdConfig::GetOptAsDoublt(const Opts*, std::string_view, int d) { return d; }
bool AdConfig::GetOptAsSwitch(const Opts&, std::string_view) { return false; }
bool AdConfig::IsSecretGroup(std::string_view) { return false; }
std::string AdConfig::StringValue(std::string_view, std::string_view d) { return std::string(d); }
bool AdConfig::BoolValue(std::string_view, bool d) { return d; }
double AdConfig::DoubleValue(std::string_view, double d) { return d; }
int AdConfig::IntVal(std::string_view, int d) { return d; }
bool AdConfig::HasKey(std::string_view) { return false; }
bool AdConfig::IsMediationOpen() const { return false; }
}  // namespace kit
