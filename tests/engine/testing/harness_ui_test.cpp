/*
 * Builds two small scenes in code and drives them through the harness by script lines, held
 * buttons, injected touches and trigger calls. In the menu scene the Play button and the text
 * field write to one status label, so reading that label shows which event arrived last. The
 * trigger scene counts callbacks in a component on each volume instead. Every test makes its own
 * harness and must load a scene before it can find objects in it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace {

using engine::ui::Layout;
using engine::World;
namespace ui = engine::ui;

engine::SceneList menu() {
  engine::SceneList list;
  list.add("Menu", [](World& w) {
    auto& canvas = ui::makeCanvas(w, "Canvas");
    auto& root = canvas.gameObject();
    auto& label = ui::makeText(root, "status", Layout::at({0.5f, 1}, {400, 60}), "idle");
    auto status = label.template handle<engine::Text>();
    ui::makeButton(root, "Play", Layout::centered({200, 80}), "PLAY").onClick.addListener([status](engine::Button& b) {
      // The label is reached through a handle and tested on each press, so the listener does
      // nothing when the handle yields null.
      if (auto* t = status.get()) t->setText("pressed " + b.gameObject().name());
    });
    // Play, Locked and Hidden are 80 units high with centres 100 apart, so none covers another and
    // a refused press has only its own button's state to blame.
    ui::makeButton(root, "Locked", Layout::centered({200, 80}, {0, -100}), "LOCKED").setInteractable(false);
    ui::makeButton(root, "Hidden", Layout::centered({200, 80}, {0, 100}), "HIDDEN").gameObject().setActive(false);
    ui::makeSlider(root, "_musicSlider", Layout::at({0, 0}, {300, 40}), 0, 1, 0.5f);
    auto& field = ui::makeInputField(root, "hexInputField", Layout::at({1, 0}, {300, 60}), "#RRGGBB");
    field.onEndEdit.addListener([status](const std::string& text) {
      if (auto* t = status.get()) t->setText("hex " + text);
    });
    ui::makePanel(root, "fillNos", Layout::at({1, 1}, {100, 20}), engine::Color::white()).setFillAmount(0.25f);
  });
  return list;
}

TEST(HarnessUiTest, ScriptsPressTypeSlideAndReadLikeAFinger) {
  engine::Harness h(menu());
  std::ostringstream out, err;
  engine::ScriptRunner runner(h, out, err);
  std::istringstream script(
      "load Menu\n"
      "press Play\n"
      "text status\n"
      "press Locked\n"
      "press Hidden\n"
      "text Play\n"
      "slider _musicSlider 2\n"
      "type hexInputField #FF0035\n"
      "text status\n"
      "text hexInputField\n"
      "fill fillNos\n"
      "fill status\n"
      "hold Play\n"
      "release Play\n");
  // Refused presses and missing values are printed as answers, so the run still returns 0. Play's
  // text comes from its button's label. Presses, holds and releases that succeed print nothing.
  ASSERT_EQ(runner.run(script, "ui.txt"), 0) << err.str();
  EXPECT_EQ(out.str(),
            "status: pressed Play\n"
            "press Locked: not pressable\n"
            "press Hidden: not pressable\n"
            "Play: PLAY\n"
            "status: hex #FF0035\n"
            "hexInputField: #FF0035\n"
            "fillNos: 0.25\n"
            "status: missing\n");
  // The slider runs from 0 to 1, so the scripted 2 is held at 1.
  EXPECT_FLOAT_EQ(h.world().find("_musicSlider")->getComponent<engine::Slider>()->value(), 1.0f);
}

TEST(HarnessUiTest, HeldButtonReportsPressedUntilReleased) {
  engine::Harness h(menu());
  h.load("Menu");
  auto* play = h.world().find("Play")->getComponent<engine::Button>();
  EXPECT_TRUE(h.hold("Play"));
  h.frames(3);
  EXPECT_TRUE(play->isPressed());
  EXPECT_TRUE(h.release("Play"));
  EXPECT_FALSE(play->isPressed());
  EXPECT_FALSE(h.hold("Locked"));
}

}  // namespace

namespace {

TEST(HarnessUiTest, InjectedFingerTapsAButtonThroughTheInputSystem) {
  engine::Harness h(menu());
  h.load("Menu");
  h.frames(1);
  // The Play button sits in the middle of the 1280x720 screen.
  h.touchDown(0, 640, 360);
  // Down and up get a frame each, so the start of the touch is handled before its end.
  h.frames(1);
  h.touchUp(0, 640, 360);
  h.frames(1);
  EXPECT_EQ(h.text("status"), "pressed Play");
}

}  // namespace

namespace {

// Trigger contacts come from the object with the tag the harness is given, and "#TAG" picks the
// tagged volume nearest to it.
class Counter final : public engine::Component {
 public:
  int entered = 0;
  int exited = 0;
  void OnTriggerEnter(engine::SceneObject&) override { ++entered; }
  void OnTriggerExit(engine::SceneObject&) override { ++exited; }
};

engine::SceneList triggerField() {
  engine::SceneList list;
  list.add("Field", [](World& w) {
    w.createObject("Walker").setTag("Mover");
    for (const float x : {5.0f, 50.0f}) {
      // Both zones share one tag, so a lookup by tag has to choose by distance: x is 5 for Near
      // and 50 for Far.
      engine::SceneObject& zone = w.createObject(x < 10 ? "Near" : "Far");
      zone.setTag("Zone");
      zone.transform().setPosition({x, 0, 0});
      zone.addComponent<Counter>();
    }
  });
  return list;
}

TEST(HarnessTriggerTest, TheTaggedSubjectEntersAndLeavesVolumes) {
  engine::Harness h(triggerField());
  ASSERT_TRUE(h.load("Field"));
  EXPECT_FALSE(h.enter("Near")) << "no subject until its tag is set";
  h.setTriggerSubjectTag("Mover");
  EXPECT_TRUE(h.enter("#Zone"));
  // Far gets an exit without ever being entered, so the harness does not pair the two calls; its
  // counts end at 0 and 1.
  EXPECT_TRUE(h.exit("Far"));
  EXPECT_FALSE(h.enter("Nowhere"));
  const auto counts = [&h](const char* name) {
    const Counter* c = h.world().find(name)->getComponent<Counter>();
    return std::pair{c->entered, c->exited};
  };
  EXPECT_EQ(counts("Near"), (std::pair{1, 0}));
  EXPECT_EQ(counts("Far"), (std::pair{0, 1}));
  // No object carries this tag, so there is no subject to send and the call is refused.
  h.setTriggerSubjectTag("Nobody");
  EXPECT_FALSE(h.exit("Near"));
}

}  // namespace
