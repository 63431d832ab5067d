/*
 * Joins the fields into one line, such as "Code: 3, Message: empty, Domain: sim.mobileads".
 */
#include "platform/ads_sdk/ad_error.h"

namespace platform {

std::string AdError::toString() const {
  return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

}  // namespace platform
