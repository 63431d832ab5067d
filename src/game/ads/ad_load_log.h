#pragma once
// How a failed ad load is logged: a network with no ad to give (no fill) is a normal answer
// that the retry rules handle, so it is an info line; every other failure is an error line.
#include <string_view>

#include "platform/ads_sdk/ad_error.h"
#include "platform/ads_sdk/tamsel_listeners.h"

namespace Ostrel {

void logAdLoadFailure(const platform::AdError& error, std::string_view line);
void logAdLoadFailure(platform::TamselLoadError error, std::string_view line);

}  // namespace Ostrel
