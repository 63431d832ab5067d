/*
 * Reads ad settings, a date and two lists of network sequences, from JSON. The file and text entry
 * points differ only in how they open the reader; both then go through read, which passes on an
 * opening error or fills the data and lets finish give the result.
 */
#include "scenes/data/ad_facade_data.h"

namespace scenes::data {

namespace {

// Upper bound for the values accepted in a sequence; it has to follow the enum if its last entry
// changes.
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

Result<AdFacadeData> read(Result<JsonReader> reader) {
  if (!reader) return Result<AdFacadeData>::failure(reader.error());
  ObjectReader root = reader->root();
  AdFacadeData data;
  // A missing number becomes 0 here, so reading carries on to the remaining fields.
  data.Day = root.requireInt("Day").value_or(0);
  data.Month = root.requireInt("Month").value_or(0);
  data.Year = root.requireInt("Year").value_or(0);
  data.interstitialAdSequences = readSequences(root, "interstitialAdSequences");
  data.rewardedAdSequences = readSequences(root, "rewardedAdSequences");
  root.rejectUnknownKeys();
  return reader->finish(std::move(data));
}

}  // namespace

Result<AdFacadeData> loadAdFacadeData(const std::filesystem::path& file) { return read(JsonReader::openFile(file)); }

Result<AdFacadeData> parseAdFacadeData(std::string_view text, std::string sourceName) {
  return read(JsonReader::fromText(text, std::move(sourceName)));
}

}  // namespace scenes::data
