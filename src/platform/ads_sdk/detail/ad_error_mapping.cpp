/*
 * Builds the AdError values the ad classes give to their callbacks, from a network load failure or
 * from a code and text for a failed show. The domain keeps AdError's default.
 */
#include "platform/ads_sdk/detail/ad_error_mapping.h"

namespace platform::detail {

AdError toAdError(const SimulatedAdNetwork::LoadError& error) {
  using Kind = SimulatedAdNetwork::LoadError::Kind;
  AdError out;
  out.message = error.message;
  switch (error.kind) {
    case Kind::NoFill: out.code = AdError::kNoFill; break;
    case Kind::NetworkError: out.code = AdError::kNetworkError; break;
    case Kind::InternalError: out.code = AdError::kInternalError; break;
    // AdError has no code for throttling, so both kinds arrive as code 1 and differ only in their
    // message.
    case Kind::InvalidRequest:
    case Kind::Throttled: out.code = AdError::kInvalidRequest; break;
  }
  return out;
}

AdError showError(int code, std::string message) {
  AdError out;
  out.code = code;
  out.message = std::move(message);
  return out;
}

}  // namespace platform::detail
