#include "scenes/data/ad_facade_data.h"

namespace scenes::data {

namespace {

constexpr int kLastNetwork = static_cast<int>(Ostrel::ADNetWork::ADMOB);

std::vector<Ostrel::AdNetworkSequence> readSequences(ObjectReader& root, std::string_view key) {
  std::vector<Ostrel::AdNetworkSequence> out;
  root.forEachObject(key, /*required=*/true, kMinimumSequences, [&](ObjectReader& entry, size_t) {
    Ostrel::AdNetworkSequence sequence;
    sequence.adNetworks = entry.getEnumArray<Ostrel::ADNetWork>("adNetworks", 0, kLastNetwork, /*required=*/true);
    entry.rejectUnknownKeys();
    out.push_back(std::move(sequence));
  });
  return out;
}

}  // namespace

Result<AdFacadeData> loadAdFacadeData(const std::filesystem::path& file) {
  auto reader = JsonReader::openFile(file);
  if (!reader) return Result<AdFacadeData>::failure(reader.error());
  ObjectReader root = reader->root();
  AdFacadeData data;
  data.Day = root.requireInt("Day").value_or(0);
  data.Month = root.requireInt("Month").value_or(0);
  data.Year = root.requireInt("Year").value_or(0);
  data.interstitialAdSequences = readSequences(root, "interstitialAdSequences");
  data.rewardedAdSequences = readSequences(root, "rewardedAdSequences");
  root.rejectUnknownKeys();
  return reader->finish(std::move(data));
}

}  // namespace scenes::data
