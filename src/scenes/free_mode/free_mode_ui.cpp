#include "scenes/free_mode/free_mode_ui.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/social/open_link.h"
#include "platform/vehicle/driving_inputs.h"
#include "scenes/free_mode/gift_finder.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
namespace sprites = engine::sprites;
using engine::Color;
using engine::Vec2;
using ui::Layout;

constexpr Color kCard{0.07f, 0.1f, 0.19f, 0.96f};
constexpr Color kCardRim{0.25f, 0.42f, 0.8f, 1};
constexpr Color kDim{0, 0, 0, 0.5f};
constexpr Color kGreen{0.16f, 0.7f, 0.3f, 1};
constexpr Color kBlue{0.16f, 0.45f, 0.92f, 1};
constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
constexpr Color kSoft{0.78f, 0.84f, 0.95f, 1};
constexpr Color kNitro{0.2f, 0.62f, 1.0f, 1};
constexpr Color kPill{0, 0, 0, 0.5f};

ui::ButtonStyle styled(Color c, float radius = 22, float labelSize = 34) {
  ui::ButtonStyle s;
  s.color = c;
  s.cornerRadius = radius;
  s.label.size = labelSize;
  return s;
}

engine::Text& label(engine::SceneObject& parent, const std::string& name, const Layout& l, const std::string& text,
                    float size, Color color = Color::white(), bool bold = true) {
  ui::TextStyle st;
  st.size = size;
  st.color = color;
  st.bold = bold;
  st.effect = engine::TextEffect::Shadow;
  return ui::makeText(parent, name, l, text, st);
}

engine::Image& picture(engine::SceneObject& parent, const std::string& name, const Layout& l, engine::SpriteRef sprite,
                       Color color = Color::white()) {
  engine::Image& image = ui::makeImage(parent, name, l, std::move(sprite), color);
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  return image;
}

// A dimmer named as the controller's field, with a centred card that pops in; returns the card.
engine::SceneObject& panel(engine::SceneObject& canvas, const std::string& name, Vec2 size, const std::string& title,
                           Color titleColor, engine::Handle<engine::SceneObject>& slot) {
  engine::Image& dim = ui::makePanel(canvas, name, Layout::fill(), kDim);
  engine::Image& rim = ui::makePanel(dim.gameObject(), name + "Rim", Layout::centered({size.x + 8, size.y + 8}), kCardRim, 34);
  engine::Image& card = ui::makePanel(rim.gameObject(), name + "Card", Layout::centered(size), kCard, 30);
  ui::makePanel(card.gameObject(), name + "Band", Layout::at({0.5f, 1}, {size.x, 96}), Color{1, 1, 1, 0.06f}, 30)
      .setRaycastTarget(false);
  label(card.gameObject(), name + "Title", Layout::at({0.5f, 1}, {size.x - 40, 90}, {0, -4}), title, 52, titleColor);
  rim.gameObject().addComponent<engine::Animator>();
  dim.gameObject().setActive(false);
  slot = dim.gameObject().handle();
  return card.gameObject();
}

engine::Button& iconButton(engine::SceneObject& parent, const char* name, const Layout& l, const char* text, Color c,
                           engine::SpriteRef icon) {
  engine::Button& made = ui::makeButton(parent, name, l, "", styled(c));
  picture(made.gameObject(), std::string(name) + "Icon", Layout::at({0, 0.5f}, {48, 48}, {22, 0}), std::move(icon));
  label(made.gameObject(), "Text", Layout::fill(78, 0, 14, 0), text, 32);
  return made;
}

