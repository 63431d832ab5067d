// The simple car selection screen ("VehicalSelection"): the garage's showroom with every car
// already on the stand, one shown at a time, browsed with the arrows "leftArrow" and "rightArow".
// Buttons: "Back", "nextbtn" (choose or buy the shown car), "Next" (on without choosing), and the
// panels' "UnlockYes", "UnlockNo" and "LockOk".
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/garage/default_vehicle_stats.h"
#include "game/garage/vehical_selection.h"
#include "game/profile/profile_keys.h"
#include "scenes/cars/car_template.h"
#include "scenes/main_scene/button_sprites.h"
#include "scenes/main_scene/garage_catalogue.h"
#include "scenes/main_scene/garage_ui.h"
#include "scenes/main_scene/main_scene.h"
#include "scenes/ui_kit/widgets.h"
#include "scenes/main_scene/showroom.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
namespace sprites = engine::sprites;
namespace keys = game::profile;
using engine::Color;
using engine::SceneObject;
using game::VehicalSelection;
using ui::Layout;
using namespace kit::palette;

using Selection = engine::Handle<VehicalSelection>;

void onClick(engine::Button& button, Selection s, void (VehicalSelection::*op)()) {
  button.onClick.addListener([s, op](engine::Button&) {
    if (VehicalSelection* v = s.get()) (v->*op)();
  });
}

// The panels' bars and range texts show the profile as it is when the screen opens (the
// first-run values before the main screen has ever written them).
void fillStats(const GarageUi& ui, const engine::PrefStore* prefs) {
  const bool stored = prefs != nullptr && prefs->hasKey(keys::speed(0));
  const auto& defaults = game::defaultVehicleStats();
  const std::vector<engine::Handle<engine::Image>>* bars[] = {&ui.speedProperty, &ui.nitroProperty, &ui.accelProperty,
                                                              &ui.strProperty};
  const std::vector<engine::Handle<engine::Text>>* texts[] = {&ui.speedText, &ui.nitroText, &ui.accelText,
                                                              &ui.steeringText};
  for (size_t s = 0; s < keys::kStats.size(); ++s) {
    const keys::Stat stat = keys::kStats[s];
    for (size_t v = 0; v < bars[s]->size() && v < defaults.size(); ++v) {
      const int i = static_cast<int>(v);
      const game::StatDefault& d = defaults[v].stats[s];
      if (engine::Image* bar = (*bars[s])[v].get()) bar->setFillAmount(stored ? prefs->getFloat(keys::statFillBar(stat, i)) : d.fillBar);
      if (engine::Text* text = (*texts[s])[v].get())
        text->setText(stored ? prefs->getString(keys::statText(stat, i)) : std::string(d.text));
    }
  }
}

}  // namespace

