/*
 * Holds the options table and the menu that works through it. optionRows describes each setting by
 * two functions, current (settings to choice index) and choose (choice index to settings), so the
 * menu needs no code for a particular setting. A row button reaches step, which asks current for
 * the index, moves one on, writes it through the settings store and has refresh redraw the values.
 * Labels and values are matched by index, so adding or reordering a choice means keeping both in
 * line.
 */
#include "game/options/options_menu.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/runtime/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {
namespace {

using engine::PlayerSettings;

// An optional detail as a choice: index 0 is the preset, then each value in turn.
template <class T>
OptionRow detailRow(const char* name, const char* caption, std::vector<std::string> labels, std::vector<T> values,
                    std::optional<T> engine::DetailOverrides::*field) {
  std::vector<std::string> choices{"PRESET"};
  choices.insert(choices.end(), labels.begin(), labels.end());
  // The lambdas copy values and field because the row outlives this call. Choice i above 0 stands
  // for values[i - 1]: for RENDER SCALE, 0.75 is values[1] and reads as index 2, the label "75%".
  return {name, caption, choices,
          [values, field](const PlayerSettings& s) {
            const std::optional<T>& v = s.detail.*field;
            if (!v) return 0;
            // An exact comparison; a value the list lacks reads as PRESET, though the override
            // stays set until a step replaces it.
            const auto it = std::find(values.begin(), values.end(), *v);
            return it == values.end() ? 0 : static_cast<int>(it - values.begin()) + 1;
          },
          [values, field](PlayerSettings& s, int i) {
            if (i == 0) (s.detail.*field).reset();
            else s.detail.*field = values[static_cast<std::size_t>(i - 1)];
          }};
}

struct WindowSize {
  int width, height;
};
// Indexed directly by the choice number; windowSizeLabels builds its labels from this same array,
// so the two cannot drift apart.
constexpr WindowSize kWindowSizes[] = {{800, 600}, {1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}};

std::vector<std::string> windowSizeLabels() {
  std::vector<std::string> out;
  for (const WindowSize& w : kWindowSizes) out.push_back(std::to_string(w.width) + " x " + std::to_string(w.height));
  return out;
}

void show(const engine::Handle<engine::SceneObject>& panel, bool on) {
  if (engine::SceneObject* p = panel.get()) p->setActive(on);
}

}  // namespace

