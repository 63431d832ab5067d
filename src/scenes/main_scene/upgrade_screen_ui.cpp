/*
 * Builds the garage's upgrade screen and returns handles to the parts that later code fills in or
 * switches on. For each car it makes a card with one row per stat and a paint picker, then the
 * shared close buttons and two message panels. Stats are matched by position, so the local table,
 * the stat fields and the returned rows must keep the same order. Nearly everything starts hidden
 * at its own level, so switching the parent on does not by itself bring up a car's card.
 */
#include "scenes/main_scene/upgrade_screen_ui.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/garage/stat_fields.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/main_scene/menu_icons.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using engine::Color;
using engine::SceneObject;
using ui::Layout;
using namespace kit::palette;

namespace {

// In game::profile::kStats order; the buy buttons' names are game::garage::statFields()'s.
struct StatLook {
  const char* caption;
  const char* key;  // prefix of the row's object names
  // A function rather than a sprite, so the icon is fetched when a row is built and not while the
  // static table is initialised.
  engine::SpriteRef (*icon)();
};

// The position is the stat's index in statRow() and in UpgradePanelUi::stats, so reordering
// entries here would pair a caption with another stat's buy button.
const StatLook kStats[] = {{"SPEED", "speed", sprites::speedometer},
                           {"NITRO", "nitro", sprites::nitroFlame},
                           {"ACCEL", "accel", sprites::arrowRight},
                           {"HANDLING", "str", menu::steeringIcon}};

// The distance from one row to the next; the row itself is 10 lower, which leaves the gap.
constexpr float kRowHeight = 92;
constexpr Color kLit{1.0f, 0.72f, 0.12f, 1};

// Picture k of a level bar: four segments, the first k lit.
engine::Image& levelPicture(SceneObject& parent, const std::string& name, int level) {
  // An invisible holder for the segments, so one setActive call shows or hides the whole bar.
  engine::Image& pic = ui::makePanel(parent, name, Layout::at({0, 1}, {136, 14}, {68, -46}), Color::clear());
  pic.setRaycastTarget(false);
  // Segments start at x = 0, 35, 70 and 105 and are 30 wide, so the last ends at 135 inside the
  // 136 wide holder. For level 2, segments 0 and 1 are lit; level 0 lights none and level 4 lights
  // all four.
  for (int s = 0; s < kLevelImages - 1; ++s)
    ui::makePanel(pic.gameObject(), name + "_" + std::to_string(s), Layout::at({0, 0.5f}, {30, 14}, {static_cast<float>(s) * 35, 0}),
                  s < level ? kLit : kBar, 4)
        .setRaycastTarget(false);
  pic.gameObject().setActive(false);
  return pic;
}

// Makes one stat's row on car v's card, with its top offset at y, and collects the handles that
// change later. The stat index must be valid both in kStats and in statFields().
UpgradeStatUi statRow(SceneObject& panel, std::size_t stat, int v, float y) {
  const StatLook& look = kStats[stat];
  const std::string n = std::to_string(v);
  UpgradeStatUi out;
  SceneObject& row = ui::makePanel(panel, std::string(look.key) + "Row" + n, Layout::at({0.5f, 1}, {480, kRowHeight - 10}, {0, y}),
                                   kTrack, 16)
                         .gameObject();
  ui::makeImage(row, std::string(look.key) + "Icon" + n, Layout::at({0, 0.5f}, {44, 44}, {14, 0}), look.icon(), kSoft)
      .setPreserveAspect(true);
  kit::label(row, std::string(look.key) + "Caption" + n, Layout::at({0, 1}, {140, 36}, {68, -6}), look.caption, 22,
              Color::white(), true, engine::TextAlignment::MiddleLeft);
  // The measured figure now and after the next step, between the caption and the buy button.
  if (stat == 0 || stat == 2)
    out.figure = kit::label(row, std::string(look.key) + "FigureText" + n, Layout::at({0, 1}, {140, 36}, {150, -6}), "",
                            14, kGold, false, engine::TextAlignment::MiddleRight)
                     .handle<engine::Text>();
  // All the level pictures lie on the same spot and start hidden. The push order makes element k
  // the picture of level k, so showing a level means switching on that element and switching off
  // the one before.
  for (int k = 0; k < kLevelImages; ++k)
    out.levels.push_back(levelPicture(row, std::string(look.key) + "Level" + n + "_" + std::to_string(k), k).handle<engine::Image>());
  ui::makePanel(row, std::string(look.key) + "FillBarTrack" + n, Layout::at({0, 0}, {200, 10}, {68, 12}), kBar, 5);
  // Same rectangle as the track, so the unfilled part shows the track's colour. The bar stays at
  // zero until a value is set through out.fill.
  engine::Image& fill = ui::makePanel(row, std::string(look.key) + "FillBar" + n, Layout::at({0, 0}, {200, 10}, {68, 12}), kBlue, 5);
  fill.setImageType(engine::ImageType::Filled);
  fill.setFillMethod(engine::FillMethod::Horizontal);
  fill.setFillAmount(0);
  out.fill = fill.handle<engine::Image>();

  // The name comes from the stat alone, without the car number, so it repeats on every car's card.
  // Use the handle in out.buy, not a search by name, to reach a certain car's button.
  engine::Button& buy = kit::textButton(row, std::string(game::garage::statFields()[stat].buyButton), Layout::at({1, 0.5f}, {176, 64}, {-12, 0}), "", kGreen, 26);
  // The icon and the price text ignore raycasts, so that a press on them reaches the buy button
  // beneath.
  ui::makeImage(buy.gameObject(), std::string(look.key) + "CoinIcon" + n, Layout::at({0, 0.5f}, {36, 36}, {12, 0}), sprites::coin())
      .setRaycastTarget(false);
  engine::Text& price = kit::label(buy.gameObject(), std::string(look.key) + "CoinsText" + n, Layout::fill(52, 0, 12, 0), "0", 28,
                                    Color::white(), true, engine::TextAlignment::MiddleCenter);
  price.setRaycastTarget(false);
  out.buy = buy.handle<engine::Button>();
  out.price = price.handle<engine::Text>();
  return out;
}

UpgradePanelUi carPanel(SceneObject& parent, int v) {
  const std::string n = std::to_string(v);
  engine::Image& box = kit::card(parent, "upgradePanel" + n, Layout::at({1, 0.5f}, {520, 520}, {-28, -20}));
  SceneObject& c = box.gameObject();
  UpgradePanelUi out;
  out.panel = c.handle();
  kit::label(c, "UpgradeTitle" + n, Layout::at({0.5f, 1}, {400, 48}, {0, -12}), "UPGRADE", 34, kGold);
  float y = -64;
  for (std::size_t s = 0; s < std::size(kStats); ++s) {
    // Rows go at y = -64, -156, -248 and -340.
    out.stats[s] = statRow(c, s, v, y);
    y -= kRowHeight;
  }
  c.setActive(false);
  // The picker is created under the shared parent and not under the card, so showing the card does
  // not show it; it has to be switched separately.
  out.paint = buildPaintPicker(parent, v);
  return out;
}

// A small message panel with one OK button.
engine::Button& notice(SceneObject& canvas, const char* name, const char* title, const char* message, const char* ok,
                       Color color, engine::Handle<SceneObject>& shown) {
  // Created with the kit's own placement first, then moved by the layout applied below.
  SceneObject& card = kit::modal(canvas, name, {580, 300}, title, kit::menuPanelLook({}, color));
  // Below the middle: the tutorial's cards for the upgrade lesson sit at the top meanwhile.
  if (auto* rect = card.getComponent<engine::RectTransform>()) ui::applyLayout(*rect, Layout::centered({580, 300}, {0, -150}));
  // The handle to switch on and off is the one panelOf() gives for the card, and it goes out by
  // reference because the return value is already the OK button.
  shown = kit::panelOf(card);
  kit::label(card, std::string(name) + "Message", Layout::at({0.5f, 1}, {520, 60}, {0, -100}), message, 26, kSoft, false);
  return kit::textButton(card, ok, Layout::at({0.5f, 0}, {200, 70}, {0, 28}), "OK", color, 30);
}

}  // namespace