void buildDriving(engine::World& world, FreeModeUi& out) {
  engine::Canvas& drive = ui::makeCanvas(world, "DrivekitCanvas", 10);
  engine::SceneObject& d = drive.gameObject();
  d.setTag("DrivekitCanvas");
  out.drivekitCanvas = d.handle();
  auto& inputs = d.addComponent<platform::DrivingInputs>();
  const Color glass{1, 1, 1, 0.22f};
  auto round = [&](const char* name, Vec2 anchor, Vec2 offset, float size, Color c, engine::SpriteRef icon) {
    engine::Button& b = ui::makeButton(d, name, Layout::at(anchor, {size, size}, offset), "", styled(c, size * 0.5f));
    if (icon) picture(b.gameObject(), std::string(name) + "Icon", Layout::centered({size * 0.55f, size * 0.55f}), icon);
    return &b;
  };
  engine::Button* left = round("Left", {0, 0}, {36, 36}, 150, glass, sprites::arrowLeft());
  engine::Button* right = round("Right", {0, 0}, {210, 36}, 150, glass, sprites::arrowRight());
  engine::Button& brake = ui::makeButton(d, "Brake", Layout::at({1, 0}, {130, 170}, {-200, 30}), "BRAKE",
                                         styled(Color{0.85f, 0.2f, 0.2f, 0.65f}, 26, 28));
  engine::Button& gas = ui::makeButton(d, "Gas", Layout::at({1, 0}, {150, 200}, {-36, 30}), "GAS",
                                       styled(Color{0.16f, 0.7f, 0.3f, 0.75f}, 26, 34));
  engine::Button* airBrake = round("AirBrake", {1, 0}, {-200, 222}, 116, Color{0.55f, 0.35f, 0.95f, 0.7f}, nullptr);
  label(airBrake->gameObject(), "Text", Layout::fill(6), "AIR\nBRAKE", 22);
  engine::Button& nos = ui::makeButton(d, "NOS", Layout::at({1, 0}, {164, 164}, {-30, 248}), "", styled(Color::clear(), 82));
  engine::SceneObject& n = nos.gameObject();
  engine::Image& bg = picture(n, "fillBg", Layout::fill(), sprites::circle(), Color{0.04f, 0.08f, 0.18f, 0.85f});
  engine::Image& gauge = picture(n, "fillNos", Layout::fill(), sprites::circle(), kNitro);
  gauge.setImageType(engine::ImageType::Filled);
  gauge.setFillMethod(engine::FillMethod::Radial360);
  gauge.setFillOrigin(2);
  gauge.setFillAmount(1);
  picture(n, "NosFace", Layout::fill(16), sprites::circle(), Color{0.05f, 0.16f, 0.42f, 0.95f});
  picture(n, "NosIcon", Layout::centered({70, 70}, {0, 10}), sprites::nitroFlame());
  label(n, "Text", Layout::at({0.5f, 0}, {120, 34}, {0, 26}), "NOS", 26);
  inputs.left = left->handle<engine::Button>();
  inputs.right = right->handle<engine::Button>();
  inputs.brake = brake.handle<engine::Button>();
  inputs.gas = gas.handle<engine::Button>();
  inputs.nitro = nos.handle<engine::Button>();
  out.gas = gas.gameObject().handle();
  out.nos = n.handle();
  out.airBrake = airBrake->gameObject().handle();
  out.fillNos = gauge.handle<engine::Image>();
  out.fillBg = bg.handle<engine::Image>();

  engine::Button* pause = round("Paus", {1, 1}, {-24, -24}, 96, Color{0.16f, 0.45f, 0.92f, 0.85f}, sprites::pause());
  out.clickButtons.push_back(pause->handle<engine::Button>());

  // The countdown to the next gift, top centre.
  engine::Image& pill = ui::makePanel(d, "TimerPill", Layout::at({0.5f, 1}, {300, 74}, {0, -16}), kPill, 37);
  pill.setRaycastTarget(false);
  picture(pill.gameObject(), "TimerIcon", Layout::at({0, 0.5f}, {56, 56}, {12, 0}), sprites::gift());
  out.TimerText = label(pill.gameObject(), "TimerText", Layout::fill(70, 0, 12, 0), "0 : 00", 44, kGold)
                      .handle<engine::Text>();

  // Where the placed gift is: an arrow and the distance, under the countdown.
  engine::Image& finder = ui::makePanel(d, "giftFinder", Layout::at({0.5f, 1}, {380, 64}, {0, -100}), kPill, 32);
  finder.setRaycastTarget(false);
  auto& f = d.addComponent<GiftFinder>();  // on the canvas: it hides the finder while no gift stands
  f.panel = finder.gameObject().handle();
  f.left = picture(finder.gameObject(), "giftArrowLeft", Layout::at({0, 0.5f}, {52, 52}, {10, 0}), sprites::arrowLeft(), kGold)
               .gameObject().handle();
  f.right = picture(finder.gameObject(), "giftArrowRight", Layout::at({1, 0.5f}, {52, 52}, {-10, 0}), sprites::arrowRight(), kGold)
                .gameObject().handle();
  f.ahead = picture(finder.gameObject(), "giftArrowAhead", Layout::at({0, 0.5f}, {52, 52}, {10, 0}), sprites::gift())
                .gameObject().handle();
  f.distance = label(finder.gameObject(), "giftDistance", Layout::fill(66, 0, 66, 0), "", 28).handle<engine::Text>();
  finder.gameObject().setActive(false);
}

void buildGirlPanel(engine::SceneObject& p, FreeModeUi& out) {
  engine::SceneObject& card = panel(p, "girlPanel", {760, 420}, "A GIFT HAS LANDED!", kGold, out.girlPanel);
  picture(card, "girlPanelIcon", Layout::at({0.5f, 1}, {110, 110}, {0, -100}), sprites::gift());
  label(card, "girlPanelBody", Layout::at({0.5f, 1}, {700, 80}, {0, -222}),
        "Follow the gold arrow at the top of the screen\nand drive into the box to open it.", 28, kSoft, false);
  engine::Button& ok = iconButton(card, "girlOk", Layout::at({0.5f, 0}, {300, 96}, {0, 28}), "LET'S GO", kGreen,
                                  sprites::play());
  out.girlOk = ok.handle<engine::Button>();
}

