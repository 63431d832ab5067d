/*
 * Lays out the free-drive interface on three canvases: the driving controls, the panels and the ad
 * test tools. One FreeModeUi is passed through the builders, each filling in the handles it owns,
 * while clickButtons gathers entries from both the driving canvas and the pause panel. Game
 * actions are attached afterwards by the scene builder through those handles; the ad test toggle
 * gets its listener here.
 */
#include "scenes/free_mode/free_mode_ui.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/free_mode/gift_finder.h"
#include "scenes/ui_kit/driving_hud.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using engine::Color;
using engine::Vec2;
using ui::Layout;
using namespace kit;

// The free-drive cards sit in the middle, over the driving banner: there is no totals bar.
engine::SceneObject& panel(engine::SceneObject& canvas, const std::string& name, Vec2 size, const std::string& title,
                           Color titleColor, engine::Handle<engine::SceneObject>& slot) {
  // There are two results: the returned card is where callers place their content, while slot
  // receives what panelOf gives for it, the handle that is passed on to the controller.
  engine::SceneObject& card = modal(canvas, name, size, title, drivingPanelLook(titleColor, {AdSlot::Banner02}));
  slot = panelOf(card);
  return card;
}

void buildDriving(engine::World& world, FreeModeUi& out) {
  out.driving = buildDrivingKit(world);
  // Pause sits on the driving canvas but joins the same list as the pause panel's buttons, so
  // ButtonClick handles it as well.
  out.clickButtons.push_back(out.driving.pause);
  // Relies on buildDrivingKit having delivered a live canvas; the countdown and the finder become
  // its children.
  engine::SceneObject& d = *out.driving.canvas.get();

  // The countdown to the next gift, top centre.
  engine::Image& pill = ui::makePanel(d, "TimerPill", Layout::at({0.5f, 1}, {300, 74}, {0, -16}), kShade, 37);
  // The pill only displays, so it must not catch touches meant for what lies behind it.
  pill.setRaycastTarget(false);
  picture(pill.gameObject(), "TimerIcon", Layout::at({0, 0.5f}, {56, 56}, {12, 0}), sprites::gift());
  // The left inset of 70 clears the icon, which ends at 12 + 56 = 68.
  out.TimerText = label(pill.gameObject(), "TimerText", Layout::fill(70, 0, 12, 0), "0 : 00", 44, kGold)
                      .handle<engine::Text>();

  // Where the placed gift is: an arrow and the distance, under the countdown.
  engine::Image& finder = ui::makePanel(d, "giftFinder", Layout::at({0.5f, 1}, {380, 64}, {0, -100}), kShade, 32);
  // The countdown pill covers 16 to 90 units below the top edge, so the finder, starting at 100,
  // leaves a gap of 10.
  finder.setRaycastTarget(false);
  auto& f = d.addComponent<GiftFinder>();  // on the canvas: it hides the finder while no gift stands
  f.panel = finder.gameObject().handle();
  f.left = picture(finder.gameObject(), "giftArrowLeft", Layout::at({0, 0.5f}, {52, 52}, {10, 0}), sprites::arrowLeft(), kGold)
               .gameObject().handle();
  f.right = picture(finder.gameObject(), "giftArrowRight", Layout::at({1, 0.5f}, {52, 52}, {-10, 0}), sprites::arrowRight(), kGold)
                .gameObject().handle();
  // Shares its place with the left arrow. That works because GiftFinder shows at most one of the
  // three markers at a time.
  f.ahead = picture(finder.gameObject(), "giftArrowAhead", Layout::at({0, 0.5f}, {52, 52}, {10, 0}), sprites::gift())
                .gameObject().handle();
  f.distance = label(finder.gameObject(), "giftDistance", Layout::fill(66, 0, 66, 0), "", 28).handle<engine::Text>();
  // Starts hidden; GiftFinder switches it on once both a gift and a car are there.
  finder.gameObject().setActive(false);
}

