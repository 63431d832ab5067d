/*
 * The first call of Enabler trips the latch, further calls are ignored, and WaitMethod re-arms it
 * and sets isDisable.
 */
#include "game/level/stunt_enabler.h"

namespace game {

engine::Handle<StuntEnabler> StuntEnabler::instance;

void StuntEnabler::Start() {
  instance = handle<StuntEnabler>();
  isEnable = true;
}

void StuntEnabler::Enabler() {
  if (!isEnable) return;
  isEnable = false;
  invoke("WaitMethod", 5.0f, [this] { WaitMethod(); });
}

void StuntEnabler::WaitMethod() {
  isEnable = true;
  isDisable = true;
}

}  // namespace game
