#pragma once
// Configuration values on their way into log lines: ad unit ids and network keys are masked,
// and registered with the kit log so that no later line shows them either.
#include <string>
#include <string_view>

namespace kit {

// The value as a log line may show it: masked for a group of ids or keys.
std::string LoggedConfigValue(std::string_view key, std::string_view value);
// An ad unit id as a log line may show it: masked whatever its length. Ids too short to be
// registered (they would mask that text in every line) are masked here, where they are logged.
std::string LoggedId(std::string_view id);
// Registers the id and key values of a secret group's option text with the kit log.
void RegisterConfigSecrets(std::string_view group, std::string_view optionText);

}  // namespace kit
