#pragma once
// Promotion buttons: each operation opens the store page of one of the publisher's other games.
// The addresses are configuration (SocialSettings::promotions, by operation name) and are opened
// through the device services, which refuse a scheme the configuration does not use.
#include <array>
#include <string_view>

#include "engine/core/component.h"

namespace game {

class OpenLink : public engine::Component {
 public:
  void OpenMonsterTruck();
  void OpenBikeRacing();
  void OpenCarParking();
  void OpenOffroadHill();

  struct Promotion {
    std::string_view name;  // the operation's name, also the configuration key
    void (OpenLink::*open)();
  };
  static const std::array<Promotion, 4>& promotions();

 private:
  void openPromotion(std::string_view name);
};

}  // namespace game
