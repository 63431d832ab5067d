#pragma once
// Plain data the physics API takes and gives: poses, shapes, locks, ray hits and trigger events.
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What a surface does to things that roll or slide on it, beyond Bullet's own friction: a wheel
// on it has its tyre grip multiplied by `grip` and loses `rollingDrag` of its speed per second; a
// body pushed off it (a vehicle hitting or scraping a wall) loses `slideFriction` times that push
// from its speed along it, as dry friction would.
// The physics only carries these numbers; a vehicle reads them from its wheel rays and contacts.
struct SurfaceMaterial {
  float grip = 1;
  float rollingDrag = 0;
  float slideFriction = 0;
  constexpr bool operator==(const SurfaceMaterial&) const = default;
};

// Where a body sits: its origin in world space and its rotation.
struct PhysicsPose {
  Vec3 position;
  Quat rotation;
};

// Per world axis: true freezes movement (or rotation) along that axis.
struct AxisLock {
  bool x = false, y = false, z = false;

  static constexpr AxisLock none() { return {}; }
  static constexpr AxisLock all() { return {true, true, true}; }
  constexpr bool any() const { return x || y || z; }
  constexpr bool operator==(const AxisLock&) const = default;
};

// Shapes of a body, in the body's own frame, centred on BodySettings::shapeCentre.
struct BoxShape {
  Vec3 halfExtents;
};
struct SphereShape {
  float radius = 0.5f;
};
// Upright along local Y; height is tip to tip, so it must be at least twice the radius.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
};
// The convex hull of the given points (at least four, not all in one plane).
struct ConvexHullShape {
  std::vector<Vec3> points;
};
using BodyShape = std::variant<BoxShape, SphereShape, CapsuleShape, ConvexHullShape>;

// Everything a new body needs. Mass 0 makes a static body.
struct BodySettings {
  BodyShape shape = BoxShape{{0.5f, 0.5f, 0.5f}};
  float mass = 1.0f;
  PhysicsPose pose;
  // Where the shape's centre sits in the body's frame (a collider's centre offset).
  Vec3 shapeCentre;
  // Where the centre of mass sits in the body's frame. Usually the shape's centre; a vehicle puts it
  // lower to stay on its wheels.
  Vec3 centreOfMass;
  std::uint64_t userId = 0;
  float friction = 0.5f;
  float restitution = 0.0f;
  bool kinematic = false;
};

// Triangles of a static collider: three indices per triangle into vertices.
struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
};

struct RaycastHit {
  Vec3 point;
  Vec3 normal;         // unit length, facing the ray's start
  float distance = 0;  // from the ray's start
  std::uint64_t userId = 0;
  SurfaceMaterial surface;
};

// A touching point between a body and something solid, as the last (sub)step found it.
struct BodyContact {
  Vec3 point;
  Vec3 normal;  // unit length, pointing from the other thing towards the body
  float depth = 0;  // how far they overlap (0 when only touching)
  std::uint64_t otherId = 0;
  SurfaceMaterial surface;  // the other thing's
};

enum class TriggerPhase { Enter, Exit };

// One contact change between a trigger volume and another body, named by their user ids.
struct TriggerEvent {
  TriggerPhase phase = TriggerPhase::Enter;
  std::uint64_t triggerId = 0;
  std::uint64_t otherId = 0;
  constexpr bool operator==(const TriggerEvent&) const = default;
};

}  // namespace engine
