// Car paint: the hex text both ways, the hex field between picker and profile, the garage body
// that creates its key, the level body that reads it, and the live preview.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/input_field.h"
#include "game/garage/car_color_changer.h"
#include "game/garage/color_picker_tester.h"
#include "game/garage/hex_color_field.h"
#include "game/garage/hex_color_getter.h"
#include "game/garage/main_menu_controller.h"
#include "game/profile/profile_keys.h"
#include "platform/colorpicker/color_picker.h"

namespace {

namespace keys = game::profile;
using game::Color32;

// Follows a car's paint from text to colour and back, and from the picker to the saved profile and
// the car's material. A picker change writes its hex into the input field and saves it under the
// browsed car, while typed text reaches the profile by first moving the picker. Garage and level
// bodies then read that saved key when their scene starts. The small scenes below hold just the
// objects these steps need, and keys that matter at start must be set before the scene is loaded.
constexpr std::string_view kWrongFormat =
    "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)";

// For refused texts the expected colour is a default Color32, so the table also states what a
// refusal leaves in the output.
struct HexCase {
  const char* text;
  bool accepted;
  Color32 color;
};

TEST(HexColor, AcceptsTheShortLongAndAlphaFormsAndRejectsTheRest) {
  // Short forms double each digit: a becomes aa, which is 170, and d becomes dd, 221. Long forms
  // read pairs: a1 is 161 and d4 is 212. Without alpha digits, alpha is 255. The seven-digit text
  // uses its first three digits a, 1 and b, giving 170, 17 and 187.
  const HexCase cases[] = {
      {"#abc", true, {170, 187, 204, 255}},   {"abc", true, {170, 187, 204, 255}},
      {"#ABCD", true, {170, 187, 204, 221}},  {"#abcd", true, {170, 187, 204, 221}},
      {"#a1b2c3", true, {161, 178, 195, 255}}, {"a1b2c3d4", true, {161, 178, 195, 212}},
      {"#a1b2c3d", true, {170, 17, 187, 255}},  // seven digits read as the short form
      {"#ab", false, {}},                      {"#abcde12345", false, {}},
      {"xyz", false, {}},                      {"", false, {}},
      {"##abc", false, {}},
  };
  for (const HexCase& c : cases) {
    // Starts with odd values so that a refusal which left the output untouched would be noticed.
    Color32 out{1, 2, 3, 4};
    EXPECT_EQ(game::HexColorField::HexToColor(c.text, out), c.accepted) << c.text;
    EXPECT_EQ(out, c.color) << c.text;
    // The second parser is held to the same verdicts; its colour is not compared here.
    EXPECT_EQ(game::hexColorGetter::HexToColor(c.text, out), c.accepted) << c.text;
  }
}

TEST(HexColor, WritesUpperCaseWithHashAndAlphaOnlyWhenAsked) {
  // 53 is 3 times 16 plus 5, so it is written 35. Zero and the alpha of 7 show that small values
  // are padded to two digits.
  EXPECT_EQ(game::colorToHex({255, 0, 53, 7}, false), "#FF0035");
  EXPECT_EQ(game::colorToHex({255, 0, 53, 7}, true), "#FF003507");
  EXPECT_EQ(game::colorToHex({0, 0, 0, 0}, false), "#000000");
}

// One object with a picker, a hex field on an input, and a garage menu with the browsed car.
struct PaintScene {
  PaintScene() : h(scenes()) {
    EXPECT_TRUE(h.load("Paint"));
    h.frames(1);
  }
  static engine::SceneList scenes() {
    engine::SceneList list;
    list.add("Paint", [](engine::World& w) {
      auto& menu = w.createObject("menu").addComponent<game::MainMenuController>();
      auto& picker = w.createObject("picker").addComponent<platform::ColorPicker>();
      // The menu and the hex field refer to the same picker, so a change made through the field is
      // seen by both.
      menu.colorPickerList.push_back(picker.handle<platform::ColorPicker>());
      engine::SceneObject& field = w.createObject("hexInputField");
      field.addComponent<engine::InputField>();
      auto& hex = field.addComponent<game::HexColorField>();
      hex.ColorPicker = picker.handle<platform::ColorPicker>();
      engine::SceneObject& refused = w.createObject("hexRefused");
      // The mark starts hidden, and the field shows it when it refuses a text.
      refused.setActive(false);
      hex.refusedMark = refused.handle();
    });
    return list;
  }
  game::MainMenuController& menu() { return *game::MainMenuController::instance.get(); }
  platform::ColorPicker& picker() { return *h.world().find("picker")->getComponent<platform::ColorPicker>(); }
  engine::InputField& input() { return *h.world().find("hexInputField")->getComponent<engine::InputField>(); }
  engine::Harness h;
};

TEST(HexColorField, APickerChangeShowsAndSavesTheHexOfTheBrowsedCar) {
  PaintScene s;
  // The browsed car's number picks the profile key. Using 3 instead of the starting 0 shows that
  // the paint goes to that car and not to a fixed one.
  s.menu().count = 3;
  s.picker().setCurrentColor({1, 0, 53.0f / 255.0f, 1});
  EXPECT_EQ(s.input().text(), "#FF0035");
  EXPECT_EQ(s.h.prefs().getString(keys::carColor(3)), "#FF0035");
  EXPECT_FALSE(s.h.prefs().hasKey(keys::carColor(0)));
}

// A refused text is marked until the text changes: typed again, or replaced by the picker.
TEST(HexColorField, ARefusedTextIsMarkedUntilTheTextChanges) {
  PaintScene s;
  // If the mark object cannot be found, it counts as shown, so the first check fails instead of
  // passing by accident.
  const auto refused = [&s] { return s.h.active("hexRefused").value_or(true); };
  EXPECT_FALSE(refused());
  s.input().setText("#12");
  s.input().endEdit();
  EXPECT_TRUE(refused()) << "a refused text";
  // Changing the text is enough to clear the mark; the edit has not ended yet, so the new text has
  // not been judged.
  s.input().setText("#123");
  EXPECT_FALSE(refused()) << "the text changed";
  s.input().endEdit();
  EXPECT_FALSE(refused()) << "an accepted text";
  s.input().setText("nothing");
  s.input().endEdit();
  ASSERT_TRUE(refused());
  // The picker writes its own hex into the field, and that change of text clears the mark just as
  // typing does.
  s.picker().setCurrentColor({0, 0, 1, 1});
  EXPECT_FALSE(refused()) << "the picker wrote its colour";
}

TEST(HexColorField, TypedHexMovesThePickerWhichSavesTheWrittenForm) {
  PaintScene s;
  s.input().setText("a1b2c3");
  s.input().endEdit();
  // The saved text has a hash and capitals that were not typed, which shows that it was written
  // from the picker's colour and not copied from the input.
  EXPECT_EQ(s.h.prefs().getString(keys::carColor(0)), "#A1B2C3");
  EXPECT_EQ(game::toColor32(s.picker().CurrentColor()), (Color32{161, 178, 195, 255}));
}

TEST(HexColorField, TypingTheShownColourSavesNothingAndBadTextIsLoggedAndIgnored) {
  PaintScene s;
  // Drops the lines logged while loading, so the search at the end sees only what this test
  // caused.
  s.h.takeLog();
  // White typed over white does not change the picker. As saving hangs on a picker change, no key
  // is created.
  s.input().setText("#fff");  // the picker starts white
  s.input().endEdit();
  EXPECT_FALSE(s.h.prefs().hasKey(keys::carColor(0)));
  s.input().setText("xyz");
  s.input().endEdit();
  EXPECT_FALSE(s.h.prefs().hasKey(keys::carColor(0)));
  EXPECT_EQ(s.picker().CurrentColor(), engine::Color::white());
  bool logged = false;
  for (const auto& line : s.h.takeLog()) logged = logged || line.text == kWrongFormat;
  EXPECT_TRUE(logged);
}

// A garage body and a level body, both painted with authored colour (0.2, 0.4, 0.6).
struct BodyScene {
  explicit BodyScene(const char* scene) : h(scenes()) {
    // Car 2 is chosen before loading. Loading is a separate call so that a test can also save
    // paint in between.
    h.prefs().setInt(keys::kVehical, 2);
    scene_ = scene;
  }
  void load() {
    EXPECT_TRUE(h.load(scene_));
    h.frames(1);
  }
  static engine::SceneList scenes() {
    engine::SceneList list;
    auto body = [](engine::World& w) -> engine::SceneObject& {
      engine::SceneObject& o = w.createObject("Body");
      // In bytes this colour is 51, 102 and 153, or 33, 66 and 99 in hex, which is what the tests
      // expect from an unpainted body.
      o.addComponent<engine::MeshRenderer>().material.color = {0.2f, 0.4f, 0.6f, 1};
      return o;
    };
    list.add("Garage", [body](engine::World& w) {
      w.createObject("menu").addComponent<game::MainMenuController>();
      body(w).addComponent<game::hexColorGetter>();
    });
    list.add("Level", [body](engine::World& w) { body(w).addComponent<game::CarColorChanger>(); });
    return list;
  }
  engine::Rgba color() { return h.world().find("Body")->getComponent<engine::MeshRenderer>()->material.color; }
  engine::Harness h;
  std::string scene_;
};

TEST(CarPaint, AnUnpaintedGarageCarSavesItsAuthoredColourAndAPaintedOneIsRepainted) {
  BodyScene fresh("Garage");
  fresh.load();  // the menu browses the chosen car, 2
  EXPECT_EQ(fresh.h.prefs().getString(keys::carColor(2)), "#336699");

  BodyScene painted("Garage");
  painted.h.prefs().setString(keys::carColor(2), "#FF0035");
  painted.load();
  EXPECT_EQ(game::toColor32(painted.color()), (Color32{255, 0, 53, 255}));
  // Reading an existing key must not overwrite it with the authored colour.
  EXPECT_EQ(painted.h.prefs().getString(keys::carColor(2)), "#FF0035");
}

TEST(CarPaint, TheLevelCarWearsTheChosenCarsPaintAndKeepsItsOwnWithoutOne) {
  struct Case {
    const char* saved;  // nullptr: no key
    Color32 expected;
  };
  // The alpha digits 80 give 128. A missing key and an unreadable text end the same way: the body
  // keeps its authored colour.
  const Case cases[] = {{"#FF003580", {255, 0, 53, 128}}, {nullptr, {51, 102, 153, 255}}, {"nonsense", {51, 102, 153, 255}}};
  for (const Case& c : cases) {
    BodyScene s("Level");
    if (c.saved != nullptr) s.h.prefs().setString(keys::carColor(2), c.saved);
    // Green is saved for car 0, so a body that read the wrong car's key would show it.
    s.h.prefs().setString(keys::carColor(0), "#00FF00");  // another car's paint
    s.load();
    EXPECT_EQ(game::toColor32(s.color()), c.expected) << (c.saved ? c.saved : "none");
  }
}

TEST(ColorPickerTester, StartsFromTheBodyColourAndPaintsEveryPartOnEachChange) {
  engine::SceneList list;
  list.add("Garage", [](engine::World& w) {
    auto& menu = w.createObject("menu").addComponent<game::MainMenuController>();
    menu.count = 1;
    auto& tester = w.createObject("tester").addComponent<game::ColorPickerTester>();
    // Sections are indexed by car. The parts go into section 1, for the chosen car 1, and section
    // 0 stays empty.
    tester.colorSections.resize(2);
    for (const char* part : {"Body", "Hood"}) {
      auto& r = w.createObject(part).addComponent<engine::MeshRenderer>();
      r.material.color = {0.2f, 0.4f, 0.6f, 1};
      tester.colorSections[1].pickerRenderer.push_back(r.handle<engine::MeshRenderer>());
      // The numbers run parallel to the renderers: each renderer added gets its entry here, naming
      // material 0.
      tester.colorSections[1]._materialNumbers.push_back(0);
    }
    // The position in the list is the car number, so picker1 must be the second one added.
    for (int v = 0; v < 2; ++v)
      menu.colorPickerList.push_back(w.createObject("picker" + std::to_string(v)).addComponent<platform::ColorPicker>().handle<platform::ColorPicker>());
  });
  engine::Harness h(list);
  h.prefs().setInt(keys::kVehical, 1);
  ASSERT_TRUE(h.load("Garage"));
  h.frames(1);
  auto& picker = *h.world().find("picker1")->getComponent<platform::ColorPicker>();
  EXPECT_EQ(game::toColor32(picker.CurrentColor()), (Color32{51, 102, 153, 255}));
  // Hue 0 with full saturation and value is pure red. The three setters run one after another, and
  // the parts must end with the colour of the last change.
  picker.setHue(0);
  picker.setSaturation(1);
  picker.setValue(1);
  for (const char* part : {"Body", "Hood"})
    EXPECT_EQ(game::toColor32(h.world().find(part)->getComponent<engine::MeshRenderer>()->material.color),
              (Color32{255, 0, 0, 255}))
        << part;
}

}  // namespace
