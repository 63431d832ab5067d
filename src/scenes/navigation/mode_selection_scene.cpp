/*
 * Builds the mode selection screen from a table of three cards, together with the back button, a
 * tutorial hint, two promotion icons and a loading picture. The card function makes a whole card
 * one button and returns it, and the scene builder collects these buttons. A game::modeselection
 * component gets the handles it needs, and the buttons are then bound to its methods by object
 * name. Two cards load a named scene, while free drive has a method of its own.
 */
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/navigation/modeselection.h"
#include "game/navigation/scene_names.h"
#include "scenes/navigation/navigation_pictures.h"
#include "scenes/navigation/navigation_scenes.h"
#include "scenes/ui_kit/safe_area.h"
#include "scenes/ui_kit/screen_parts.h"
#include "scenes/ui_kit/widgets.h"
#include "scenes/navigation/promotion_icons.h"
#include "scenes/navigation/screen_buttons.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using ui::Layout;

// picture is a function rather than a sprite, so setting up the table at program start creates no
// picture; it is fetched when the card is built. x is the card's offset from the centre.
struct ModeCard {
  const char* name;  // the button's object name
  const char* caption;
  const char* line;
  engine::SpriteRef (*picture)();
  Color rim;
  float x;
};

// These wrappers exist because the table's function pointer takes no argument, while
// art::loadingPicture needs a look. art::freeDrivePicture fits the pointer directly.
engine::SpriteRef racingPicture() { return art::loadingPicture(art::LoadingLook::Racing); }
engine::SpriteRef stuntPicture() { return art::loadingPicture(art::LoadingLook::Stunt); }

// Cards are 330 wide and 370 apart, which leaves gaps of 40. The first string of a row is also the
// key in the action table below, so renaming a card means changing both.
const ModeCard kCards[] = {
    {"Racing", "RACING", "15 timed levels", racingPicture, kit::kBlue, -370},
    {"Stunts", "STUNTS", "15 ramp challenges", stuntPicture, kit::kOrange, 0},
    {"FreeDrive", "FREE DRIVE", "Open map, gift boxes", art::freeDrivePicture, kit::kGreen, 370},
};

engine::Button& modeCard(engine::SceneObject& parent, const ModeCard& card) {
  ui::ButtonStyle style;
  style.color = card.rim;
  style.cornerRadius = 30;
  engine::Button& b = ui::makeButton(parent, card.name, Layout::centered({330, 380}, {card.x, -20}), "", style);
  engine::SceneObject& o = b.gameObject();
  const std::string n = card.name;
  engine::Image& inner = kit::plate(o, n + "Card", Layout::fill(6), kit::kCard, 25);
  // The box of 300 x 169 keeps the 16:9 shape of the pictures, as 300 * 9 / 16 is 168.75.
  kit::picture(inner.gameObject(), n + "Picture", Layout::at({0.5f, 1}, {300, 169}, {0, -12}), card.picture(),
                 Color::white(), false);
  kit::label(inner.gameObject(), n + "Caption", Layout::at({0.5f, 1}, {300, 56}, {0, -192}), card.caption, 40,
               Color::white());
  kit::label(inner.gameObject(), n + "Line", Layout::at({0.5f, 1}, {300, 34}, {0, -244}), card.line, 24,
               kit::kSoft, false);
  // PLAY is a plain plate, not a second button: the card around it is what gets bound. A radius of
  // 26, half the height of 52, rounds its ends fully.
  engine::Image& play = kit::plate(inner.gameObject(), n + "Play", Layout::at({0.5f, 0}, {180, 52}, {0, 20}),
                                     card.rim, 26);
  kit::label(play.gameObject(), n + "PlayText", Layout::fill(), "PLAY", 30, Color::white());
  return b;
}

}  // namespace

void buildModeSelectionScene(engine::World& w) {
  const engine::World::BuildScope scope(w);
  engine::SceneObject& canvas = kit::screenCanvas(w, "ModeSelectionCanvas").gameObject();
  kit::background(canvas, art::menuBackground());
  // The selection screens show the top banner (ShowBanner); narrower screens than their design
  // draw it smaller.
  engine::SceneObject& c = kit::safeArea(canvas, {kit::AdSlot::Banner}, "SafeArea", kit::kSelectionDesign);
  kit::title(c, "SELECT MODE");

  std::vector<engine::Button*> buttons{&kit::backButton(c)};
  for (const ModeCard& card : kCards) buttons.push_back(&modeCard(c, card));
  // The offset of -370 repeats the Racing card's x from the table, because the hint hangs on the
  // safe area and not on the card. If that card moves, the hint must follow.
  engine::Image& hint = kit::tutorialHint(c, Layout::at({0.5f, 0}, {400, 60}, {-370, 56}), "Tap RACING to start!");
  addPromotionIconsFromAssets(c, {Layout::at({1, 0}, {96, 96}, {-214, 36}), Layout::at({1, 0}, {96, 96}, {-44, 36})});
  // One picture serves the three modes, since the choice is not yet known when the screen is
  // built.
  const kit::LoadingPicture loading = kit::loadingPicture(w, art::loadingPicture(art::LoadingLook::Racing), "LOADING...");

  engine::SceneObject& screen = w.createObject("modeselection");
  auto& mode = screen.addComponent<game::modeselection>();
  mode.upperlayerText = kit::totalsBar(c);
  mode.loading = loading.object;
  mode.loadingfill = loading.fill;
  mode.Tutstates = hint.handle<engine::Image>();

  using Mode = game::modeselection;
  // The component is passed as a handle, and the actions receive it as their argument, so the
  // lambdas capture nothing.
  bindScreenButtons<Mode>(screen, mode.handle<Mode>(), buttons,
                          {{"Racing", [](Mode& m) { m.SceneLoad(std::string(game::nav::kRacingSelection)); }},
                           {"Stunts", [](Mode& m) { m.SceneLoad(std::string(game::nav::kStuntSelection)); }},
                           {"FreeDrive", [](Mode& m) { m.FreeMode(); }},
                           {"Back", [](Mode& m) { m.back(); }}});
}

}  // namespace scenes
