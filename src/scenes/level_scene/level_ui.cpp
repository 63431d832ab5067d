/*
 * Builds the screens of a level and returns a LevelUi of handles through which other code fills in
 * texts, shows panels and listens to buttons. Each builder receives the same LevelUi and writes
 * its own part, adding buttons to the shared panelButtons list as it goes. The driving canvas is
 * built first, because the drive hint later registers with its touch controls. The panels share a
 * second canvas, where creation order decides what lies on top. Result panels get their texts with
 * placeholder values such as "0", to be replaced during play.
 */
#include "scenes/level_scene/level_ui.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/driving/touch_controls.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/ui_kit/driving_hud.h"
#include "scenes/ui_kit/widgets.h"
#include "scenes/navigation/loading_panel.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using engine::Color;
using engine::Vec2;
using ui::Layout;
using namespace kit;


// Supplies panelButtons as the list for the new handles, so rows made through this helper share
// one click route with the pause button and the claim buttons.
void buttons(engine::SceneObject& parent, std::initializer_list<ButtonSetup> setups, LevelUi& out) {
  kit::buttons(parent, setups, out.panelButtons);
}

// --- driving canvas ---

void buildDrivingCanvas(engine::World& world, LevelUi& out) {
  // The kit has to be built before anything else here: its canvas is the parent of the caption,
  // and its pause button joins panelButtons so that a press is handled like one on a panel.
  out.driving = buildDrivingKit(world);
  out.panelButtons.push_back(out.driving.pause);
  engine::SceneObject& d = *out.driving.canvas.get();
  engine::Image& caption = ui::makePanel(d, "levelCaption", Layout::at({0.5f, 1}, {360, 74}, {0, -16}),
                                         Color{0, 0, 0, 0.45f}, 37);
  caption.setRaycastTarget(false);
  out.levelCaption = caption.gameObject().handle();
  out.levelNumber = label(caption.gameObject(), "levelNumber", Layout::fill(), "Level : 1", 42).handle<engine::Text>();
}

// --- totals bar ---

void buildUpperBar(engine::SceneObject& p, LevelUi& out) {
  // Across the whole top edge, however wide the screen, under the banner the complete panel shows.
  engine::SceneObject& area = kit::safeArea(p, {AdSlot::Banner}, "upperBarArea");
  // The anchors run from the left to the right top corner, so the width of 0 adds nothing to the
  // stretch and just the height is fixed. The same height constant goes to the panels, so changing
  // it moves both together.
  const Layout top{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTotalsBarHeight}};
  engine::Image& bar = ui::makePanel(area, "upperBar", top, Color{0.03f, 0.05f, 0.11f, 0.9f});
  engine::SceneObject& b = bar.gameObject();
  // Each row names the LevelUi field that receives its text, through a pointer to member. A
  // further total needs a row here and a field of that type in LevelUi, with no change to the
  // loop.
  struct Pill {
    const char* name;
    float x;
    engine::SpriteRef icon;
    engine::Handle<engine::Text> LevelUi::*slot;
  };
  const Pill pills[] = {{"totalCoinsShow", -330, sprites::coin(), &LevelUi::totalCoinsShow},
                        {"StarText", 0, sprites::star(), &LevelUi::StarText},
                        {"totalScorShow", 330, sprites::trophy(), &LevelUi::totalScorShow}};
  for (const Pill& pill : pills) {
    engine::Image& back = ui::makePanel(b, std::string(pill.name) + "Pill", Layout::centered({250, 56}, {pill.x, 0}),
                                        kInset, 28);
    picture(back.gameObject(), std::string(pill.name) + "Icon", Layout::at({0, 0.5f}, {50, 50}, {6, 0}), pill.icon);
    // The left inset of 62 keeps the number clear of the icon, which starts at 6 and is 50 wide,
    // so ends at 56.
    out.*pill.slot = label(back.gameObject(), pill.name, Layout::fill(62, 0, 10, 0), "0", 36, kGold, true,
                           engine::TextAlignment::MiddleCenter)
                         .handle<engine::Text>();
  }
  b.setActive(false);
  out.upperBar = b.handle();
}

// --- complete panel ---

