#pragma once
// The tracking-authorisation request of one phone platform. Elsewhere the callback is only
// kept: no answer ever comes.
#include <functional>

namespace kit {

class PellTrackingAuthorizationBrigde {
 public:
  using Callback = std::function<void(int status)>;
  static void ReqIDFA(Callback callback);
  static const Callback& authorizationCallback();
  static void Reset();
};

}  // namespace kit
