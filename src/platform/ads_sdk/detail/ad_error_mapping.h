#pragma once
// How the mobile ads SDK reports the simulator's load failures.
#include "platform/ads_sdk/ad_error.h"
#include "platform/ads_sdk/simulated_ad_network.h"

namespace platform::detail {

AdError toAdError(const SimulatedAdNetwork::LoadError& error);
AdError showError(int code, std::string message);

}  // namespace platform::detail
