/*
 * Assembles the two screens over a driven car from the kit's widgets and returns handles to the
 * parts a scene needs later. The driving canvas is built from the outside in: canvas, ad-free
 * area, a group for the touch controls, then the buttons. Once these exist, their handles go both
 * to the input component on the canvas and to the returned struct. The pause panel comes from the
 * shared modal builder, so it starts hidden.
 */
#include "scenes/ui_kit/driving_hud.h"

#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "game/driving/touch_controls.h"
#include "game/scene_refs/object_names.h"
#include "game/social/open_link.h"
#include "platform/sprites/sprite_library.h"
#include "platform/vehicle/driving_inputs.h"
#include "scenes/ui_kit/safe_area.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes::kit {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using engine::Vec2;
using ui::Layout;

namespace {

// The nitro button: its own image is a clear disc that takes the touches; the gauge is a ring
// (a radial fill) around the flame face.
engine::Button& nitroButton(engine::SceneObject& canvas, DrivingKit& out) {
  // The radius of 82 is half the 164 side, which rounds the square into a disc. The button's own
  // label stays empty because the caption is added as the last child, on top of the discs.
  engine::Button& nos =
      ui::makeButton(canvas, std::string(game::names::kNitro), Layout::at({1, 0}, {164, 164}, {-20, 248}), "", buttonStyle(Color::clear(), 82));
  engine::SceneObject& n = nos.gameObject();
  engine::Image& bg = picture(n, "fillBg", Layout::fill(), sprites::circle(), Color{0.04f, 0.08f, 0.18f, 0.85f});
  engine::Image& gauge = picture(n, "fillNos", Layout::fill(), sprites::circle(), kBarFill);
  gauge.setImageType(engine::ImageType::Filled);
  gauge.setFillMethod(engine::FillMethod::Radial360);
  gauge.setFillOrigin(2);
  gauge.setFillAmount(1);
  // Inset by 16 on each side, the face covers the middle of the gauge, so only a ring 16 units
  // wide shows the fill level. It must be added after the gauge, or the gauge would cover it.
  picture(n, "NosFace", Layout::fill(16), sprites::circle(), Color{0.05f, 0.16f, 0.42f, 0.95f});
  picture(n, "NosIcon", Layout::centered({70, 70}, {0, 10}), sprites::nitroFlame());
  label(n, "Text", Layout::at({0.5f, 0}, {120, 34}, {0, 26}), "NOS", 26);
  out.fillNos = gauge.handle<engine::Image>();
  out.fillBg = bg.handle<engine::Image>();
  return nos;
}

}  // namespace

