#pragma once
// The objects the first scene places for the whole run: the ad facade with its network handlers
// and the reward dispatcher (from assets/ads), the games-service manager "GPGManager" (from
// assets/social/social.json), and the background music "music" (looped, group Music). The ad
// and social objects keep themselves alive; the music is kept alive by the splash component.
//
// The games service's options come from a scenes::SocialOptions service on the world when the
// app registers one; otherwise a windowed run is interactive with callbacks on a worker thread,
// and a persistent profile keeps the service's state next to the default profile file.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

// Returns the music object.
engine::SceneObject& addRunObjects(engine::World& world);

}  // namespace scenes