UpgradeScreenUi buildUpgradeScreenUi(SceneObject& panels, int cars) {
  const engine::World::BuildScope scope(panels.world());
  UpgradeScreenUi out;
  SceneObject& parent = ui::makeRect(panels, "upgradeParent", Layout::fill()).gameObject();
  out.upgradeParent = parent.handle();
  engine::Image& backdrop = ui::makePanel(parent, "upgradeParentPanel", Layout::fill(), {0.02f, 0.04f, 0.10f, 0.25f});
  backdrop.setRaycastTarget(false);
  backdrop.gameObject().setActive(false);
  out.upgradeParentPanel = backdrop.gameObject().handle();
  // The push order makes the index in out.panels the car number.
  for (int v = 0; v < cars; ++v) out.panels.push_back(carPanel(parent, v));

  out.exitUpgradePanel =
      // Inside the card's top-right corner: on wide phones the card reaches up to the totals.
      kit::iconButton(parent, "ExitUpgradePanel", Layout::at({1, 0.5f}, {60, 60}, {-40, 198}), sprites::close(), kRed)
          .handle<engine::Button>();
  out.upgradeExit = kit::textButton(parent, "UpgradeExit", Layout::at({1, 0.5f}, {220, 56}, {-178, -238}), "DONE", kBlue, 30)
                        .handle<engine::Button>();
  // Hidden on their own as well as through the parent, so they stay off when the parent is
  // switched on until something shows them.
  out.exitUpgradePanel->gameObject().setActive(false);
  out.upgradeExit->gameObject().setActive(false);
  parent.setActive(false);

  // Both messages hang on the canvas and not on upgradeParent, so they can be shown whether or not
  // the upgrade screen is open.
  out.upgradedOk = notice(panels, "upGradedPanel", "UPGRADED!", "Your car just got better.", "UpgradedOK", kGreen,
                          out.upGradedPanel)
                       .handle<engine::Button>();
  out.lowBalanceOk = notice(panels, "lowBalancePanel", "LOW BALANCE",
                            "Win races or watch videos for free coins.", "LowBalanceOK", kRed, out.lowBalancePanel)
                         .handle<engine::Button>();
  return out;
}

}  // namespace scenes