void buildCompletePanel(engine::SceneObject& p, LevelUi& out) {
  // The handle stored is that of the panel around the card, while the content below is added to
  // the card.
  engine::SceneObject& card = modal(p, "completePanel", {880, 540}, "LEVEL COMPLETE!",
                                    drivingPanelLook(kGold, {AdSlot::Banner}, kTotalsBarHeight));
  out.completePanel = panelOf(card);

  // Three star slots, the middle one larger and higher; the earned stars pop in over them.
  struct Slot {
    float x, y, size;
  };
  // Offsets count down from the card's top edge. The side slots reach from 112 to 218 and the
  // middle one from 96 to 226, which leaves 6 above the time box at 232.
  const Slot slots[] = {{-170, -112, 106}, {0, -96, 130}, {170, -112, 106}};
  for (size_t i = 0; i < 3; ++i) {
    const Slot& s = slots[i];
    engine::Image& slot = picture(card, "starSlot" + std::to_string(i), Layout::at({0.5f, 1}, {s.size, s.size}, {s.x, s.y}),
                                  sprites::starEmpty());
    // The earned star is a child that fills its slot, so it follows the slot's size and place
    // without numbers of its own. It starts hidden over the empty star, and starsprite runs from
    // left to right: 0 left, 1 middle, 2 right.
    engine::Image& star = picture(slot.gameObject(), "starsprite" + std::to_string(i), Layout::fill(), sprites::star());
    star.gameObject().addComponent<engine::Animator>();
    star.gameObject().setActive(false);
    out.starsprite[i] = star.handle<engine::Image>();
  }

  engine::Image& time = ui::makePanel(card, "timeBox", Layout::at({0.5f, 1}, {300, 50}, {0, -232}), kInset, 25);
  time.setRaycastTarget(false);
  label(time.gameObject(), "timeCaption", Layout::fill(18, 0, 150, 0), "TIME", 26, kSoft, true,
        engine::TextAlignment::MiddleLeft);
  // The caption and the time have overlapping areas, 18 to 150 and 110 to 282 in a box 300 wide.
  // They stay apart because one is aligned left and the other right, so a longer caption or time
  // needs checking here.
  out.timetext = label(time.gameObject(), "timetext", Layout::fill(110, 0, 18, 0), "0 : 00", 38, Color::white(), true,
                       engine::TextAlignment::MiddleRight)
                     .handle<engine::Text>();

  // The rewards, rolling up: coins on the left, score on the right.
  struct Counter {
    const char* name;
    const char* caption;
    float x;
    engine::SpriteRef icon;
    Color color;
    engine::Handle<engine::Text> LevelUi::*slot;
  };
  const Counter counters[] = {{"coinsText", "COINS", -200, sprites::coin(), kGold, &LevelUi::coinsText},
                              {"scoreText", "SCORE", 200, sprites::trophy(), Color::white(), &LevelUi::scoreText}};
  for (const Counter& c : counters) {
    engine::Image& box = ui::makePanel(card, std::string(c.name) + "Box", Layout::at({0.5f, 1}, {340, 86}, {c.x, -270}),
                                       kInset, 24);
    box.setRaycastTarget(false);
    picture(box.gameObject(), std::string(c.name) + "Icon", Layout::at({0, 0.5f}, {64, 64}, {12, 0}), c.icon);
    label(box.gameObject(), std::string(c.name) + "Caption", Layout::at({1, 1}, {200, 30}, {-16, -6}), c.caption, 22,
          kSoft, true, engine::TextAlignment::MiddleRight);
    // The inset of 90 starts the number after the icon, which ends at 12 + 64 = 76. Right
    // alignment lets the number grow to the left as it counts up.
    out.*c.slot = label(box.gameObject(), c.name, Layout::fill(90, 2, 16, 28), "0", 50, c.color, true,
                        engine::TextAlignment::MiddleRight)
                      .handle<engine::Text>();
  }

  // Claim: the plain reward, or double it through a rewarded ad.
  engine::SceneObject& claimGroup = ui::makeRect(card, "hideClaimButton", Layout::fill()).gameObject();
  out.hideClaimButton = claimGroup.handle();
  struct Claim {
    const char* name;
    const char* caption;
    float x;
    Color color;
  };
  const Claim claims[] = {{"Claim", "CLAIM", -170, kGreen}, {"Claim*2", "CLAIM x2", 170, kOrange}};
  // The index ties each amount to its button: cliamText 0 belongs to the plain claim and 1 to the
  // doubled one. Reordering the claims table would swap the amounts unless the code that fills
  // them changes too.
  for (size_t i = 0; i < 2; ++i) {
    const Claim& c = claims[i];
    engine::Button& b = ui::makeButton(claimGroup, c.name, Layout::at({0.5f, 0}, {310, 102}, {c.x, 24}), "",
                                       buttonStyle(c.color));
    out.panelButtons.push_back(b.handle<engine::Button>());
    label(b.gameObject(), "Text", Layout::at({0.5f, 1}, {300, 46}, {0, -6}), c.caption, 34);
    picture(b.gameObject(), std::string("cliamCoin") + std::to_string(i), Layout::at({0.5f, 0}, {38, 38}, {-70, 10}),
            sprites::coin());
    out.cliamText[i] = label(b.gameObject(), "cliamText" + std::to_string(i), Layout::at({0.5f, 0}, {150, 42}, {30, 8}),
                             "0", 34, Color{1, 0.95f, 0.7f, 1}, true, engine::TextAlignment::MiddleLeft)
                           .handle<engine::Text>();
  }
  // The tutorial's pointer at "Claim", one line in the gap between the coins box and the button,
  // with room for its pulse on both sides.
  engine::Image& hint = ui::makePanel(claimGroup, "TutorialClaimHint", Layout::at({0.5f, 0}, {300, 34}, {-170, 138}),
                                      Color{1, 0.95f, 0.55f, 0.97f}, 17);
  hint.setRaycastTarget(false);
  label(hint.gameObject(), "TutorialClaimHintText", Layout::fill(4), "Tap CLAIM to collect!", 22,
        Color{0.15f, 0.1f, 0.02f, 1}, true);
  hint.gameObject().addComponent<engine::Animator>().setPulse(true);
  hint.gameObject().setActive(false);
  out.claimHint = hint.gameObject().handle();

  engine::SceneObject& nav = ui::makeRect(card, "onClaimActiveButtons", Layout::fill()).gameObject();
  out.onClaimActiveButtons = nav.handle();
  buttons(nav, {{"Restart", "RETRY", {0.5f, 0}, {230, 96}, {-265, 28}, kBlue, sprites::restart()},
                {"Home", "HOME", {0.5f, 0}, {230, 96}, {-15, 28}, kBlue, sprites::home()},
                {"Next", "NEXT", {0.5f, 0}, {260, 104}, {255, 24}, kGreen, sprites::play()}},
          out);
  nav.setActive(false);
}

