#pragma once
// A failed load or show of the mobile ads SDK: a numeric code, the SDK's domain and a message.
#include <string>

namespace platform {

struct AdError {
  // The codes the mobile ads SDK reports.
  enum Code : int { kInternalError = 0, kInvalidRequest = 1, kNetworkError = 2, kNoFill = 3, kNotReady = 4,
                    kAlreadyShowing = 5, kShowFailed = 6 };

  int code = kInternalError;
  std::string domain = "sim.mobileads";
  std::string message;

  // The text form, as the SDK prints it: code, message and domain.
  std::string toString() const;
};

}  // namespace platform
