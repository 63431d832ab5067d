#pragma once
// An engine subsystem plugged into the frame loop (input, physics, audio, rendering). The
// world calls it at fixed points of every frame; the core itself knows none of them.
namespace engine {

class World;

class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame(World& /*world*/) {}                    // before the fixed steps: input
  virtual void fixedStep(World& /*world*/, float /*dt*/) {}       // one physics step, after FixedUpdate
  virtual void endFrame(World& /*world*/) {}                      // after LateUpdate: audio, rendering
  virtual void sceneUnloading(World& /*world*/) {}                // before a load sweeps the old scene
};

}  // namespace engine
