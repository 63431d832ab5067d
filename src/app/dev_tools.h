#pragma once
// Desktop conveniences of the game: Esc presses the screen's pause or back button, and the F3
// debug overlay gets a section with every ad slot's state so a tester can watch the mediation.
#include <memory>

namespace engine {
class World;
}

namespace app {

struct DevTools;
// Keep the result for as long as the world runs.
std::shared_ptr<DevTools> installDevTools(engine::World& world);

}  // namespace app
