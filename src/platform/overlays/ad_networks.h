#pragma once
// The two simulated ad networks by a short key ("admob", "tamsel"), for the overlays and the
// script commands, which treat both alike.
#include <string_view>

namespace engine {
class World;
}

namespace platform {

class SimulatedAdNetwork;

enum class AdNetworkId { AdMob, Tamsel };

struct AdNetworkKey {
  AdNetworkId id;
  std::string_view key;
};
inline constexpr AdNetworkKey kAdNetworks[] = {{AdNetworkId::AdMob, "admob"}, {AdNetworkId::Tamsel, "tamsel"}};

// Null when that SDK is not installed in the world (yet).
SimulatedAdNetwork* adNetwork(const engine::World& world, AdNetworkId id);

}  // namespace platform
