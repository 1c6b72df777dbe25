/*
 * Keeps one callback in a function-local static, built on first use whatever the order of static
 * initialisation. A new request replaces the previous callback without calling it; Reset, joined
 * to the engine's singletons, empties it.
 */
#include "kit/consent/pell_tracking_authorization_brigde.h"

#include "engine/core/singletons.h"

namespace kit {
namespace {

PellTrackingAuthorizationBrigde::Callback& Held() {
  static PellTrackingAuthorizationBrigde::Callback callback;
  return callback;
}

[[maybe_unused]] const bool joined = engine::Singletons::JoinForRun(&PellTrackingAuthorizationBrigde::Reset);

}  // namespace

void PellTrackingAuthorizationBrigde::ReqIDFA(Callback callback) { Held() = std::move(callback); }
const PellTrackingAuthorizationBrigde::Callback& PellTrackingAuthorizationBrigde::authorizationCallback() { return Held(); }
void PellTrackingAuthorizationBrigde::Reset() { Held() = nullptr; }

}  // namespace kit