// --- fail and pause panels ---

void buildFailPanel(engine::SceneObject& p, LevelUi& out) {
  engine::SceneObject& card =
      modal(p, "failPanel", {650, 470}, "LEVEL FAILED", drivingPanelLook(kRed, {AdSlot::Rectangle}, kTotalsBarHeight));
  out.failPanel = panelOf(card);
  label(card, "failReason", Layout::at({0.5f, 1}, {610, 44}, {0, -96}), "Your car left the track!", 30, kSoft, false);
  // The revive offer is a group of its own inside the card, because it starts hidden while retry
  // and home stay available. Centred in the 470 high card it covers 153 to 317 from the top,
  // between the reason text, which ends at 140, and the lower buttons, which begin at 346.
  engine::SceneObject& revive = ui::makeRect(card, "RevivePanel", Layout::at({0.5f, 0.5f}, {610, 164}, {0, 0})).gameObject();
  buttons(revive, {{"Revive", "REVIVE", {0.5f, 1}, {400, 106}, {0, 0}, kOrange, sprites::play()}}, out);
  label(revive, "ReviveInfo", Layout::at({0.5f, 0}, {610, 44}, {0, 6}), "Watch an ad to go on from the last checkpoint",
        22, kSoft, false);
  revive.setActive(false);
  out.RevivePanel = revive.handle();
  buttons(card, {{"Restart", "RETRY", {0.5f, 0}, {270, 96}, {-150, 28}, kGreen, sprites::restart()},
                 {"Home", "HOME", {0.5f, 0}, {270, 96}, {150, 28}, kBlue, sprites::home()}},
          out);
}

// The kit builds the pause panel and hands back its handles. Its buttons are appended, since
// panelButtons already holds those of earlier panels and an assignment would drop them. The
// promotions replace their list, which nothing else here fills, and stay separate because their
// clicks take another route.
void buildPausePanel(engine::SceneObject& p, LevelUi& out) {
  PausePanel pause = kit::buildPausePanel(p, kTotalsBarHeight);
  out.pausPanel = pause.panel;
  out.panelButtons.insert(out.panelButtons.end(), pause.buttons.begin(), pause.buttons.end());
  out.promoButtons = std::move(pause.promotions);
}

// --- prompts ---

