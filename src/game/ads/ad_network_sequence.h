#pragma once
// One mediation sequence: the networks asked for an ad, in array order.
#include <vector>

#include "game/ads/ad_enums.h"

namespace Ostrel {

struct AdNetworkSequence {
  std::vector<ADNetWork> adNetworks;
};

}  // namespace Ostrel
