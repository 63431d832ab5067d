#pragma once
// The garage's UI over the showroom: "CarBg" with the back button "GarageBack", the counters,
// each car's name label ("CarsNames0".., under "upgradeHide") and property panel ("properties0"..,
// four bars and range texts), the padlock "_lock", the star badge "CarStar" ("CarStarText"), the
// price label "priceLabel" ("priceText"), the next/buy button "nextbtn" (caption "nextbtnText"), the "Upgrade" button, the
// stand offset slider "StandOffset", the "ClassicGarage" button and the thumbnail strip "Car0"..
// (frames "highlighter0"..); and its panels: the confirmation "UnlockPanel" ("UnlockYes",
// "UnlockNo"), the refusal "lockPanel" (text "Insufficient", "LockOk") and the loading panel
// "loading".
#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "scenes/data/vehicle_catalogue_loader.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace scenes {

// One stat's bars and range texts on the property panels, by vehicle.
struct GarageStatUi {
  std::vector<engine::Handle<engine::Image>> property;
  std::vector<engine::Handle<engine::Text>> text;
};

struct GarageUi {
  engine::Handle<engine::SceneObject> CarBg, _lock, CarStar, priceLabel, nextbtn, upgradeBtn;
  engine::Handle<engine::Text> buyCaption;  // "nextbtnText" on the buy button
  engine::Handle<engine::SceneObject> property, disableonUpgrade, UnlockPanel, lockPanel, loading;
  engine::Handle<engine::SceneObject> upgradeHide;  // the car names, which the upgrade panel would cut
  engine::Handle<engine::Text> priceText, CarStarText, totalCoins, totalCarSoretext, totalStarText;
  std::vector<engine::Handle<engine::SceneObject>> properties, CarsNames;
  std::vector<engine::Handle<engine::Image>> highlighter;
  std::array<GarageStatUi, 4> stats;  // in game::profile::kStats order
  std::vector<engine::Handle<engine::Text>> figures;  // each card's measured figures line ("figuresText" + v)
  std::vector<engine::Handle<engine::Button>> thumbnails;  // by vehicle
  engine::Handle<engine::Button> back, unlockYes, unlockNo, lockOk, classicGarage;
  engine::Handle<engine::Slider> standOffset;
  engine::Handle<engine::ScrollRect> strip;
};

// screen: the menu canvas (CarBg goes under it, hidden); panels: the canvas drawn above it.
GarageUi buildGarageUi(engine::SceneObject& screen, engine::SceneObject& panels, const data::VehicleCatalogue& catalogue);

// One car's property panel (bars and range texts of its four stats) under parent; used by the
// simple selection screen too. Adds its bars and texts to the vectors of out.
engine::SceneObject& buildPropertyPanel(engine::SceneObject& parent, int vehicle, GarageUi& out);

}  // namespace scenes
