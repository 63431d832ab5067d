#pragma once
// Reads how the simulated ad networks behave (assets/ads/simulated_networks.json): an "admob"
// and a "tamsel" object, each optional, every field optional with the SDK's default.
#include <filesystem>

#include "platform/ads_sdk/simulated_network_settings.h"
#include "scenes/data/json_reader.h"

namespace scenes::data {

Result<platform::SimulatedAdNetworksSettings> loadSimulatedNetworks(const std::filesystem::path& file);
Result<platform::SimulatedAdNetworksSettings> parseSimulatedNetworks(std::string_view text, std::string sourceName);

}  // namespace scenes::data
