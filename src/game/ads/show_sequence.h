#pragma once
// The callers' way to show an ad sequence: a sequence number the ad settings do not have is an
// error in the settings, not in the caller, so it is logged ("CALLER: the ad settings have no
// interstitial sequence N") and nothing shows, instead of escaping into the frame loop.
#include <string_view>

namespace Ostrel {

class AdManager;

void showInterstitialSequence(AdManager& ads, int sequenceNo, std::string_view caller);
void showRewardedSequence(AdManager& ads, int sequenceNo, std::string_view caller);

}  // namespace Ostrel
