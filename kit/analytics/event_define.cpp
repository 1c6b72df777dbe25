#include "kit/analytics/event_define.h"

namespace kit {
std::string EventDefine::SdkErrorEventKey(int) { return {}; }
}  // namespace kit
