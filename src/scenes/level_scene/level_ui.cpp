#include "scenes/level_scene/level_ui.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "platform/vehicle/driving_inputs.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using ui::Layout;

constexpr Color kPanel{0.06f, 0.09f, 0.16f, 0.92f};
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kGreen{0.18f, 0.72f, 0.32f, 1};
constexpr Color kOrange{0.98f, 0.58f, 0.1f, 1};
constexpr Color kRed{0.86f, 0.22f, 0.2f, 1};
constexpr Color kBlue{0.16f, 0.45f, 0.92f, 1};
constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};

ui::ButtonStyle styled(Color c) {
  ui::ButtonStyle s;
  s.color = c;
  s.cornerRadius = 18;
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

// A full-screen dimmer with a centred card: panels block the game behind them.
engine::SceneObject& panel(engine::SceneObject& canvas, const std::string& name, engine::Vec2 size,
                           const std::string& title, Color titleColor) {
  engine::Image& dim = ui::makePanel(canvas, name, Layout::fill(), kDim);
  engine::Image& card = ui::makePanel(dim.gameObject(), name + "Card", Layout::centered(size), kPanel, 28);
  label(card.gameObject(), name + "Title", Layout::at({0.5f, 1}, {size.x - 40, 80}, {0, -20}), title, 54, titleColor);
  card.gameObject().addComponent<engine::Animator>();
  dim.gameObject().setActive(false);
  return card.gameObject();
}

struct ButtonSpec {
  const char* name;
  const char* text;
  engine::Vec2 anchor;
  engine::Vec2 size;
  engine::Vec2 offset;
  Color color;
};

void buttons(engine::SceneObject& parent, std::initializer_list<ButtonSpec> specs, LevelUi& out) {
  for (const ButtonSpec& b : specs) {
    engine::Button& button =
        ui::makeButton(parent, b.name, Layout::at(b.anchor, b.size, b.offset), b.text, styled(b.color));
    out.panelButtons.push_back(button.handle<engine::Button>());
  }
}

}  // namespace

