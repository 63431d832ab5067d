#pragma once
// The objects of the ad subsystem that live for the whole run, as the first scene builds them:
// the facade "AdManager" with its two network handlers on the children "admobHandler" and
// "tamselAdsHandler", and the reward dispatcher "RewardManager". Both are kept alive across
// scene loads by their own creation step.
#include <filesystem>

#include "scenes/data/ad_scene_data.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes {

// Installs the simulated ad SDKs (from data.networks) first when the world has none, so tests
// and scripts may install their own beforehand. Returns the facade's object.
engine::SceneObject& addAdObjects(engine::World& world, const data::AdSceneData& data);

// As addAdObjects, with the data read from adsFolder (assets/ads); every bad or missing file is
// logged as an error and replaced by its defaults, so the game runs on with fewer ads.
engine::SceneObject& addAdObjectsFromFolder(engine::World& world, const std::filesystem::path& adsFolder);

}  // namespace scenes
