/*
 * Builds the full-screen loading panel, hidden, with one sub-panel for each entry of a table of
 * occasions. For each of them the object, the bar's fill and the percentage text go into three
 * parallel lists of the LoadingScript on the panel, so one index picks all three. Panel and
 * sub-panels are switched off separately, so both must be turned on for an occasion to be seen.
 */
#include "scenes/navigation/loading_panel.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/navigation/loading_script.h"
#include "scenes/navigation/navigation_pictures.h"
#include "scenes/ui_kit/screen_parts.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using ui::Layout;

struct Occasion {
  const char* title;
  const char* line;
  Color color;
};
// By Loading_Index.
const Occasion kOccasions[] = {
    {"LOADING", "Get ready for the next ride", Color{0.45f, 0.75f, 1, 1}},
    {"FINISH!", "Counting your time...", kit::kGold},
    {"PAUSED", "Take a breath, the track will wait", Color::white()},
    {"GAME OVER", "Your car left the track", Color{1, 0.38f, 0.35f, 1}},
};

// The frame spans -444 to -96 across, while the texts, 560 wide around 250, start at -30, so the
// two columns stay 66 units apart. The suffix gives each sub-panel's frame its own object names.
void adFrame(engine::SceneObject& parent, const std::string& suffix) {
  engine::Image& rim = kit::plate(parent, "adFrame" + suffix, Layout::centered({348, 292}, {-270, -10}),
                                    Color{1, 1, 1, 0.16f}, 18);
  engine::Image& slot = kit::plate(rim.gameObject(), "adSlot" + suffix, Layout::fill(6), Color{0, 0, 0, 0.45f}, 14);
  kit::label(slot.gameObject(), "adCaption" + suffix, Layout::fill(), "ADVERTISEMENT", 22,
               Color{1, 1, 1, 0.35f}, false);
}

}  // namespace

engine::SceneObject& buildLoadingPanel(engine::SceneObject& canvas) {
  const engine::World::BuildScope scope(canvas.world());
  engine::Image& back = ui::makeImage(canvas, "LoadingPanel", Layout::fill(), art::menuBackground());
  engine::SceneObject& panel = back.gameObject();
  auto& script = panel.addComponent<game::LoadingScript>();

  // The position in kOccasions becomes the index in the script's lists, so reordering the table
  // changes which screen an index shows.
  for (size_t i = 0; i < std::size(kOccasions); ++i) {
    const Occasion& o = kOccasions[i];
    const std::string n = std::to_string(i);
    engine::SceneObject& sub = ui::makeRect(panel, "LoadingPanels" + n, Layout::fill()).gameObject();
    adFrame(sub, n);
    kit::label(sub, "LoadingTitle" + n, Layout::centered({560, 90}, {250, 90}), o.title, 72, o.color);
    kit::label(sub, "LoadingLine" + n, Layout::centered({560, 44}, {250, 30}), o.line, 28, kit::kSoft, false);
    // The returned image is the fill, not the track, and it is the part handed to the script.
    engine::Image& fill = kit::progressBar(sub, "sliderTrack" + n, "slider" + n, Layout::centered({460, 30}, {250, -40}));
    engine::Text& percent = kit::label(sub, "ProgressText" + n, Layout::centered({200, 56}, {250, -96}), "", 44,
                                         Color::white());
    sub.setActive(false);
    // These three pushes belong together: leaving one out would shift the later entries of that
    // list against the others.
    script.LoadingPanels.push_back(sub.handle());
    script.slider.push_back(fill.handle<engine::Image>());
    script.ProgressText.push_back(percent.handle<engine::Text>());
  }
  panel.setActive(false);
  return panel;
}

}  // namespace scenes
