#include "kit/util/remote_mode.h"

namespace kit {

std::string_view RemoteModeName(RemoteMode mode) {
  switch (mode) {
    case RemoteMode::Undefine: return "Undefine";
    case RemoteMode::Local: return "Local";
    case RemoteMode::Engine: return "Engine";
    case RemoteMode::Cloud: return "Cloud";
  }
  return "?";
}

}  // namespace kit
