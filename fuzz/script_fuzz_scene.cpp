/*
 * Builds the scenes the script fuzz target runs against. buildControls puts a Reactions component
 * on the trigger object, and the trigger events and widget callbacks all end in its say(), which
 * writes the label and the log. The widgets reach the component through a handle and skip it when
 * that yields null.
 */
#include "script_fuzz_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace fuzz {
namespace {

namespace ui = engine::ui;
using ui::Layout;

// Writes what reached it into the label, so texts, logs and deferred calls all move.
struct Reactions : engine::Component {
  engine::Handle<engine::Text> label;

  void say(const std::string& what) {
    // buildControls assigns the label only after the component exists; a null handle drops the
    // text but still logs.
    if (engine::Text* t = label.get()) t->setText(what);
    engine::log::info("reaction: " + what);
  }
  void OnTriggerEnter(engine::SceneObject& other) override {
    say("entered by " + other.name());
    // Half a second later "left" replaces whatever the label then shows, with or without an exit.
    invoke("Leave", 0.5f, [this] { say("left"); });
  }
  void OnTriggerExit(engine::SceneObject& other) override { say("exited by " + other.name()); }
};

void buildControls(engine::World& w) {
  engine::SceneObject& trigger = w.createObject("Trigger");
  trigger.setTag("Finish");
  auto& reactions = trigger.addComponent<Reactions>();
  w.createObject("Car").setTag(kCarTag);

  engine::SceneObject& root = ui::makeCanvas(w, "Canvas").gameObject();
  reactions.label = ui::makeText(root, "Label", Layout::at({0.5f, 1}, {400, 60}), "idle").handle<engine::Text>();
  // The listeners copy this handle, because the local reference is gone once buildControls
  // returns.
  const auto target = reactions.handle<Reactions>();
  ui::makeButton(root, "Button", Layout::centered({200, 80}), "GO").onClick.addListener([target](engine::Button& b) {
    // A scale above 0 becomes 0, and 0 becomes 1, so a second click lets time run again.
    b.world().setTimeScale(b.world().timeScale() > 0 ? 0.0f : 1.0f);
    if (Reactions* r = target.get()) r->invoke("Clicked", 1.0f, [r] { r->say("clicked"); });
  });
  ui::makeSlider(root, "Slider", Layout::at({0, 0}, {300, 40}), 0, 1, 0.5f).onValueChanged.addListener([target](float v) {
    if (Reactions* r = target.get()) r->say("slid to " + std::to_string(v));
  });
  ui::makeInputField(root, "Field", Layout::at({1, 0}, {300, 60}), "type").onEndEdit.addListener(
      [target](const std::string& text) {
        Reactions* r = target.get();
        if (r == nullptr) return;
        r->say("typed " + text);
        // Only the exact text "leave" changes scene; "Empty" must match a name in
        // scriptFuzzScenes.
        if (text == "leave") r->world().loadScene("Empty");
      });
}

}  // namespace

engine::SceneList scriptFuzzScenes() {
  engine::SceneList list;
  list.add("Controls", buildControls);
  list.add("Empty", [](engine::World& w) { w.createObject("Nothing"); });
  return list;
}

}  // namespace fuzz