DrivingKit buildDrivingKit(engine::World& world) {
  DrivingKit out;
  engine::Canvas& drive = ui::makeCanvas(world, "DrivekitCanvas", 10);
  drive.gameObject().setTag("DrivekitCanvas");
  out.canvas = drive.gameObject().handle();
  // The controls keep clear of the bottom banner (ShowBanner02) on every screen size.
  engine::SceneObject& d = safeArea(drive.gameObject(), {AdSlot::Banner02}, "DriveArea");

  // The touch controls in a group of their own, drawn only for a touch player (TouchControls).
  engine::SceneObject& t = ui::makeRect(d, "TouchControls", Layout::fill()).gameObject();
  // The group holds the six driving buttons. The pause button is a child of the ad-free area
  // instead, so hiding the group leaves it on screen.
  auto& group = t.addComponent<engine::CanvasGroup>();
  const Color glass{1, 1, 1, 0.22f};
  engine::Button& left = roundButton(t, "Left", {0, 0}, {24, 30}, 140, glass, sprites::arrowLeft());
  engine::Button& right = roundButton(t, "Right", {0, 0}, {174, 30}, 140, glass, sprites::arrowRight());
  engine::Button& brake = ui::makeButton(t, "Brake", Layout::at({1, 0}, {130, 170}, {-182, 30}), "BRAKE",
                                         buttonStyle(kRed.withAlpha(0.65f), 26, 28));
  engine::Button& gas = ui::makeButton(t, "Gas", Layout::at({1, 0}, {150, 200}, {-24, 30}), "GAS",
                                       buttonStyle(kGreen.withAlpha(0.75f), 26, 34));
  engine::Button& airBrake = roundButton(t, "AirBrake", {1, 0}, {-190, 222}, 116, Color{0.55f, 0.35f, 0.95f, 0.7f});
  label(airBrake.gameObject(), "Text", Layout::fill(6), "AIR\nBRAKE", 22);
  engine::Button& nos = nitroButton(t, out);
  out.pause = roundButton(d, "Paus", {1, 1}, {-24, -24}, 96, kBlue.withAlpha(0.85f), sprites::pause())
                  .handle<engine::Button>();

  // The keys drive while these show: the menus' arrows and Enter leave them alone.
  for (engine::Button* b : {&left, &right, &brake, &gas, &airBrake, &nos}) b->setNavigable(false);
  auto& inputs = drive.gameObject().addComponent<platform::DrivingInputs>();
  inputs.left = left.handle<engine::Button>();
  inputs.right = right.handle<engine::Button>();
  inputs.brake = brake.handle<engine::Button>();
  inputs.gas = gas.handle<engine::Button>();
  inputs.nitro = nos.handle<engine::Button>();
  inputs.airBrake = airBrake.handle<engine::Button>();
  // The same six controls as scene objects, where the inputs above hold them as buttons. A new
  // control needs an entry in both lists to reach the driving input and the caller.
  out.left = left.gameObject().handle();
  out.right = right.gameObject().handle();
  out.brake = brake.gameObject().handle();
  out.gas = gas.gameObject().handle();
  out.nos = nos.gameObject().handle();
  out.airBrake = airBrake.gameObject().handle();
  auto& touch = drive.gameObject().addComponent<game::TouchControls>();
  touch.controls = group.handle<engine::CanvasGroup>();
  touch.area = d.handle();
  out.touchControls = touch.handle<game::TouchControls>();
  return out;
}

PausePanel buildPausePanel(engine::SceneObject& canvas, float reserveTop) {
  PausePanel out;
  // The slot list is never empty here, so modal puts the card inside a safe area even with
  // reserveTop at 0; panelOf steps over that extra level to reach the dimmer.
  engine::SceneObject& card =
      modal(canvas, "pausPanel", {650, 500}, "PAUSED", drivingPanelLook(Color::white(), {AdSlot::Rectangle}, reserveTop));
  out.panel = panelOf(card);
  buttons(card, {{"Resume", "RESUME", {0.5f, 1}, {380, 100}, {0, -104}, kGreen, sprites::play()},
                 {"Restart", "RETRY", {0.5f, 1}, {270, 92}, {-150, -222}, kBlue, sprites::restart()},
                 {"Home", "HOME", {0.5f, 1}, {270, 92}, {150, -222}, kBlue, sprites::home()}},
          out.buttons);
  label(card, "moreGames", Layout::at({0.5f, 0}, {500, 34}, {0, 112}), "MORE GAMES", 26, kSoft);
  const char* const captions[] = {"Monster\nTruck", "Bike\nRacing", "Car\nParking", "Offroad\nHill"};
  const auto& promotions = game::OpenLink::promotions();
  // Captions pair with promotions by index, so a table of another length stops the build here.
  // Only the count is checked: reordering one list means reordering the other. The decay strips
  // the const reference, which tuple_size does not accept.
  static_assert(std::size(captions) == std::tuple_size_v<std::decay_t<decltype(promotions)>>);
  for (size_t i = 0; i < promotions.size(); ++i) {
    // Steps of 156 give x offsets of -234, -78, 78 and 234, a row centred on the card. At 146 wide
    // the buttons are 10 apart, and the outer edges at 307 stay inside the card's half width of
    // 325.
    engine::Button& b = ui::makeButton(card, std::string(promotions[i].name),
                                       Layout::at({0.5f, 0}, {146, 80}, {-234 + 156.0f * i, 24}), captions[i],
                                       buttonStyle(Color{0.2f, 0.28f, 0.5f, 1}, 18, 22));
    out.promotions.push_back(b.handle<engine::Button>());
  }
  return out;
}

}  // namespace scenes::kit
