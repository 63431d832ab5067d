#pragma once
// The retry rule of the AdMob interstitial and rewarded slots: while the slot's counter is at
// most the settings' adFailedCounterLimit, request the slot anew after 10 s of game time (a
// routine on the facade's AdMob handler, so it survives scene loads) and count one more
// failure; beyond the limit, nothing. The slot's loaded event resets the counter.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace Ostrel {

inline constexpr float kAdmobRetryWaitSeconds = 10.0f;

// pendingWaits counts the slot's retry waits for the debug overlay.
void applyAdmobRetryRule(engine::World& world, const std::string& slotName, int& counter,
                         std::function<void()> request, const std::shared_ptr<int>& pendingWaits);

}  // namespace Ostrel
