/*
 * Assembles the driving controls and the pause card from small builders for styles, labels,
 * pictures and buttons. The larger builders create widgets under a canvas or card and hand back
 * handles, through which callers attach behaviour or show and hide things. Offsets are measured
 * from the anchor named in each layout, so neighbouring widgets must be moved together.
 */
#include "scenes/level_scene/hud_kit.h"

#include <iterator>
#include <tuple>
#include <type_traits>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/sprites/sprite_library.h"
#include "engine/ui/text.h"
#include "game/social/open_link.h"
#include "platform/vehicle/driving_inputs.h"

namespace scenes::hud {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using engine::Vec2;
using ui::Layout;

ui::ButtonStyle styled(Color c, float radius, float labelSize) {
  ui::ButtonStyle s;
  s.color = c;
  s.cornerRadius = radius;
  s.label.size = labelSize;
  return s;
}

engine::Text& label(engine::SceneObject& parent, const std::string& name, const Layout& l, const std::string& text,
                    float size, Color color, bool bold, engine::TextAlignment align) {
  ui::TextStyle st;
  st.size = size;
  st.color = color;
  st.bold = bold;
  st.alignment = align;
  st.effect = engine::TextEffect::Shadow;
  return ui::makeText(parent, name, l, text, st);
}

engine::Image& picture(engine::SceneObject& parent, const std::string& name, const Layout& l, engine::SpriteRef sprite,
                       Color color) {
  engine::Image& image = ui::makeImage(parent, name, l, std::move(sprite), color);
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  return image;
}

// Nests three panels: dimmer, rim, card. The rim is 8 units larger than the card in both
// directions, which leaves a 4-unit border, and its corner radius of 34 is the card's 30 plus that
// border. Callers add content to the returned card, while visibility belongs to the dimmer.
engine::SceneObject& modal(engine::SceneObject& canvas, const std::string& name, Vec2 size, const std::string& title,
                           Color titleColor, Vec2 offset, Vec2 anchor) {
  engine::Image& dim = ui::makePanel(canvas, name, Layout::fill(), kDim);
  engine::Image& rim = ui::makePanel(dim.gameObject(), name + "Rim", Layout::at(anchor, {size.x + 8, size.y + 8}, offset),
                                     kCardRim, 34);
  engine::Image& card = ui::makePanel(rim.gameObject(), name + "Card", Layout::centered(size), kCard, 30);
  ui::makePanel(card.gameObject(), name + "Band", Layout::at({0.5f, 1}, {size.x, 96}), Color{1, 1, 1, 0.06f}, 30)
      .setRaycastTarget(false);
  label(card.gameObject(), name + "Title", Layout::at({0.5f, 1}, {size.x - 40, 90}, {0, -4}), title, 56, titleColor);
  // The animator sits on the rim, so the card moves with it while the dimmer stays put.
  rim.gameObject().addComponent<engine::Animator>();
  dim.gameObject().setActive(false);
  return card.gameObject();
}

// Climbs from card to rim to dimmer, so it works only on a card made by modal(); changing that
// nesting means changing this too.
engine::Handle<engine::SceneObject> panelOf(engine::SceneObject& card) {
  return card.transform().parent()->transform().parent()->handle();
}

engine::Button& button(engine::SceneObject& parent, const ButtonSpec& b) {
  // With an icon the built-in caption stays empty, because the text goes into a separate label
  // beside the picture.
  engine::Button& made = ui::makeButton(parent, b.name, Layout::at(b.anchor, b.size, b.offset), b.icon ? "" : b.text,
                                        styled(b.color));
  if (b.icon) {
    // For a button 100 high the icon is 50 wide and starts at 22, ending at 72; the label's inset
    // of 80 leaves 8 between them.
    const float icon = b.size.y * 0.5f;
    picture(made.gameObject(), std::string(b.name) + "Icon", Layout::at({0, 0.5f}, {icon, icon}, {22, 0}), b.icon);
    label(made.gameObject(), "Text", Layout::fill(icon + 30, 0, 14, 0), b.text, 32);
  }
  return made;
}

void buttons(engine::SceneObject& parent, std::initializer_list<ButtonSpec> specs,
             std::vector<engine::Handle<engine::Button>>& into) {
  for (const ButtonSpec& b : specs) into.push_back(button(parent, b).handle<engine::Button>());
}

DrivingKit buildDrivingKit(engine::World& world) {
  DrivingKit out;
  engine::Canvas& drive = ui::makeCanvas(world, "DrivekitCanvas", 10);
  engine::SceneObject& d = drive.gameObject();
  d.setTag("DrivekitCanvas");
  out.canvas = d.handle();
  auto& inputs = d.addComponent<platform::DrivingInputs>();

  // The pedals and arrows keep clear of a bottom banner (320x50 of 360 units, centred: canvas
  // x 320..960 at the 1280x720 reference).
  const Color glass{1, 1, 1, 0.22f};
  // A radius of half the size turns the square button into a disc. A null icon adds no picture,
  // leaving room for a text label.
  auto round = [&](const char* name, Vec2 anchor, Vec2 offset, float size, Color c, engine::SpriteRef icon) {
    engine::Button& b = ui::makeButton(d, name, Layout::at(anchor, {size, size}, offset), "", styled(c, size * 0.5f));
    if (icon) picture(b.gameObject(), std::string(name) + "Icon", Layout::centered({size * 0.55f, size * 0.55f}), icon);
    return &b;
  };
  // Left covers x 24 to 164 and Right 174 to 314, which ends short of the banner's 320.
  engine::Button* left = round("Left", {0, 0}, {24, 30}, 140, glass, sprites::arrowLeft());
  engine::Button* right = round("Right", {0, 0}, {174, 30}, 140, glass, sprites::arrowRight());
  // Brake covers x 968 to 1098, just clear of the banner's 960, and Gas 1106 to 1256.
  engine::Button& brake = ui::makeButton(d, "Brake", Layout::at({1, 0}, {130, 170}, {-182, 30}), "BRAKE",
                                         styled(Color{0.85f, 0.2f, 0.2f, 0.65f}, 26, 28));
  engine::Button& gas = ui::makeButton(d, "Gas", Layout::at({1, 0}, {150, 200}, {-24, 30}), "GAS",
                                       styled(Color{0.16f, 0.7f, 0.3f, 0.75f}, 26, 34));
  // Its lower edge at 222 clears the top of Brake at 200.
  engine::Button* airBrake = round("AirBrake", {1, 0}, {-190, 222}, 116, Color{0.55f, 0.35f, 0.95f, 0.7f}, nullptr);
  label(airBrake->gameObject(), "Text", Layout::fill(6), "AIR\nBRAKE", 22);

  // The nitro button: its own image is a clear disc that takes the touches; the gauge is a ring
  // (a radial fill) around the flame face.
  engine::Button& nos = ui::makeButton(d, "NOS", Layout::at({1, 0}, {164, 164}, {-20, 248}), "",
                                       styled(Color::clear(), 82));
  engine::SceneObject& n = nos.gameObject();
  // Later children draw over earlier ones: the dark disc, the gauge over it, then a face inset by
  // 16 that leaves only a 16-unit ring of the gauge visible.
  engine::Image& bg = picture(n, "fillBg", Layout::fill(), sprites::circle(), Color{0.04f, 0.08f, 0.18f, 0.85f});
  engine::Image& gauge = picture(n, "fillNos", Layout::fill(), sprites::circle(), kNitro);
  gauge.setImageType(engine::ImageType::Filled);
  gauge.setFillMethod(engine::FillMethod::Radial360);
  gauge.setFillOrigin(2);
  gauge.setFillAmount(1);
  picture(n, "NosFace", Layout::fill(16), sprites::circle(), Color{0.05f, 0.16f, 0.42f, 0.95f});
  picture(n, "NosIcon", Layout::centered({70, 70}, {0, 10}), sprites::nitroFlame());
  label(n, "Text", Layout::at({0.5f, 0}, {120, 34}, {0, 26}), "NOS", 26);
  out.fillNos = gauge.handle<engine::Image>();
  out.fillBg = bg.handle<engine::Image>();

  // The inputs take the buttons themselves; the kit carries their objects, which other code can
  // show or hide.
  inputs.left = left->handle<engine::Button>();
  inputs.right = right->handle<engine::Button>();
  inputs.brake = brake.handle<engine::Button>();
  inputs.gas = gas.handle<engine::Button>();
  inputs.nitro = nos.handle<engine::Button>();
  inputs.airBrake = airBrake->handle<engine::Button>();
  out.left = left->gameObject().handle();
  out.right = right->gameObject().handle();
  out.brake = brake.gameObject().handle();
  out.gas = gas.gameObject().handle();
  out.nos = n.handle();
  out.airBrake = airBrake->gameObject().handle();
  out.pause = round("Paus", {1, 1}, {-24, -24}, 96, Color{0.16f, 0.45f, 0.92f, 0.85f}, sprites::pause())
                  ->handle<engine::Button>();
  return out;
}

PausePanel buildPausePanel(engine::SceneObject& canvas) {
  PausePanel out;
  engine::SceneObject& card =
      modal(canvas, "pausPanel", {kBesideAdWidth, 500}, "PAUSED", Color::white(), kBesideAdOffset, kBesideAdAnchor);
  out.panel = panelOf(card);
  // The order here fixes the order of out.buttons. RETRY and HOME are 270 wide with centres at
  // -150 and 150, so 30 units separate them.
  buttons(card, {{"Resume", "RESUME", {0.5f, 1}, {380, 100}, {0, -104}, kGreen, sprites::play()},
                 {"Restart", "RETRY", {0.5f, 1}, {270, 92}, {-150, -222}, kBlue, sprites::restart()},
                 {"Home", "HOME", {0.5f, 1}, {270, 92}, {150, -222}, kBlue, sprites::home()}},
          out.buttons);
  label(card, "moreGames", Layout::at({0.5f, 0}, {500, 34}, {0, 112}), "MORE GAMES", 26, kSoft);
  const char* const captions[] = {"Monster\nTruck", "Bike\nRacing", "Car\nParking", "Offroad\nHill"};
  const auto& promotions = game::OpenLink::promotions();
  // Captions pair with promotions by index, so a change in the number of promotions without a
  // matching caption stops the build.
  static_assert(std::size(captions) == std::tuple_size_v<std::decay_t<decltype(promotions)>>);
  for (size_t i = 0; i < promotions.size(); ++i) {
    // Centres fall at -234, -78, 78 and 234; at 146 wide this leaves gaps of 10 and keeps the
    // outer edges at 307, inside the card's half width of 325.
    engine::Button& b = ui::makeButton(card, std::string(promotions[i].name),
                                       Layout::at({0.5f, 0}, {146, 80}, {-234 + 156.0f * i, 24}), captions[i],
                                       styled(Color{0.2f, 0.28f, 0.5f, 1}, 18, 22));
    out.promotions.push_back(b.handle<engine::Button>());
  }
  return out;
}

}  // namespace scenes::hud