void buildRewardPanel(engine::SceneObject& p, FreeModeUi& out) {
  engine::SceneObject& card = panel(p, "rewardPanel", {760, 420}, "GIFT OPENED", kGold, out.rewardPanel);
  picture(card, "rewardPanelIcon", Layout::at({0.5f, 1}, {110, 110}, {0, -100}), sprites::trophy());
  out.rewardText = label(card, "rewardText", Layout::at({0.5f, 1}, {700, 80}, {0, -222}), "", 30).handle<engine::Text>();
  engine::Button& ok = iconButton(card, "RewardOK", Layout::at({0.5f, 0}, {300, 96}, {0, 28}), "COLLECT", kGreen,
                                  sprites::check());
  out.RewardOK = ok.handle<engine::Button>();
}

void buildPausePanel(engine::SceneObject& p, FreeModeUi& out) {
  engine::SceneObject& card = panel(p, "pausPanel", {820, 500}, "PAUSED", Color::white(), out.pausPanel);
  out.clickButtons.push_back(
      iconButton(card, "Resume", Layout::at({0.5f, 1}, {380, 100}, {0, -104}), "RESUME", kGreen, sprites::play())
          .handle<engine::Button>());
  out.clickButtons.push_back(
      iconButton(card, "Restart", Layout::at({0.5f, 1}, {270, 92}, {-150, -222}), "RETRY", kBlue, sprites::restart())
          .handle<engine::Button>());
  out.clickButtons.push_back(
      iconButton(card, "Home", Layout::at({0.5f, 1}, {270, 92}, {150, -222}), "HOME", kBlue, sprites::home())
          .handle<engine::Button>());
  label(card, "moreGames", Layout::at({0.5f, 0}, {500, 34}, {0, 112}), "MORE GAMES", 26, kSoft);
  const char* captions[] = {"Monster\nTruck", "Bike\nRacing", "Car\nParking", "Offroad\nHill"};
  float x = -285;
  size_t i = 0;
  for (const game::OpenLink::Promotion& promo : game::OpenLink::promotions()) {
    engine::Button& b = ui::makeButton(card, std::string(promo.name), Layout::at({0.5f, 0}, {176, 80}, {x, 24}),
                                       captions[i++], styled(Color{0.2f, 0.28f, 0.5f, 1}, 18, 22));
    out.clickButtons.push_back(b.handle<engine::Button>());
    x += 190;
  }
}

// The developer's ad test panel: closed behind a small toggle in the lower-left corner.
void buildAdTestPanel(engine::World& world, FreeModeUi& out) {
  engine::Canvas& canvas = ui::makeCanvas(world, "DebugCanvas", 40);
  engine::SceneObject& c = canvas.gameObject();
  engine::Button& toggle = ui::makeButton(c, "AdTest", Layout::at({0, 1}, {110, 44}, {16, -16}), "AD TEST",
                                          styled(Color{0.3f, 0.3f, 0.35f, 0.6f}, 12, 20));
  engine::Image& panelImage = ui::makePanel(c, "adTestPanel", Layout::at({0, 1}, {260, 300}, {16, -70}),
                                            Color{0.05f, 0.05f, 0.08f, 0.9f}, 16);
  engine::SceneObject& testPanel = panelImage.gameObject();
  const char* names[] = {"ShowFBBanner", "HideFBBanner", "ShowBanner", "HideBanner", "Showint"};
  float y = -12;
  for (const char* name : names) {
    out.adTestButtons.push_back(ui::makeButton(testPanel, name, Layout::at({0.5f, 1}, {236, 48}, {0, y}), name,
                                               styled(Color{0.25f, 0.3f, 0.45f, 1}, 10, 20))
                                    .handle<engine::Button>());
    y -= 56;
  }
  testPanel.setActive(false);
  out.adTestPanel = testPanel.handle();
  const engine::Handle<engine::SceneObject> shown = testPanel.handle();
  toggle.onClick.addListener([shown](engine::Button&) {
    if (engine::SceneObject* o = shown.get()) o->setActive(!o->activeSelf());
  });
}

}  // namespace

FreeModeUi buildFreeModeUi(engine::World& world) {
  FreeModeUi out;
  engine::World::BuildScope scope(world);
  buildDriving(world, out);
  engine::Canvas& panels = ui::makeCanvas(world, "PanelsCanvas", 20);
  buildGirlPanel(panels.gameObject(), out);
  buildRewardPanel(panels.gameObject(), out);
  buildPausePanel(panels.gameObject(), out);
  buildAdTestPanel(world, out);
  return out;
}

}  // namespace scenes
