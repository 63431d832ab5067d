#pragma once
// The garage's 3D showroom: a lit studio (floor, curved backdrop with light strips), the round
// stand "CarParent" the browsed car rides on, the point "CarPoint" above it where each car copy
// appears before it glides down, the showroom camera with the turntable drag (CameraMove, in
// garage mode) and a back camera that stays off (BackCameraView). Also used by the simple
// selection screen, whose cars stand on the same stand.
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

struct Showroom {
  engine::Handle<engine::SceneObject> root;
  engine::Handle<engine::SceneObject> CarParent;
  engine::Handle<engine::SceneObject> CarPoint;
  engine::Handle<engine::SceneObject> camera;
};

Showroom buildShowroom(engine::World& world);

}  // namespace scenes
