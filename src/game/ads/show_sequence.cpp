/*
 * Forwards a sequence number to the ad manager and turns a std::out_of_range coming back into one
 * error line that names the caller, the kind of sequence and the number.
 */
#include "game/ads/show_sequence.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "game/ads/ad_manager.h"

namespace Ostrel {

namespace {

void logMissing(std::string_view caller, std::string_view kind, int sequenceNo) {
  engine::log::error(std::string(caller) + ": the ad settings have no " + std::string(kind) + " sequence " +
                     std::to_string(sequenceNo));
}

}  // namespace

void showInterstitialSequence(AdManager& ads, int sequenceNo, std::string_view caller) {
  // Nothing but std::out_of_range is caught, so another exception still reaches the caller.
  try {
    ads.ShowSequence(sequenceNo);
  } catch (const std::out_of_range&) {
    logMissing(caller, "interstitial", sequenceNo);
  }
}

void showRewardedSequence(AdManager& ads, int sequenceNo, std::string_view caller) {
  try {
    ads.ShowSequence_Rewarded(sequenceNo);
  } catch (const std::out_of_range&) {
    logMissing(caller, "rewarded", sequenceNo);
  }
}

}  // namespace Ostrel
