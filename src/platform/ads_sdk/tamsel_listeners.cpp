/*
 * Turns the listener codes into text by using each enumerator's value as an index into a table of
 * names. The views point at string literals, so they stay valid for the whole run.
 */
#include "platform/ads_sdk/tamsel_listeners.h"

#include <array>

namespace platform {

// The table must follow the enum's declaration order and length: a reordered enumerator would
// print another's name, and one added without an entry would index past the end.
std::string_view toString(TamselInitializationError error) {
  static constexpr std::array<std::string_view, 4> kNames{"UNKNOWN", "INTERNAL_ERROR", "INVALID_ARGUMENT",
                                                          "AD_BLOCKER_DETECTED"};
  return kNames[static_cast<size_t>(error)];
}

std::string_view toString(TamselLoadError error) {
  static constexpr std::array<std::string_view, 6> kNames{"UNKNOWN",          "INITIALIZE_FAILED", "INTERNAL_ERROR",
                                                          "INVALID_ARGUMENT", "NO_FILL",           "TIMEOUT"};
  return kNames[static_cast<size_t>(error)];
}

// NotReady is 1 and gives "NOT_READY".
std::string_view toString(TamselShowError error) {
  static constexpr std::array<std::string_view, 7> kNames{"NOT_INITIALIZED",  "NOT_READY",     "VIDEO_PLAYER_ERROR",
                                                          "INVALID_ARGUMENT", "NO_CONNECTION", "ALREADY_SHOWING",
                                                          "INTERNAL_ERROR"};
  return kNames[static_cast<size_t>(error)];
}

std::string_view toString(TamselShowCompletionState state) {
  static constexpr std::array<std::string_view, 3> kNames{"SKIPPED", "COMPLETED", "UNKNOWN"};
  return kNames[static_cast<size_t>(state)];
}

}  // namespace platform
