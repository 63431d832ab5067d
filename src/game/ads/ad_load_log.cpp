/*
 * Both overloads reduce an error to one question, whether it means no fill, and a shared helper
 * then writes the caller's text at debug level if so, otherwise at error level.
 */
#include "game/ads/ad_load_log.h"

#include "engine/core/log.h"

namespace Ostrel {
namespace {

void logLoadFailure(bool noFill, std::string_view line) {
  if (noFill) {
    engine::log::debug(line);
  } else {
    engine::log::error(line);
  }
}

}  // namespace

void logAdLoadFailure(const platform::AdError& error, std::string_view line) {
  logLoadFailure(error.code == platform::AdError::kNoFill, line);
}

void logAdLoadFailure(platform::TamselLoadError error, std::string_view line) {
  logLoadFailure(error == platform::TamselLoadError::NoFill, line);
}

}  // namespace Ostrel