LevelUi buildLevelUi(engine::World& world) {
  LevelUi out;
  engine::World::BuildScope scope(world);

  // --- driving canvas: pedals right, steering left, nitro above the gas, pause top right ---
  engine::Canvas& drive = ui::makeCanvas(world, "DrivekitCanvas", 10);
  engine::SceneObject& d = drive.gameObject();
  out.drivekitCanvas = d.handle();
  auto pedal = [&](const char* name, const char* text, engine::Vec2 anchor, engine::Vec2 offset, Color c) {
    return &ui::makeButton(d, name, Layout::at(anchor, {150, 150}, offset), text, styled(c));
  };
  auto& inputs = d.addComponent<platform::DrivingInputs>();
  inputs.left = pedal("Left", "<", {0, 0}, {40, 40}, Color{1, 1, 1, 0.35f})->handle<engine::Button>();
  inputs.right = pedal("Right", ">", {0, 0}, {220, 40}, Color{1, 1, 1, 0.35f})->handle<engine::Button>();
  inputs.brake = pedal("Brake", "BRAKE", {1, 0}, {-220, 40}, Color{0.86f, 0.22f, 0.2f, 0.6f})->handle<engine::Button>();
  inputs.gas = pedal("Gas", "GAS", {1, 0}, {-40, 40}, Color{0.18f, 0.72f, 0.32f, 0.7f})->handle<engine::Button>();
  inputs.nitro = pedal("NOS", "NOS", {1, 0}, {-40, 220}, Color{0.2f, 0.6f, 1.0f, 0.7f})->handle<engine::Button>();
  engine::Button& pause = ui::makeButton(d, "Paus", Layout::at({1, 1}, {110, 90}, {-24, -24}), "II", styled(kBlue));
  out.panelButtons.push_back(pause.handle<engine::Button>());
  out.levelNumber = label(d, "levelNumber", Layout::at({0.5f, 1}, {420, 70}, {0, -20}), "Level : 1", 40).handle<engine::Text>();

  // --- panels, above the driving canvas ---
  engine::Canvas& panels = ui::makeCanvas(world, "PanelsCanvas", 20);
  engine::SceneObject& p = panels.gameObject();

  engine::Image& bar = ui::makePanel(p, "upperBar", Layout::at({0.5f, 1}, {1280, 84}), Color{0.04f, 0.06f, 0.12f, 0.85f});
  out.upperBar = bar.gameObject().handle();
  out.totalScorShow = label(bar.gameObject(), "totalScorShow", Layout::at({0, 0.5f}, {360, 60}, {40, 0}), "0", 36, kGold).handle<engine::Text>();
  out.totalCoinsShow = label(bar.gameObject(), "totalCoinsShow", Layout::at({0.5f, 0.5f}, {360, 60}), "0", 36, kGold).handle<engine::Text>();
  out.StarText = label(bar.gameObject(), "StarText", Layout::at({1, 0.5f}, {300, 60}, {-40, 0}), "0", 36, kGold).handle<engine::Text>();
  bar.gameObject().setActive(false);

  engine::SceneObject& complete = panel(p, "completePanel", {860, 560}, "LEVEL COMPLETE", kGold);
  out.completePanel = complete.transform().parent()->handle();
  out.timetext = label(complete, "timetext", Layout::at({0.5f, 1}, {400, 60}, {0, -110}), "0 : 00", 40).handle<engine::Text>();
  for (int i = 0; i < 3; ++i) {
    engine::Image& s = ui::makePanel(complete, "starsprite" + std::to_string(i),
                                     Layout::at({0.5f, 1}, {96, 96}, {static_cast<float>(i - 1) * 120, -190}), kGold, 48);
    s.gameObject().setActive(false);
    out.starsprite[static_cast<size_t>(i)] = s.handle<engine::Image>();
  }
  out.coinsText = label(complete, "coinsText", Layout::at({0.5f, 0.5f}, {300, 60}, {-150, -20}), "0", 44, kGold).handle<engine::Text>();
  out.scoreText = label(complete, "scoreText", Layout::at({0.5f, 0.5f}, {300, 60}, {150, -20}), "0", 44).handle<engine::Text>();
  engine::SceneObject& claimGroup = ui::makeRect(complete, "hideClaimButton", Layout::fill()).gameObject();
  out.hideClaimButton = claimGroup.handle();
  buttons(claimGroup, {{"Claim", "CLAIM", {0.5f, 0}, {300, 100}, {-170, 40}, kGreen},
                       {"Claim*2", "CLAIM x2", {0.5f, 0}, {300, 100}, {170, 40}, kOrange}}, out);
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* b = claimGroup.transform().find(i == 0 ? "Claim" : "Claim*2");
    out.cliamText[static_cast<size_t>(i)] =
        label(*b, "cliamText" + std::to_string(i), Layout::at({0.5f, 0}, {280, 40}, {0, -44}), "0", 30, kGold)
            .handle<engine::Text>();
  }
  engine::SceneObject& navGroup = ui::makeRect(complete, "onClaimActiveButtons", Layout::fill()).gameObject();
  out.onClaimActiveButtons = navGroup.handle();
  buttons(navGroup, {{"Restart", "RESTART", {0.5f, 0}, {230, 100}, {-250, 40}, kBlue},
                     {"Home", "HOME", {0.5f, 0}, {230, 100}, {0, 40}, kBlue},
                     {"Next", "NEXT", {0.5f, 0}, {230, 100}, {250, 40}, kGreen}}, out);
  navGroup.setActive(false);

  engine::SceneObject& fail = panel(p, "failPanel", {760, 460}, "LEVEL FAILED", kRed);
  out.failPanel = fail.transform().parent()->handle();
  buttons(fail, {{"Restart", "RESTART", {0.5f, 0}, {260, 100}, {-150, 50}, kGreen},
                 {"Home", "HOME", {0.5f, 0}, {260, 100}, {150, 50}, kBlue}}, out);
  engine::SceneObject& revive = ui::makeRect(fail, "RevivePanel", Layout::at({0.5f, 0.5f}, {400, 100})).gameObject();
  buttons(revive, {{"Revive", "REVIVE", {0.5f, 0.5f}, {300, 90}, {0, 0}, kOrange}}, out);
  revive.setActive(false);
  out.RevivePanel = revive.handle();

  engine::SceneObject& pausePanel = panel(p, "pausPanel", {760, 520}, "PAUSED", Color::white());
  out.pausPanel = pausePanel.transform().parent()->handle();
  buttons(pausePanel, {{"Resume", "RESUME", {0.5f, 0.5f}, {360, 100}, {0, 30}, kGreen},
                       {"Restart", "RESTART", {0.5f, 0}, {260, 100}, {-150, 50}, kBlue},
                       {"Home", "HOME", {0.5f, 0}, {260, 100}, {150, 50}, kBlue}}, out);

  struct Prompt {
    const char* name;
    const char* title;
    const char* yes;
    const char* no;
    engine::Handle<engine::SceneObject> LevelUi::*slot;
  };
  const Prompt prompts[] = {{"likePanel", "ENJOYING SKYRAMP?", "LikeYes", "LikeNo", &LevelUi::likePanel},
                            {"rateusPanel", "RATE US 5 STARS!", "Yes", "No", &LevelUi::rateusPanel},
                            {"CivicUnlockPanel", "BUY A NEW CAR!", "CivicYes", "CivicNo", &LevelUi::CivicUnlockPanel}};
  for (const Prompt& pr : prompts) {
    engine::SceneObject& card = panel(p, pr.name, {700, 380}, pr.title, kGold);
    out.*pr.slot = card.transform().parent()->handle();
    buttons(card, {{pr.yes, "YES", {0.5f, 0}, {240, 96}, {-140, 40}, kGreen},
                   {pr.no, "NO", {0.5f, 0}, {240, 96}, {140, 40}, kRed}}, out);
  }

  // The loading panel the finish, fail and pause steps show for a moment.
  engine::Image& loading = ui::makePanel(p, "LoadingPanel", Layout::fill(), Color{0.03f, 0.05f, 0.1f, 1});
  label(loading.gameObject(), "LoadingText", Layout::centered({600, 80}), "LOADING...", 48);
  loading.gameObject().setActive(false);
  out.loading = loading.gameObject().handle();
  return out;
}

}  // namespace scenes
