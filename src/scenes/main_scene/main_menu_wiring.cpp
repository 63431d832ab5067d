/*
 * Copies handles, catalogue values and sprites into the menu controller, then subscribes the
 * screens' controls to its methods. wireMainMenu runs the steps in order: fillFields, the upgrade
 * screen, the free-coins offers and last bindControls. Listeners capture a handle to the
 * controller and look it up again at each event, so an event that comes after the controller is
 * gone does nothing. standCarTemplate supplies the entries of the controller's car list and can
 * also be used on its own.
 */
#include "scenes/main_scene/main_menu_wiring.h"

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/garage/hex_color_getter.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/stat_fields.h"
#include "game/navigation/scene_names.h"
#include "game/scene_refs/object_names.h"
#include "game/social/social_settings.h"
#include "scenes/cars/car_template.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/kept_files.h"
#include "scenes/data/social_config_loader.h"
#include "scenes/main_scene/button_sprites.h"
#include "scenes/main_scene/free_coins_wiring.h"
#include "scenes/main_scene/upgrade_screen_wiring.h"

namespace scenes {
namespace {

using game::MainMenuController;
using Controller = engine::Handle<MainMenuController>;

// The publisher's page of all its games. Kept here until the social configuration carries it.
constexpr std::string_view kMoreGamesPage = "market://search?q=pub:Skyramp+Games";

// Subscribes `call` to a button. A button handle that resolves to nothing is skipped, so an absent
// control leaves the rest of the wiring intact. The controller is looked up at the time of the
// press, not now, which is why its handle is captured and not a reference.
template <class F>
void onClick(const engine::Handle<engine::Button>& button, Controller c, F call) {
  if (engine::Button* b = button.get())
    b->onClick.addListener([c, call](engine::Button& pressed) {
      if (MainMenuController* m = c.get()) call(*m, pressed);
    });
}

// The promotion pages from the run's social settings (the first scene registers them); a main
// scene started on its own reads the social configuration file.
std::map<std::string, std::string, std::less<>> storePages(const engine::World& world) {
  std::map<std::string, std::string, std::less<>> pages;
  if (const auto* settings = world.service<game::SocialSettings>()) {
    // insert keeps the first entry for a key, and the map is still empty here, so the configured
    // pages go in unchanged.
    pages.insert(settings->promotions.begin(), settings->promotions.end());
  } else {
    const auto file = data::assetsFolder() / "social" / "social.json";
    const data::Result<data::SocialConfig> loaded = data::socialConfig(world, file);
    if (loaded) {
      pages.insert(loaded->links.promotions.begin(), loaded->links.promotions.end());
    } else {
      // A configuration that fails to load is logged and not fatal: the map then holds just the
      // "MoreGames" entry added below.
      engine::log::error(loaded.error());
    }
  }
  // emplace does nothing when the key exists, so a "MoreGames" page from the settings or the file
  // wins over the constant. This has to stay after the inserts; placed before them, the constant
  // would win instead.
  pages.emplace("MoreGames", kMoreGamesPage);
  return pages;
}

// Copies what the controller needs out of the parts. The controller must already sit on an object
// in a world, because the store pages are looked up through that world.
void fillFields(MainMenuController& c, const MainSceneParts& p) {
  const GarageUi& g = p.garage;
  const MainScreenUi& m = p.mainScreen;
  // The position in vehicalList is the catalogue index: entry 3 makes vehicle 3. The entries are
  // appended, so filling the same controller twice would double the list.
  for (size_t v = 0; v < p.catalogue.vehicles.size(); ++v) c.vehicalList.push_back(standCarTemplate(static_cast<int>(v)));
  c.properties = g.properties;
  c.CarsNames = g.CarsNames;
  c.upgradeHide = g.upgradeHide;
  c.highlighter = g.highlighter;
  c.price = p.catalogue.prices();
  c.CarStars = p.catalogue.carStars();

  c.MainBg = m.MainBg;
  c._settingPanel = m._settingPanel;
  c._exitPanel = m._exitPanel;
  c._musicSlider = m._musicSlider;
  c._SoundSlider = m._SoundSlider;
  c.CarBg = g.CarBg;
  c.TutStates = p.hints.TutStates;
  c.coinsText = m.coinsText;
  c.scoreText = m.scoreText;
  c.StarText = m.StarText;
  c.sound = p.clickSound.handle();
  c.freeCoinsPanel = m.freeCoinsPanel;
  c.lowHigh = m.lowHigh;
  c.priceText = g.priceText;
  c.CarStarText = g.CarStarText;
  c.CarStar = g.CarStar;
  c.totalCoins = g.totalCoins;
  c._lock = g._lock;
  c.UnlockPanel = g.UnlockPanel;
  c.lockPanel = g.lockPanel;
  c.priceLabel = g.priceLabel;
  c.nextbtn = g.nextbtn;
  c.buyCaption = g.buyCaption;
  c.nextSprite = menu::nextButtonSprite();
  c.buySprite = menu::buyButtonSprite();
  c.CarParent = p.showroom.CarParent;
  c.CarPoint = p.showroom.CarPoint;
  c.speed = 6;
  c.upgradeBtn = g.upgradeBtn;
  // g.stats and statFields() run in parallel: row s supplies the text and property, and entry s
  // holds the member pointers that say which controller fields take them. Both must keep the same
  // order, and statFields() needs at least as many entries as g.stats.
  for (std::size_t s = 0; s < g.stats.size(); ++s) {
    const game::garage::StatFields& fields = game::garage::statFields()[s];
    c.*fields.rangeText = g.stats[s].text;
    c.*fields.property = g.stats[s].property;
  }
  c.figuresText = g.figures;
  c.property = g.property;
  c.disableonUpgrade = g.disableonUpgrade;
  c.loading = g.loading;
  c.totalCarSoretext = g.totalCarSoretext;
  c.totalStarText = g.totalStarText;
  c.storePages = storePages(c.gameObject().world());
}

// Binds from the parts and not from the controller's fields. Each listener is added, not replaced,
// so a second call on the same controls would run every operation twice per event.
void bindControls(MainMenuController& c, const MainSceneParts& p) {
  const Controller h = c.handle<MainMenuController>();
  const GarageUi& g = p.garage;
  const MainScreenUi& m = p.mainScreen;
  // The pressed button is passed on because all of these share one operation, which has to tell
  // them apart.
  for (const auto& b : m.dispatched) onClick(b, h, [](MainMenuController& mc, engine::Button& pressed) { mc.ButtonClick(pressed); });
  // The upgrade button goes through the dispatcher too, where the upgrade screen takes it.
  if (engine::SceneObject* upgrade = g.upgradeBtn.get())
    if (auto* b = upgrade->getComponent<engine::Button>())
      onClick(b->handle<engine::Button>(), h, [](MainMenuController& mc, engine::Button& pressed) { mc.ButtonClick(pressed); });
  onClick(m.qualityUp, h, [](MainMenuController& mc, engine::Button&) { mc.quality(); });
  onClick(m.qualityDown, h, [](MainMenuController& mc, engine::Button&) { mc.quality1(); });
  onClick(m.achievements, h, [](MainMenuController& mc, engine::Button&) { mc.Achievement(); });
  onClick(m.leaderboard, h, [](MainMenuController& mc, engine::Button&) { mc.LeaderBoard(); });
  // The new value is dropped because MusicSlider takes no argument; the controller has the slider
  // itself in the field set by fillFields. The sound slider works the same way.
  if (engine::Slider* s = m._musicSlider.get())
    s->onValueChanged.addListener([h](float) { if (MainMenuController* mc = h.get()) mc->MusicSlider(); });
  if (engine::Slider* s = m._SoundSlider.get())
    s->onValueChanged.addListener([h](float) { if (MainMenuController* mc = h.get()) mc->SoundSlider(); });

  // The index is captured by value, so each thumbnail keeps its own: the fourth one calls
  // right(3).
  for (size_t v = 0; v < g.thumbnails.size(); ++v)
    onClick(g.thumbnails[v], h, [v](MainMenuController& mc, engine::Button&) { mc.right(static_cast<int>(v)); });
  // nextbtn is a handle to the object and not to its button, so the component is looked up first;
  // an object without one stays unbound.
  if (engine::SceneObject* next = g.nextbtn.get())
    if (auto* b = next->getComponent<engine::Button>())
      onClick(b->handle<engine::Button>(), h, [](MainMenuController& mc, engine::Button&) { mc.BuyVehical(); });
  onClick(g.unlockYes, h, [](MainMenuController& mc, engine::Button&) { mc.UnlockYes(); });
  onClick(g.unlockNo, h, [](MainMenuController& mc, engine::Button&) { mc.UnlockNo(); });
  onClick(g.lockOk, h, [](MainMenuController& mc, engine::Button&) { mc.LockOk(); });
  onClick(g.back, h, [](MainMenuController& mc, engine::Button&) { mc.Back(); });
  if (engine::Slider* s = g.standOffset.get())
    s->onValueChanged.addListener([h](float value) { if (MainMenuController* mc = h.get()) mc->CarContainer_Mover(value); });
  // Just the horizontal part of the strip's position is passed on.
  if (engine::ScrollRect* strip = g.strip.get())
    strip->onValueChanged.addListener([h](engine::Vec2 pos) { if (MainMenuController* mc = h.get()) mc->CointainerPos(pos.x); });
  for (const auto& ok : p.hints.okButtons) onClick(ok, h, [](MainMenuController& mc, engine::Button&) { mc.StateOK(); });

  // The classic garage is a scene of its own; leaving for it is plain navigation.
  if (engine::Button* classic = g.classicGarage.get()) {
    engine::World* world = &c.gameObject().world();  // the world outlives its scene's buttons
    classic->onClick.addListener([world](engine::Button&) { world->loadScene(game::nav::kVehicalSelectionScene); });
  }
}

}  // namespace

// The returned template holds its own copy of the showroom template and builds nothing until it is
// called with a world. A car without a body part is still returned, only without the paint
// component.
engine::Template standCarTemplate(int vehicle) {
  engine::Template model3d = carShowroomTemplate(vehicle);
  return [model3d](engine::World& world) -> engine::SceneObject& {
    engine::SceneObject& car = model3d(world);
    car.setName("instantiatedCar");
    // The garage car wears the saved paint (and saves its authored one the first time).
    if (engine::SceneObject* body = car.transform().find(game::names::kCarBody)) body->addComponent<game::hexColorGetter>();
    return car;
  };
}

// Every part is read during this call. If the free-coins panel or its parent is absent, the
// upgrade screen is left out and the remaining steps still run.
void wireMainMenu(MainMenuController& controller, const MainSceneParts& parts) {
  fillFields(controller, parts);
  // The upgrade screen goes on the panel canvas, the free-coins panel's parent.
  if (engine::SceneObject* coins = parts.mainScreen.freeCoinsPanel.get())
    if (engine::SceneObject* canvas = coins->transform().parent())
      wireUpgradeScreen(controller, buildUpgradeScreenUi(*canvas, static_cast<int>(parts.catalogue.vehicles.size())),
                        parts.garage);
  wireFreeCoinsOffers(parts.mainScreen);
  bindControls(controller, parts);
}

}  // namespace scenes
