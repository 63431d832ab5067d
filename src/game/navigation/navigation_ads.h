#pragma once
// The ad requests the navigation screens make, in one place: they all go to the run's ad facade
// and do nothing when the run has none (tests and tools without the first scene's objects).
#include <string_view>

namespace engine {
class PrefStore;
class World;
}  // namespace engine
namespace Ostrel {
class AdManager;
}

namespace game::nav {

// The facade, or null when there is none or it is being torn down with the world.
Ostrel::AdManager* adFacade(engine::World& world);

// The splash and the level loading panel: the rectangle ad, no second banner, and the first
// banner once the release date has come.
void showLoadingAds(engine::World& world);

// The selection screens, only once the tutorial is over (profile::tutorialOver): the first banner
// once the release date has come, and neither the second banner nor the rectangle ad.
void showSelectionAds(engine::World& world);

// An interstitial of the given sequence; a sequence the ad settings lack is logged with the
// caller's name and shows nothing.
void showInterstitial(engine::World& world, int sequence, std::string_view caller);

}  // namespace game::nav
