#pragma once
// The autopilot switch of the demo (--autoplay) and of scripts (autoplay on|off): while on,
// every level and free-drive scene gets an autopilot that drives the player car.
namespace engine {
class World;
}

namespace scenes {

bool autoplayEnabled();
void enableAutoplay(bool on);  // for the scenes loaded from now on
void setAutoplay(engine::World& world, bool on);  // also adds or removes it in the running scene
void addAutopilot(engine::World& world);

}  // namespace scenes