void buildVehicalSelectionScene(engine::World& world) {
  const engine::World::BuildScope scope(world);
  const data::VehicleCatalogue& catalogue = garageCatalogue();
  const Showroom showroom = buildShowroom(world);

  SceneObject& root = world.createObject("VehicalSelection");
  auto& music = root.addComponent<engine::AudioSource>();
  music.clip = SoundBank::shared().clip("music");
  music.loop = true;
  music.group = engine::AudioGroup::Music;
  SceneObject& click = world.createObject("SoundPlay");
  auto& clickSource = click.addComponent<engine::AudioSource>();
  clickSource.clip = SoundBank::shared().clip("click");
  auto& selection = root.addComponent<VehicalSelection>();
  const Selection self = selection.handle<VehicalSelection>();
  selection.SoundPlay = clickSource.handle<engine::AudioSource>();

  // Every car stands on the stand from the start, hidden but the first.
  for (size_t i = 0; i < catalogue.vehicles.size() && i < static_cast<size_t>(keys::kVehicleCount); ++i) {
    SceneObject& car = world.instantiate(carShowroomTemplate(catalogue.vehicles[i].model), showroom.CarParent.get());
    car.setName("SelectionCar" + std::to_string(i));
    car.setActive(false);
    selection.vehicalList.push_back(car.handle());
    selection.price.push_back(catalogue.vehicles[i].price);
  }

  SceneObject& canvas = ui::makeCanvas(world, "SelectionCanvas").gameObject();
  SceneObject& panels = ui::makeCanvas(world, "SelectionPanels", 10).gameObject();
  GarageUi parts;
  for (size_t i = 0; i < selection.vehicalList.size(); ++i) {
    SceneObject& panel = buildPropertyPanel(canvas, static_cast<int>(i), parts);
    const data::CatalogueVehicle& car = catalogue.vehicles[i];
    // The car's name rides on its panel, so it shows and hides with it.
    kit::label(panel, "SelectionName" + std::to_string(i), Layout::at({0.5f, 1}, {400, 60}, {0, 70}), car.name, 48,
                Color::white());
    selection.properties.push_back(panel.handle());
  }
  fillStats(parts, world.service<engine::PrefStore>());

  auto& back = kit::iconButton(canvas, "Back", Layout::at({0, 1}, {68, 68}, {24, -18}), sprites::arrowLeft(), kSteel);
  onClick(back, self, &VehicalSelection::Back);
  kit::label(canvas, "SelectionTitle", Layout::at({0, 1}, {420, 68}, {108, -18}), "CLASSIC GARAGE", 40,
              Color::white(), true, engine::TextAlignment::MiddleLeft);
  selection.totalCoins =
      kit::counterPill(canvas, "totalCoins", Layout::at({1, 1}, {210, 54}, {-24, -24}), sprites::coin()).handle<engine::Text>();

  auto& left = kit::iconButton(canvas, "leftArrow", Layout::at({0.5f, 0}, {88, 88}, {-330, 40}), sprites::arrowLeft(), kBlue);
  auto& right = kit::iconButton(canvas, "rightArow", Layout::at({0.5f, 0}, {88, 88}, {330, 40}), sprites::arrowRight(), kBlue);
  onClick(left, self, &VehicalSelection::left);
  onClick(right, self, &VehicalSelection::right);
  selection.leftArrow = left.gameObject().handle();
  selection.rightArow = right.gameObject().handle();

  ui::ButtonStyle pick;
  pick.color = Color::white();
  pick.cornerRadius = 0;
  pick.sprite = menu::nextButtonSprite();
  auto& choose = ui::makeButton(canvas, "nextbtn", Layout::at({0.5f, 0}, {240, 96}, {0, 36}), "", pick);
  onClick(choose, self, &VehicalSelection::BuyVehical);
  auto& next = kit::textButton(canvas, "Next", Layout::at({1, 0}, {200, 70}, {-28, 40}), "SKIP", kSteel, 30);
  onClick(next, self, &VehicalSelection::Next);

  engine::Image& price = ui::makePanel(canvas, "priceLabel", Layout::at({0.5f, 0}, {240, 60}, {0, 150}), kBar, 30);
  ui::makeImage(price.gameObject(), "priceIcon", Layout::at({0, 0.5f}, {52, 52}, {8, 0}), sprites::coin());
  selection.priceText = kit::label(price.gameObject(), "priceText", Layout::fill(66, 0, 18, 0), "0", 34, kGold, true,
                                    engine::TextAlignment::MiddleRight)
                            .handle<engine::Text>();
  price.gameObject().setActive(false);
  selection.priceLabel = price.gameObject().handle();
  engine::Image& lock = ui::makeImage(canvas, "_lock", Layout::at({0.5f, 0.5f}, {104, 104}, {0, 150}), sprites::padlock());
  lock.setPreserveAspect(true);
  lock.gameObject().setActive(false);
  selection._lock = lock.gameObject().handle();

  SceneObject& confirm = kit::modal(panels, "UnlockPanel", {640, 320}, "UNLOCK THIS CAR?");
  selection.UnlockPanel = confirm.transform().parent()->handle();
  onClick(kit::textButton(confirm, "UnlockYes", Layout::at({0.5f, 0}, {230, 88}, {-130, 36}), "BUY", kGreen, 36), self,
          &VehicalSelection::UnlockYes);
  onClick(kit::textButton(confirm, "UnlockNo", Layout::at({0.5f, 0}, {230, 88}, {130, 36}), "CANCEL", kRed, 32), self,
          &VehicalSelection::UnlockNo);
  SceneObject& refuse = kit::modal(panels, "lockPanel", {640, 320}, "NOT ENOUGH COINS", {kRed});
  selection.lockPanel = refuse.transform().parent()->handle();
  kit::label(refuse, "lockPanelText", Layout::at({0.5f, 1}, {580, 60}, {0, -104}), "Win more races to buy this car.",
              30, kSoft, false);
  onClick(kit::textButton(refuse, "LockOk", Layout::at({0.5f, 0}, {220, 80}, {0, 30}), "OK", kBlue, 36), self,
          &VehicalSelection::LockOk);
}

}  // namespace scenes