void buildPrompts(engine::SceneObject& p, LevelUi& out) {
  // One row describes a whole yes/no prompt, with slot naming the LevelUi field for its panel. The
  // button setups are stored in the row, so both answers pass through the same helper as the other
  // panels' buttons.
  struct Prompt {
    const char* name;
    const char* title;
    const char* body;
    engine::SpriteRef icon;
    ButtonSetup yes;
    ButtonSetup no;
    engine::Handle<engine::SceneObject> LevelUi::*slot;
  };
  const Prompt prompts[] = {
      {"likePanel", "ENJOYING SKYRAMP?", "Tell us how the ride feels!", sprites::trophy(),
       {"LikeYes", "YES!", {0.5f, 0}, {250, 100}, {-145, 36}, kGreen, nullptr},
       {"LikeNo", "NOT REALLY", {0.5f, 0}, {250, 100}, {145, 36}, kRed, nullptr},
       &LevelUi::likePanel},
      {"rateusPanel", "RATE US 5 STARS!", "A rating helps us build more levels.", sprites::star(),
       {"Yes", "RATE NOW", {0.5f, 0}, {250, 100}, {-145, 36}, kGreen, nullptr},
       {"No", "LATER", {0.5f, 0}, {250, 100}, {145, 36}, kBlue, nullptr},
       &LevelUi::rateusPanel},
      {"CivicUnlockPanel", "A NEW CAR AWAITS!", "You have the coins for a faster car.", sprites::car(),
       {"CivicYes", "GARAGE", {0.5f, 0}, {250, 100}, {-145, 36}, kGreen, nullptr},
       {"CivicNo", "LATER", {0.5f, 0}, {250, 100}, {145, 36}, kBlue, nullptr},
       &LevelUi::CivicUnlockPanel},
  };
  for (const Prompt& pr : prompts) {
    engine::SceneObject& card = modal(p, pr.name, {720, 400}, pr.title, drivingPanelLook(kGold, {AdSlot::Banner}, kTotalsBarHeight));
    out.*pr.slot = panelOf(card);
    picture(card, std::string(pr.name) + "Icon", Layout::at({0.5f, 1}, {170, 84}, {0, -100}), pr.icon);
    label(card, std::string(pr.name) + "Body", Layout::at({0.5f, 1}, {660, 46}, {0, -192}), pr.body, 30, kSoft, false);
    buttons(card, {pr.yes, pr.no}, out);
  }
}

// --- hints and loading ---

void buildHints(engine::SceneObject& p, LevelUi& out) {
  // Under the level caption: the driving buttons fill the bottom edge.
  engine::Image& hint = ui::makePanel(p, "TutorialDriveHint", Layout::at({0.5f, 1}, {720, 96}, {0, -110}),
                                      Color{0.02f, 0.04f, 0.1f, 0.85f}, 24);
  hint.setRaycastTarget(false);
  engine::Text& text = label(hint.gameObject(), "TutorialDriveHintText", Layout::fill(12),
                             "Hold GAS to drive, steer with the arrows,\nhold NOS for a boost!", 28, Color::white(), true);
  // The three texts are for keyboard, gamepad and touch, in that order, and are matched by
  // position. The touch text repeats the label's initial one, so the two must be edited together;
  // without touch controls the label simply keeps its initial wording.
  if (game::TouchControls* touch = out.driving.touchControls.get())
    touch->hints.push_back({text.handle<engine::Text>(),
                            "Hold W or Up to drive, steer with A / D,\nhold Shift for a boost!",
                            "Hold A to drive, steer with the left stick,\nhold X for a boost!",
                            "Hold GAS to drive, steer with the arrows,\nhold NOS for a boost!"});
  // The pulse is set up while the hint is being built, so whoever shows it later needs only to
  // activate the object.
  hint.gameObject().addComponent<engine::Animator>().setPulse(true);
  hint.gameObject().setActive(false);
  out.driveHint = hint.gameObject().handle();
}

}  // namespace

// The calls run from bottom to top: hints, result and pause panels, the totals bar, prompts, then
// loading. Moving one changes what covers what. buildHints must also stay after
// buildDrivingCanvas, or it finds no touch controls and the hint keeps its touch wording on every
// device.
LevelUi buildLevelUi(engine::World& world) {
  LevelUi out;
  engine::World::BuildScope scope(world);
  buildDrivingCanvas(world, out);
  engine::Canvas& panels = ui::makeCanvas(world, "PanelsCanvas", 20);
  engine::SceneObject& p = panels.gameObject();
  buildHints(p, out);
  buildCompletePanel(p, out);
  buildFailPanel(p, out);
  buildPausePanel(p, out);
  // Over the panels it totals, under the prompts that open over them.
  buildUpperBar(p, out);
  buildPrompts(p, out);
  // The loading panel the finish, pause and game-over steps show for a moment (on top).
  out.loading = buildLoadingPanel(p).handle();
  return out;
}

}  // namespace scenes
