#pragma once
// How a simulated ad network behaves: start-up, fill, latency, failures, throttling, the
// full-screen ad's timing and what the simulated viewer does. Read from assets/ads/, changeable
// at any time (per test or script) through SimulatedAdNetwork::setSettings.
#include <cstdint>

namespace platform {

// What the simulated viewer does with a full-screen ad. Manual: nothing; the overlay's buttons
// (or a test) close or skip it.
enum class ViewerBehaviour { Watch, Skip, CloseEarly, Manual };

// Why a load that does not fill fails.
enum class LoadFailure { NoFill, NetworkError, InternalError };

struct SimulatedNetworkSettings {
  double initDelaySeconds = 0.5;
  int initFailures = 0;              // the first N initialisation attempts fail
  double loadLatencySeconds = 1.0;
  double fillRate = 1.0;             // chance that a load fills, 0..1
  int failFirstLoads = 0;            // the first N loads of each ad unit fail
  LoadFailure failure = LoadFailure::NoFill;
  int throttleAfterFailures = 5;     // consecutive failed loads of a unit before the SDK throttles it; 0: never
  double throttleSeconds = 30;       // while throttled, loads of that unit fail at once
  double showFailRate = 0;           // chance that showing a ready ad fails, 0..1
  double closeButtonSeconds = 3;     // the close button appears after this
  double videoSeconds = 15;          // rewarded countdown and the second network's video length
  double skipAfterSeconds = 5;       // the second network's skip button appears after this
  ViewerBehaviour viewer = ViewerBehaviour::Watch;
  double viewerReactionSeconds = 0.5;  // how long the viewer takes to press a button once shown
  double rewardAmount = 10;
  uint64_t seed = 1;
};

// The two networks' settings, as the settings file holds them.
struct SimulatedAdNetworksSettings {
  SimulatedNetworkSettings admob;
  SimulatedNetworkSettings tamsel;
};

}  // namespace platform
