/*
 * Turns a button press into an opened store page. The public operations pass their own name to
 * openPromotion, which looks the address up in SocialSettings and hands it to DeviceServices. A
 * missing service or address is logged and ends the press with nothing opened.
 */
#include "game/social/open_link.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/social/social_settings.h"
#include "platform/device/device_services.h"

namespace game {

// These names, the strings the operations pass below and the keys in the settings must stay
// identical; the compiler does not check that they match.
const std::array<OpenLink::Promotion, 4>& OpenLink::promotions() {
  static const std::array<Promotion, 4> table{{
      {"OpenMonsterTruck", &OpenLink::OpenMonsterTruck},
      {"OpenBikeRacing", &OpenLink::OpenBikeRacing},
      {"OpenCarParking", &OpenLink::OpenCarParking},
      {"OpenOffroadHill", &OpenLink::OpenOffroadHill},
  }};
  return table;
}

void OpenLink::OpenMonsterTruck() { openPromotion("OpenMonsterTruck"); }
void OpenLink::OpenBikeRacing() { openPromotion("OpenBikeRacing"); }
void OpenLink::OpenCarParking() { openPromotion("OpenCarParking"); }
void OpenLink::OpenOffroadHill() { openPromotion("OpenOffroadHill"); }

void OpenLink::openPromotion(std::string_view name) {
  const SocialSettings* settings = world().service<SocialSettings>();
  if (settings == nullptr) {
    engine::log::error("OpenLink: no social settings; " + std::string(name) + " has no store page");
    return;
  }
  // An entry with an empty address is treated like an absent one, so openUrl is not called with an
  // empty string.
  const auto it = settings->promotions.find(std::string(name));
  if (it == settings->promotions.end() || it->second.empty()) {
    engine::log::error("OpenLink: no store page configured for " + std::string(name));
    return;
  }
  platform::DeviceServices* device = world().service<platform::DeviceServices>();
  if (device == nullptr) {
    engine::log::error("OpenLink: no device services to open " + it->second);
    return;
  }
  device->openUrl(it->second);
}

}  // namespace game