const std::vector<OptionRow>& optionRows() {
  // Built on the first call and kept for the run, so references to it stay valid. The order
  // matters: OptionsMenu::rows is paired with it by position.
  static const std::vector<OptionRow> kRows{
      {"OptionWindow", "WINDOW MODE", {"WINDOWED", "FULL SCREEN"},
       [](const PlayerSettings& s) { return s.fullscreen ? 1 : 0; },
       [](PlayerSettings& s, int i) { s.fullscreen = i == 1; }},
      {"OptionSize", "WINDOW SIZE", windowSizeLabels(),
       [](const PlayerSettings& s) {
         for (std::size_t i = 0; i < std::size(kWindowSizes); ++i)
           if (kWindowSizes[i].width == s.windowWidth && kWindowSizes[i].height == s.windowHeight)
             return static_cast<int>(i);
         // A size outside the table is shown as 1280 x 720 without changing the settings; the next
         // step then goes to index 3, 1600 x 900.
         return 2;
       },
       [](PlayerSettings& s, int i) {
         s.windowWidth = kWindowSizes[i].width;
         s.windowHeight = kWindowSizes[i].height;
       }},
      {"OptionVsync", "VSYNC", {"OFF", "ON"}, [](const PlayerSettings& s) { return s.vsync ? 1 : 0; },
       [](PlayerSettings& s, int i) { s.vsync = i == 1; }},
      {"OptionFrameCap", "FRAME CAP", {"30 FPS", "60 FPS", "120 FPS", "NONE"},
       [](const PlayerSettings& s) {
         const auto* it = std::find(std::begin(engine::kFrameCaps), std::end(engine::kFrameCaps), s.frameCapHz);
         return it == std::end(engine::kFrameCaps) ? 1 : static_cast<int>(it - std::begin(engine::kFrameCaps));
       },
       [](PlayerSettings& s, int i) { s.frameCapHz = engine::kFrameCaps[i]; }},
      {"OptionUiScale", "MENU SIZE", {"100%", "110%", "120%"},
       [](const PlayerSettings& s) {
         // Scales are floats, so a difference below 0.01 counts as a match; with no match the row
         // shows the first choice.
         for (std::size_t i = 0; i < std::size(engine::kUiScales); ++i)
           if (std::fabs(engine::kUiScales[i] - s.uiScale) < 0.01f) return static_cast<int>(i);
         return 0;
       },
       [](PlayerSettings& s, int i) { s.uiScale = engine::kUiScales[i]; }},
      detailRow<float>("OptionRenderScale", "RENDER SCALE", {"50%", "75%", "100%"}, {0.5f, 0.75f, 1.0f},
                       &engine::DetailOverrides::renderScale),
      detailRow<bool>("OptionShadows", "SHADOWS", {"OFF", "ON"}, {false, true}, &engine::DetailOverrides::shadows),
      detailRow<int>("OptionAntialiasing", "ANTI-ALIASING", {"OFF", "2X", "4X"}, {0, 2, 4},
                     &engine::DetailOverrides::msaaSamples),
      detailRow<float>("OptionDrawDistance", "DRAW DISTANCE", {"300 M", "600 M", "1200 M"}, {300.0f, 600.0f, 1200.0f},
                       &engine::DetailOverrides::drawDistance),
      {"OptionCameraKick", "CAMERA KICK", {"OFF", "ON"}, [](const PlayerSettings& s) { return s.cameraKick ? 1 : 0; },
       [](PlayerSettings& s, int i) { s.cameraKick = i == 1; }},
  };
  return kRows;
}

void OptionsMenu::Awake() { refresh(); }

void OptionsMenu::step(std::size_t row) {
  engine::SettingsStore* store = world().service<engine::SettingsStore>();
  const auto& all = optionRows();
  if (store == nullptr || row >= all.size()) return;
  const OptionRow& r = all[row];
  // Wraps after the last choice: WINDOW SIZE has five, so from 1920 x 1080 (index 4) the next is
  // (4 + 1) % 5 = 0, which is 800 x 600.
  const int next = (r.current(store->settings()) + 1) % static_cast<int>(r.choices.size());
  store->change([&](PlayerSettings& s) { r.choose(s, next); });
  refresh();
}

void OptionsMenu::refresh() {
  const engine::SettingsStore* store = world().service<engine::SettingsStore>();
  if (store == nullptr) return;
  const auto& all = optionRows();
  // Stops at the shorter list, so a scene may bind fewer rows than the table has; a row without a
  // value text is skipped.
  for (std::size_t i = 0; i < rows.size() && i < all.size(); ++i)
    if (engine::Text* t = rows[i].value.get())
      t->setText(all[i].choices[static_cast<std::size_t>(all[i].current(store->settings()))]);
}

void OptionsMenu::ButtonClick(engine::Button& button) {
  const std::string& name = button.gameObject().name();
  static const std::map<std::string, std::function<void(OptionsMenu&)>, std::less<>> kButtons{
      {"Options", [](OptionsMenu& m) { m.refresh(), show(m.optionsPanel, true); }},
      {"OptionsBack", [](OptionsMenu& m) { show(m.optionsPanel, false); }},
      {"Controls", [](OptionsMenu& m) { show(m.controlsPanel, true); }},
      {"ControlsBack", [](OptionsMenu& m) { show(m.controlsPanel, false); }},
  };
  // Panel buttons are looked up first; another name is tried as a row name, and one that matches
  // neither does nothing.
  if (const auto it = kButtons.find(name); it != kButtons.end()) {
    it->second(*this);
    return;
  }
  const auto& all = optionRows();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (name == all[i].name) step(i);
}

}  // namespace game
