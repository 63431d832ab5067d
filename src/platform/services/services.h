#pragma once
// How game components reach the run's shared facilities. The runtime registers them on the
// World at start-up; a missing facility is a start-up bug, so these assert rather than return null.
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "platform/device/device_services.h"

namespace platform {

inline engine::PrefStore& prefs(const engine::World& world) {
  engine::PrefStore* p = world.service<engine::PrefStore>();
  assert(p != nullptr && "the runtime registers the preference store");
  return *p;
}
inline engine::PrefStore& prefs(const engine::Component& c) { return prefs(c.world()); }

inline DeviceServices& device(const engine::World& world) {
  DeviceServices* d = world.service<DeviceServices>();
  assert(d != nullptr && "the runtime registers the device services");
  return *d;
}
inline DeviceServices& device(const engine::Component& c) { return device(c.world()); }

}  // namespace platform
