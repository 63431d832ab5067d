#pragma once
// The player car's feedback on what happens to it (sounds, particles, the landing dip) and the
// scene's particle pool it draws from. Used by the level scenes and free drive.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

// Adds the feedback and its two sound sources (children of the car).
void addCarFeedback(engine::World& world, engine::SceneObject& car);
// The scene's one pool of smoke, sparks and dust.
engine::SceneObject& addCarEffects(engine::World& world);

}  // namespace scenes
