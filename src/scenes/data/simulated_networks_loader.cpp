/*
 * Reads the behaviour of two simulated ad networks from one JSON document. A file or a text is
 * first made into a reader; the shared function then looks for one object per network and fills
 * that network's settings field by field. The settings start with their own defaults, and these
 * are handed to the getters as fallback, so a document needs to name just what it changes.
 */
#include "scenes/data/simulated_networks_loader.h"

namespace scenes::data {

namespace {

using platform::LoadFailure;
using platform::SimulatedNetworkSettings;
using platform::ViewerBehaviour;

// Durations may be at most one hour.
constexpr NumberRange kSeconds{0, 3600};
constexpr NumberRange kChance{0, 1};

// Each getter gets the field's present value as its default, with the accepted range or words
// beside it. A new field needs its getter before rejectUnknownKeys, which takes no list of names
// and so goes last.
SimulatedNetworkSettings readNetwork(ObjectReader& o) {
  SimulatedNetworkSettings s;
  s.initDelaySeconds = o.getNumber("initDelaySeconds", s.initDelaySeconds, kSeconds);
  s.initFailures = o.getInt("initFailures", s.initFailures, {0, 1000000});
  s.loadLatencySeconds = o.getNumber("loadLatencySeconds", s.loadLatencySeconds, kSeconds);
  s.fillRate = o.getNumber("fillRate", s.fillRate, kChance);
  s.failFirstLoads = o.getInt("failFirstLoads", s.failFirstLoads, {0, 1000000});
  s.failure = o.getChoice("failure", s.failure,
                          {{"noFill", LoadFailure::NoFill},
                           {"networkError", LoadFailure::NetworkError},
                           {"internalError", LoadFailure::InternalError}});
  s.throttleAfterFailures = o.getInt("throttleAfterFailures", s.throttleAfterFailures, {0, 1000});
  s.throttleSeconds = o.getNumber("throttleSeconds", s.throttleSeconds, kSeconds);
  s.showFailRate = o.getNumber("showFailRate", s.showFailRate, kChance);
  s.closeButtonSeconds = o.getNumber("closeButtonSeconds", s.closeButtonSeconds, kSeconds);
  s.videoSeconds = o.getNumber("videoSeconds", s.videoSeconds, kSeconds);
  s.skipAfterSeconds = o.getNumber("skipAfterSeconds", s.skipAfterSeconds, kSeconds);
  s.viewer = o.getChoice("viewer", s.viewer,
                         {{"watch", ViewerBehaviour::Watch},
                          {"skip", ViewerBehaviour::Skip},
                          {"closeEarly", ViewerBehaviour::CloseEarly},
                          {"manual", ViewerBehaviour::Manual}});
  s.viewerReactionSeconds = o.getNumber("viewerReactionSeconds", s.viewerReactionSeconds, kSeconds);
  s.rewardAmount = o.getNumber("rewardAmount", s.rewardAmount, {0, 1e9});
  // The seed is read as an int, so a file can give 0 to 2147483647, and the default is cast to int
  // on the way in.
  s.seed = static_cast<uint64_t>(o.getInt("seed", static_cast<int>(s.seed), {0, INT_MAX}));
  o.rejectUnknownKeys();
  return s;
}

Result<platform::SimulatedAdNetworksSettings> read(Result<JsonReader> reader) {
  if (!reader) return Result<platform::SimulatedAdNetworksSettings>::failure(reader.error());
  ObjectReader root = reader->root();
  platform::SimulatedAdNetworksSettings out;
  // Without its object a network keeps the defaults that out was built with.
  if (auto admob = root.object("admob")) out.admob = readNetwork(*admob);
  if (auto tamsel = root.object("tamsel")) out.tamsel = readNetwork(*tamsel);
  root.rejectUnknownKeys();
  return reader->finish(std::move(out));
}

}  // namespace

Result<platform::SimulatedAdNetworksSettings> loadSimulatedNetworks(const std::filesystem::path& file) {
  return read(JsonReader::openFile(file));
}

Result<platform::SimulatedAdNetworksSettings> parseSimulatedNetworks(std::string_view text, std::string sourceName) {
  return read(JsonReader::fromText(text, std::move(sourceName)));
}

}  // namespace scenes::data