void buildGirlPanel(engine::SceneObject& p, FreeModeUi& out) {
  engine::SceneObject& card = panel(p, "girlPanel", {760, 420}, "A GIFT HAS LANDED!", kGold, out.girlPanel);
  // The icon ends at 100 + 110 = 210 below the card's top, and the text starts at 222. The reward
  // panel repeats these offsets, so the two cards look alike.
  picture(card, "girlPanelIcon", Layout::at({0.5f, 1}, {110, 110}, {0, -100}), sprites::gift());
  label(card, "girlPanelBody", Layout::at({0.5f, 1}, {700, 80}, {0, -222}),
        "Follow the gold arrow at the top of the screen\nand drive into the box to open it.", 28, kSoft, false);
  engine::Button& ok = button(card, {"girlOk", "LET'S GO", {0.5f, 0}, {300, 96}, {0, 28}, kGreen, sprites::play()});
  out.girlOk = ok.handle<engine::Button>();
}

void buildRewardPanel(engine::SceneObject& p, FreeModeUi& out) {
  engine::SceneObject& card = panel(p, "rewardPanel", {760, 420}, "GIFT OPENED", kGold, out.rewardPanel);
  picture(card, "rewardPanelIcon", Layout::at({0.5f, 1}, {110, 110}, {0, -100}), sprites::trophy());
  // Left empty here; the controller gets this handle in fillController, and the text is written at
  // run time.
  out.rewardText = label(card, "rewardText", Layout::at({0.5f, 1}, {700, 80}, {0, -222}), "", 30).handle<engine::Text>();
  engine::Button& ok = button(card, {"RewardOK", "COLLECT", {0.5f, 0}, {300, 96}, {0, 28}, kGreen, sprites::check()});
  out.RewardOK = ok.handle<engine::Button>();
}

void buildPausePanel(engine::SceneObject& p, FreeModeUi& out) {
  // The kit:: prefix is required: the function of the same name in this namespace hides the kit's,
  // and an unqualified call would not compile.
  const PausePanel pause = kit::buildPausePanel(p);
  out.pausPanel = pause.panel;
  out.clickButtons.insert(out.clickButtons.end(), pause.buttons.begin(), pause.buttons.end());
  out.clickButtons.insert(out.clickButtons.end(), pause.promotions.begin(), pause.promotions.end());
}

// The developer's ad test panel: closed behind a small toggle in the lower-left corner.
void buildAdTestPanel(engine::World& world, FreeModeUi& out) {
  // Sort order 40 puts the tools above the panels (20) and the recovery fade (25), so they stay
  // reachable while a panel is open.
  engine::Canvas& canvas = ui::makeCanvas(world, "DebugCanvas", 40);
  engine::SceneObject& c = canvas.gameObject();
  engine::Button& toggle = ui::makeButton(c, "AdTest", Layout::at({0, 1}, {110, 44}, {16, -16}), "AD TEST",
                                          buttonStyle(Color{0.3f, 0.3f, 0.35f, 0.6f}, 12, 20));
  engine::Image& panelImage = ui::makePanel(c, "adTestPanel", Layout::at({0, 1}, {260, 300}, {16, -70}),
                                            Color{0.05f, 0.05f, 0.08f, 0.9f}, 16);
  engine::SceneObject& testPanel = panelImage.gameObject();
  // Each string serves as both object name and caption. bindAdTests looks the operation up by
  // object name, so a rename has to be made in its table too.
  const char* names[] = {"ShowFBBanner", "HideFBBanner", "ShowBanner", "HideBanner", "Showint"};
  // Buttons are 48 high and step by 56, leaving gaps of 8. The fifth starts at 12 + 4 * 56 = 236
  // and ends at 284, inside the panel's 300; a sixth would need a taller panel.
  float y = -12;
  for (const char* name : names) {
    out.adTestButtons.push_back(ui::makeButton(testPanel, name, Layout::at({0.5f, 1}, {236, 48}, {0, y}), name,
                                               buttonStyle(Color{0.25f, 0.3f, 0.45f, 1}, 10, 20))
                                    .handle<engine::Button>());
    y -= 56;
  }
  testPanel.setActive(false);
  out.adTestPanel = testPanel.handle();
  // The listener runs long after this function has returned, so it keeps a handle and not the
  // local reference.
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
  // One canvas holds the hint, reward and pause panels, and its order of 20 keeps them under the
  // recovery fade at 25.
  engine::Canvas& panels = ui::makeCanvas(world, "PanelsCanvas", 20);
  buildGirlPanel(panels.gameObject(), out);
  buildRewardPanel(panels.gameObject(), out);
  buildPausePanel(panels.gameObject(), out);
  buildAdTestPanel(world, out);
  return out;
}

}  // namespace scenes
