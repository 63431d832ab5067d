/*
 * Runs the level loading panel, the garage loading bar and the promotion icons in small headless
 * scenes, and checks what a player would see after a given time. The level tests share a fixture
 * that loads a boot scene with the ad objects and then a scene with the real panel; they choose a
 * sub-panel through a static index before showing it. The garage and icon tests build their own
 * scenes. Much of the checking is about time: some bars run on while the time scale is zero,
 * whereas the icons stop with the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "support/ads_fixture.h"
#include "game/navigation/loading_garage.h"
#include "game/navigation/loading_script.h"
#include "game/navigation/sprite_changer.h"
#include "platform/device/device_services.h"
#include "scenes/ads_objects.h"
#include "scenes/navigation/loading_panel.h"

namespace {

namespace ui = engine::ui;
using game::LoadingScript;

// A level scene in miniature: the real loading panel on a canvas, after a boot scene with the
// ad objects on quick simulated networks.
struct LevelLoading : ::testing::Test {
  std::unique_ptr<engine::Harness> h;

  // Boot has to load before the level scene, because the banners the tests look for come from the
  // ad objects it creates. The device service with its fixed clock is set before either, so both
  // scenes start with it in place.
  void SetUp() override {
    // The index is static and outlives a test, so a value left by an earlier one is cleared here.
    LoadingScript::Loading_Index = 0;
    engine::SceneList list;
    list.add("Boot", [](engine::World& w) { scenes::addAdObjects(w, ads_test::testData()); });
    list.add("LevelsScene", [](engine::World& w) {
      scenes::buildLoadingPanel(ui::makeCanvas(w, "PanelsCanvas").gameObject());
    });
    h = std::make_unique<engine::Harness>(std::move(list));
    auto device = std::make_shared<platform::DeviceServices>();
    device->setClock([] { return platform::LocalDateTime{2024, 6, 15, 12, 0, 0}; });
    h->world().setService(device);
    h->load("Boot");
    h->waitReal(1);  // the networks are up
    h->load("LevelsScene");
    h->frames(1);
  }
  // Looks among inactive objects too, since the tests need the panel while it is hidden in order
  // to show it again.
  engine::SceneObject& panel() { return *h->world().findIncludingInactive("LoadingPanel"); }
  // The index goes first because showing the panel is what makes it pick a sub-panel; set
  // afterwards, it would come too late for this showing.
  void show(int index) {
    LoadingScript::Loading_Index = index;
    panel().setActive(true);
  }
  // Sorted, so the comparisons do not depend on the order in which the network lists its banners.
  std::vector<std::string> visibleBanners() {
    std::vector<std::string> units;
    for (const auto& b : platform::mobileAdsSdk(h->world())->network().screen().banners)
      if (b.visible) units.push_back(b.adUnit);
    std::sort(units.begin(), units.end());
    return units;
  }
};

// The bar gains 10% a second: 30% after three seconds, then 50% after two more with the time scale
// at 0. A bar that followed game time would still stand at 30%.
TEST_F(LevelLoading, ThePauseIndexShowsOnlyThePauseSubPanelAndItsBarGrowsInRealTime) {
  show(2);
  h->frames(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h->active("LoadingPanels" + std::to_string(i)), i == 2) << i;
  h->waitGame(3);
  EXPECT_EQ(h->text("ProgressText2"), "30%");
  // The fill moves frame by frame, and one frame has passed before the wait, so a small tolerance
  // is allowed where the text is compared exactly.
  EXPECT_NEAR(h->fill("slider2").value_or(0), 0.3f, 0.02f);
  EXPECT_EQ(h->fill("slider0"), 0.0f);
  // The pause card fills while the world stands still behind it.
  h->world().setTimeScale(0);
  h->waitReal(2);
  EXPECT_EQ(h->text("ProgressText2"), "50%");
}

// Index 1 is the showing after a finish and index 0 the one for a navigation. The same banners are
// on screen in both cases, and the index alone decides whether hiding the panel removes them.
TEST_F(LevelLoading, HidingAfterTheFinishKeepsTheAdsAndAfterANavigationTakesThemDown) {
  show(1);
  h->waitReal(1.5);
  // Makes sure the banners are up before the panel is hidden; otherwise the check afterwards would
  // prove nothing.
  ASSERT_EQ(visibleBanners(), (std::vector<std::string>{"admob-rect", "admob-simple"}));
  panel().setActive(false);
  h->frames(1);
  EXPECT_EQ(visibleBanners(), (std::vector<std::string>{"admob-rect", "admob-simple"}));
  // Every sub-panel is emptied for the next showing.
  EXPECT_EQ(h->active("LoadingPanels1"), false);
  EXPECT_EQ(h->text("ProgressText1"), "");
  EXPECT_EQ(h->fill("slider1"), 0.0f);

  show(0);
  h->waitReal(0.5);
  panel().setActive(false);
  h->frames(1);
  EXPECT_TRUE(visibleBanners().empty());
}

TEST_F(LevelLoading, AnIndexWithoutASubPanelShowsNoneAndSaysSo) {
  // Drops what the setup logged, so that the errors collected below come from this showing.
  h->takeLog();
  show(5);
  h->waitGame(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h->active("LoadingPanels" + std::to_string(i)), false) << i;
  std::vector<std::string> errors;
  for (const auto& line : h->takeLog())
    if (line.error) errors.push_back(line.text);
  // Exactly one message after a whole second of frames: the bad index is reported once, not on
  // every frame.
  EXPECT_EQ(errors, std::vector<std::string>{"LoadingScript: Loading_Index 5 names no sub-panel (0..3)"});
}

// --- the garage bar ---

engine::SceneList garageScene() {
  engine::SceneList list;
  list.add("Main", [](engine::World& w) {
    auto& canvas = ui::makeCanvas(w, "Canvas");
    auto& bar = ui::makePanel(canvas.gameObject(), "LoadingGarageFill", ui::Layout::centered({400, 20}), {});
    auto& text = ui::makeText(canvas.gameObject(), "LoadingGarageText", ui::Layout::centered({200, 40}), "");
    // A sibling of the bar and the text, not their parent, so hiding it leaves both in place to be
    // read.
    auto& loading = w.createObject("GarageLoading", &canvas.gameObject());
    auto& garage = loading.addComponent<game::Loading_Garage>();
    garage.slider = bar.handle<engine::Image>();
    garage.ProgressText = text.handle<engine::Text>();
    // Hidden at the start, so the test decides when the first showing begins.
    loading.setActive(false);
  });
  return list;
}

// The bar starts at 22% and gains 10% a second, giving 32% after one. Hiding it clears the text
// and puts the fill back to 0.22, and the second showing has to begin at 22% again instead of
// going on from 32%.
TEST(LoadingGarage, StartsAt22PercentEachTimeItIsShown) {
  engine::Harness h(garageScene());
  h.load("Main");
  engine::SceneObject& loading = *h.world().findIncludingInactive("GarageLoading");
  loading.setActive(true);
  // Read without running a frame in between: becoming active must set the text by itself, or the
  // old one would be visible for a moment.
  EXPECT_EQ(h.text("LoadingGarageText"), "22%");
  EXPECT_FLOAT_EQ(h.fill("LoadingGarageFill").value_or(0), 0.22f);
  h.waitGame(1);
  EXPECT_EQ(h.text("LoadingGarageText"), "32%");
  loading.setActive(false);
  EXPECT_EQ(h.text("LoadingGarageText"), "");
  EXPECT_FLOAT_EQ(h.fill("LoadingGarageFill").value_or(0), 0.22f);
  loading.setActive(true);
  EXPECT_EQ(h.text("LoadingGarageText"), "22%");
}

// --- promotion icons ---

struct Icon {
  const char* name;
  size_t pictures;
};

// Icons of the given names with numbered pictures; the configuration names "First" and "Second".
engine::SceneList iconScene(std::vector<Icon> icons) {
  engine::SceneList list;
  // The icons are captured by value because the scene is built later, when the harness loads it
  // and the parameter is gone.
  list.add("Main", [icons](engine::World& w) {
    auto& canvas = ui::makeCanvas(w, "Canvas");
    for (const Icon& icon : icons) {
      auto& image = ui::makePanel(canvas.gameObject(), icon.name, ui::Layout::centered({100, 100}), {});
      auto& changer = image.gameObject().addComponent<game::SpriteChanger>();
      // Each picture is named after its position, which lets the tests tell from the name which
      // one is showing.
      for (size_t i = 0; i < icon.pictures; ++i)
        changer.sprites.push_back(engine::Sprite::create(std::to_string(i), 1, 1, {255, 255, 255, 255}));
      changer.firstIconName = "First";
      changer.secondIconName = "Second";
    }
  });
  return list;
}

// Gives the picture itself for comparing by identity, or null while the icon has none. The icon
// must exist in the loaded scene.
const engine::Sprite* pictureOf(engine::Harness& h, const char* icon) {
  return h.world().find(icon)->getComponent<engine::Image>()->sprite().get();
}

TEST(SpriteChanger, EachIconCyclesItsOwnPicturesOnItsOwnPeriodOfGameTime) {
  struct Cycle {
    const char* icon;
    size_t pictures;  // the icon may use this many
    double period;
  };
  // Each icon is given nine pictures, more than it may use, so an index running past the allowed 7
  // or 4 would be seen.
  const Cycle cycles[] = {{"First", 7, 2.0}, {"Second", 4, 2.2}};
  engine::Harness h(iconScene({{"First", 9}, {"Second", 9}, {"Other", 9}}));
  h.load("Main");
  h.frames(1);
  const double start = h.world().time().time;  // the cycles start with the scene
  std::vector<std::set<std::string>> seen(2);
  std::vector<const engine::Sprite*> last{pictureOf(h, "First"), pictureOf(h, "Second")};
  std::vector<std::vector<double>> changes(2);
  // 120 seconds at 60 frames a second, room for 60 periods of the first icon and 54 of the second.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    h.frames(1);
    for (size_t c = 0; c < 2; ++c) {
      const engine::Sprite* now = pictureOf(h, cycles[c].icon);
      seen[c].insert(now->name());
      // A period that brings the same picture again is not seen as a change, so the test below
      // asks for more than 10 changes and not for one per period.
      if (now != last[c]) changes[c].push_back(h.world().time().time);
      last[c] = now;
    }
  }
  for (size_t c = 0; c < 2; ++c) {
    SCOPED_TRACE(cycles[c].icon);
    EXPECT_EQ(seen[c].size(), cycles[c].pictures);  // every allowed picture, and no other
    for (const std::string& name : seen[c]) EXPECT_LT(std::stoul(name), cycles[c].pictures);
    ASSERT_GT(changes[c].size(), 10u);
    for (double t : changes[c]) {
      // The half frame keeps rounding from failing a punctual change. With a period of 2, a change
      // at 3.9999 gives a phase of about 0.008 and passes, where without it the phase would be
      // 1.9999. A change one whole frame late gives 0.025, over the limit of 0.0167.
      const double phase = std::fmod(t - start + 0.5 / 60, cycles[c].period);
      EXPECT_LT(phase, 1.0 / 60) << "changed at " << t - start;
    }
  }
  EXPECT_EQ(pictureOf(h, "Other"), nullptr);  // any other name keeps its picture

  // Paused, the pictures stand still.
  h.world().setTimeScale(0);
  const engine::Sprite* paused = pictureOf(h, "First");
  // Ten real seconds would be five periods of the first icon if it did not follow game time.
  h.waitReal(10);
  EXPECT_EQ(pictureOf(h, "First"), paused);
}

// Too few pictures is reported but not fatal: the first icon goes round the three it has, and the
// second, with none, stays empty instead of picking from an empty list.
TEST(SpriteChanger, AnIconWithTooFewPicturesSaysSoAndCyclesThoseItHas) {
  engine::Harness h(iconScene({{"First", 3}, {"Second", 0}}));
  h.load("Main");
  h.frames(1);
  std::vector<std::string> errors;
  for (const auto& l : h.takeLog())
    if (l.error) errors.push_back(l.text);
  EXPECT_EQ(errors, (std::vector<std::string>{"SpriteChanger: promotion icon First has 3 pictures, needs 7",
                                              "SpriteChanger: promotion icon Second has 0 pictures, needs 4"}));
  std::set<std::string> seen;
  // One look per two-second period, 40 in all, which gives each of the three pictures ample chance
  // to appear.
  for (int i = 0; i < 40; ++i) {
    seen.insert(pictureOf(h, "First")->name());
    h.waitGame(2);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"0", "1", "2"}));
  EXPECT_EQ(pictureOf(h, "Second"), nullptr);
}

}  // namespace
