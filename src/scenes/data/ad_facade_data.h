#pragma once
// The ad facade's scene data (assets/ads/ad_facade.json): the release date and both mediation
// sequence lists. The game's callers ask for sequences 0 and 1, so each list needs at least two;
// the defaults have them, so a game without the file still never asks for a missing one.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/ad_network_sequence.h"
#include "scenes/data/json_reader.h"

namespace scenes::data {

struct AdFacadeData {
  // Not a calendar date: the release-date gate stays open.
  int Day = 0;
  int Month = 0;
  int Year = 0;
  std::vector<Ostrel::AdNetworkSequence> interstitialAdSequences{
      {{Ostrel::ADNetWork::ADMOB, Ostrel::ADNetWork::TAMSEL}}, {{Ostrel::ADNetWork::TAMSEL, Ostrel::ADNetWork::ADMOB}}};
  std::vector<Ostrel::AdNetworkSequence> rewardedAdSequences{
      {{Ostrel::ADNetWork::ADMOB, Ostrel::ADNetWork::TAMSEL}}, {{Ostrel::ADNetWork::TAMSEL, Ostrel::ADNetWork::ADMOB}}};
};

inline constexpr size_t kMinimumSequences = 2;

// Day, Month and Year are required whole numbers (any values: an impossible date is allowed
// and leaves the gate open); each sequence list is required, with at least two entries, each an
// object whose "adNetworks" holds ADNetWork numbers 0..1.
Result<AdFacadeData> loadAdFacadeData(const std::filesystem::path& file);
// sourceName names the text in error lines.
Result<AdFacadeData> parseAdFacadeData(std::string_view text, std::string sourceName);

}  // namespace scenes::data
