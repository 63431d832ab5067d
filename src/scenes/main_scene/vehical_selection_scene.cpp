// The simple car selection screen ("VehicalSelection"): the garage's showroom with every car
// already on the stand, one shown at a time, and its UI (vehical_selection_ui.h) wired to the
// VehicalSelection component.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/garage/default_vehicle_stats.h"
#include "game/model/car_catalogue.h"
#include "game/garage/vehical_selection.h"
#include "game/profile/profile_keys.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_template.h"
#include "scenes/main_scene/button_sprites.h"
#include "scenes/main_scene/main_scene.h"
#include "scenes/main_scene/showroom.h"
#include "scenes/main_scene/vehical_selection_ui.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {
namespace {

namespace keys = game::profile;
using engine::SceneObject;
using game::VehicalSelection;

using Selection = engine::Handle<VehicalSelection>;

// Ties a button to a VehicalSelection method that takes no arguments. A missing button is skipped,
// and a press after the component is gone does nothing.
void onClick(const engine::Handle<engine::Button>& button, Selection s, void (VehicalSelection::*op)()) {
  if (engine::Button* b = button.get())
    b->onClick.addListener([s, op](engine::Button&) {
      if (VehicalSelection* v = s.get()) (v->*op)();
    });
}

// The panels' bars and range texts show the profile as it is when the screen opens (the
// first-run values before the main screen has ever written them).
void fillStats(const GarageUi& ui, const engine::PrefStore* prefs) {
  // The speed key of car 0 stands for the whole profile: if it exists, every bar and text is read
  // from the store, otherwise all come from the first-run table. It is false without a store, so
  // prefs is not dereferenced then.
  const bool stored = prefs != nullptr && prefs->hasKey(keys::speed(0));
  for (size_t s = 0; s < keys::kStats.size(); ++s) {
    const keys::Stat stat = keys::kStats[s];
    const GarageStatUi& row = ui.stats[s];
    // Limited both by the widgets present and by the number of cars the profile knows. The texts
    // are indexed under the same limit, so row.text must be at least as long as row.property.
    for (size_t v = 0; v < row.property.size() && v < static_cast<size_t>(keys::kVehicleCount); ++v) {
      const int i = static_cast<int>(v);
      const game::model::StatStart& d = game::model::firstRunStat(stat, i);
      if (engine::Image* bar = row.property[v].get()) bar->setFillAmount(stored ? prefs->getFloat(keys::statFillBar(stat, i)) : d.fillBar);
      if (engine::Text* text = row.text[v].get())
        text->setText(stored ? prefs->getString(keys::statText(stat, i)) : std::string(d.text));
    }
  }
}

}  // namespace

void buildVehicalSelectionScene(engine::World& world) {
  const engine::World::BuildScope scope(world);
  const data::VehicleCatalogue& catalogue = carCatalogue();
  // Comes first because the cars below are created as children of its stand.
  const Showroom showroom = buildShowroom(world);

  SceneObject& root = world.createObject("VehicalSelection");
  auto& music = root.addComponent<engine::AudioSource>();
  music.clip = SoundBank::shared().clip("music");
  music.loop = true;
  music.group = engine::AudioGroup::Music;
  SceneObject& click = world.createObject("SoundPlay");
  // The click has a source of its own, so its clip does not take the place of the looping music's.
  auto& clickSource = click.addComponent<engine::AudioSource>();
  clickSource.clip = SoundBank::shared().clip("click");
  auto& selection = root.addComponent<VehicalSelection>();
  const Selection self = selection.handle<VehicalSelection>();
  selection.SoundPlay = clickSource.handle<engine::AudioSource>();

  // Every car stands on the stand from the start, hidden but the first.
  std::vector<std::string> names;
  // Stops at the profile's car count even if the catalogue is longer, because the stats are stored
  // only for that many cars.
  for (size_t i = 0; i < catalogue.vehicles.size() && i < static_cast<size_t>(keys::kVehicleCount); ++i) {
    SceneObject& car = world.instantiate(carShowroomTemplate(static_cast<int>(i)), showroom.CarParent.get());
    car.setName("SelectionCar" + std::to_string(i));
    // This applies to the first car too: the loop leaves all of them off, and the one to show has
    // to be switched on afterwards.
    car.setActive(false);
    // The car, its price and its name are added in the same pass, so one index fits all three
    // lists.
    selection.vehicalList.push_back(car.handle());
    selection.price.push_back(catalogue.vehicles[i].price);
    names.push_back(catalogue.vehicles[i].name);
  }

  // Needs the finished name list, so it follows the loop.
  const VehicalSelectionUi ui = buildVehicalSelectionUi(world, names);
  selection.properties = ui.properties;
  fillStats(ui.stats, world.service<engine::PrefStore>());
  selection.totalCoins = ui.totalCoins;
  selection.priceText = ui.priceText;
  selection.priceLabel = ui.priceLabel;
  selection._lock = ui._lock;
  selection.UnlockPanel = ui.UnlockPanel;
  selection.lockPanel = ui.lockPanel;
  // The component wants the button's object, not the button. If the button is missing, the field
  // keeps its empty handle.
  if (engine::Button* b = ui.nextbtn.get()) selection.nextbtn = b->gameObject().handle();
  // The same button can carry either picture, so both sprites are handed over for the component to
  // choose from.
  selection.nextSprite = menu::nextButtonSprite();
  selection.buySprite = menu::buyButtonSprite();
  selection.buyCaption = ui.buyCaption;
  if (engine::Button* b = ui.leftArrow.get()) selection.leftArrow = b->gameObject().handle();
  if (engine::Button* b = ui.rightArow.get()) selection.rightArow = b->gameObject().handle();

  onClick(ui.back, self, &VehicalSelection::Back);
  onClick(ui.leftArrow, self, &VehicalSelection::left);
  onClick(ui.rightArow, self, &VehicalSelection::right);
  // The button called nextbtn runs BuyVehical, while the separate button next runs Next; swapping
  // the two would change what a press does without any compile error.
  onClick(ui.nextbtn, self, &VehicalSelection::BuyVehical);
  onClick(ui.next, self, &VehicalSelection::Next);
  onClick(ui.unlockYes, self, &VehicalSelection::UnlockYes);
  onClick(ui.unlockNo, self, &VehicalSelection::UnlockNo);
  onClick(ui.lockOk, self, &VehicalSelection::LockOk);
}

}  // namespace scenes
