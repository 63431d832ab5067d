#pragma once
// Where each of the four stats lives in the garage's components, in profile::kStats order: the
// main screen's range text, price text and property bar, and the upgrade panel's fill bar and buy
// button. The one table every per-stat loop reads.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "game/profile/profile_keys.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MainMenuController;
class Upgrader;

namespace garage {

using TextList = std::vector<engine::Handle<engine::Text>>;    // by vehicle
using ImageList = std::vector<engine::Handle<engine::Image>>;  // by vehicle

struct StatFields {
  profile::Stat stat;
  std::string_view buyButton;                // the upgrade panel's button: "speed", "nitro", ...
  TextList MainMenuController::*rangeText;   // the stored range text, "280 - 290"
  TextList MainMenuController::*coinsText;   // the next step's price
  ImageList MainMenuController::*property;   // the garage's property bar
  ImageList Upgrader::*fillBar;              // the upgrade panel's bar
};

const std::array<StatFields, profile::kStats.size()>& statFields();

}  // namespace garage
}  // namespace game
