/*
 * Reads a release date and two ad sequence lists from JSON, given as a file or as text. Both
 * loaders hand their reader to one function, which passes on the error if there is no reader, and
 * otherwise collects the fields and lets the reader's finish give the result.
 */
#include "scenes/data/ad_facade_data.h"

#include <string>

#include "game/ads/release_date.h"

namespace scenes::data {

namespace {

// The upper bound for network numbers, so ADMOB must stay the highest enumerator: a number above
// it falls outside the accepted range.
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
  // The release date: a real calendar date, as the facade's gate reads it.
  const auto day = root.requireInt("Day", {1, 31});
  const auto month = root.requireInt("Month", {1, 12});
  const auto year = root.requireInt("Year", {1, 9999});
  // The single ranges would let 31 April through, so the three are also checked together, once
  // each has been read: 31, 4, 2024 is reported under Day.
  if (day && month && year && !Ostrel::isCalendarDate(*year, *month, *day))
    root.problem("Day", std::to_string(*day) + " is not a day of month " + std::to_string(*month) + " in " +
                            std::to_string(*year));
  // A field that gave no value is stored as 0.
  data.Day = day.value_or(0);
  data.Month = month.value_or(0);
  data.Year = year.value_or(0);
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
