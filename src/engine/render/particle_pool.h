#pragma once
// A fixed pool of short-lived particles (tyre smoke, sparks, dust): each flies from where it was
// emitted, falls or rises, slows, grows and fades out over its life. They are drawn as small
// see-through blobs on child objects made once when a renderer is there; without one (headless)
// they are still simulated, so tests can count them. A full pool drops the oldest particle, so
// the cost never grows past `capacity` draws.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/rgba.h"

namespace engine {

class MeshRenderer;

class ParticlePool : public Component {
 public:
  // How one sort of particle looks and moves.
  struct Kind {
    std::string_view name;  // counted under this name
    Rgba color;
    float life = 0.6f;  // seconds
    float startSize = 0.3f, endSize = 1.0f;  // metres across
    float gravity = 0;  // m/s^2 downwards; negative rises
    float drag = 1;     // per second
    bool glow = false;  // unlit and bright (sparks)
  };

  int capacity = 96;

  void emit(const Kind& kind, Vec3 position, Vec3 velocity);
  int liveCount() const;
  int emitted(std::string_view name) const;  // since the pool started

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  struct Particle {
    Kind kind;
    bool live = false;
    Vec3 position, velocity;
    float age = 0;
  };
  struct Count {
    std::string_view name;
    int count;
  };
  void makeDrawn();

  std::vector<Particle> particles_;
  std::vector<Count> counts_;
  std::vector<Handle<MeshRenderer>> drawn_;  // one child of this object per particle
  bool drawnMade_ = false;
  std::size_t next_ = 0;
};

}  // namespace engine
