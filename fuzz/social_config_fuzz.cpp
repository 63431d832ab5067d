// The social configuration loader on any text: no crash, a failure names the file, and an
// accepted configuration fills every achievement slot and only allows listed address schemes.
#include "fuzz_check.h"
#include "game/social/gpgs_ids.h"
#include "platform/device/device_services.h"
#include "scenes/data/social_config_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::parseSocialConfig(fuzz::asText(data, size), "social.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "social.json");
    return 0;
  }
  const scenes::data::SocialConfig& c = r.value();
  fuzz::check(c.gamesService.achievements.size() == game::achievementSlots().size(),
              "an accepted configuration misses achievements");
  fuzz::check(!c.allowedSchemes.empty(), "no address scheme is allowed");
  for (const auto& [name, address] : c.links.promotions)
    fuzz::check(c.allowedSchemes.count(platform::DeviceServices::schemeOf(address)) == 1,
                "a store page with a scheme that is not allowed", address);
  return 0;
}
