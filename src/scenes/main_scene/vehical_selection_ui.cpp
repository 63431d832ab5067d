/*
 * Builds the car selection screen in a single pass and returns handles to the parts the caller has
 * to reach later. One canvas carries the cars' panels, the buttons and the price; a second,
 * created with 10 as its last argument, carries the two dialogs. No click is handled and no car is
 * chosen here. Parts that depend on the chosen car, such as the price label, the padlock and the
 * buy caption, are created switched off and left for the caller to drive through the returned
 * struct.
 */
#include "scenes/main_scene/vehical_selection_ui.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/main_scene/button_sprites.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using engine::Color;
using engine::SceneObject;
using ui::Layout;
using namespace kit::palette;

}  // namespace

VehicalSelectionUi buildVehicalSelectionUi(engine::World& world, const std::vector<std::string>& carNames) {
  VehicalSelectionUi out;
  SceneObject& canvas = ui::makeCanvas(world, "SelectionCanvas").gameObject();
  SceneObject& panels = ui::makeCanvas(world, "SelectionPanels", 10).gameObject();
  // Handles are pushed in the order of carNames, so properties[i] belongs to carNames[i]. An empty
  // list gives no panels, but the rest of the screen is still built.
  for (size_t i = 0; i < carNames.size(); ++i) {
    SceneObject& panel = buildPropertyPanel(canvas, static_cast<int>(i), out.stats);
    // The car's name rides on its panel, so it shows and hides with it.
    kit::label(panel, "SelectionName" + std::to_string(i), Layout::at({0.5f, 1}, {400, 60}, {0, 70}), carNames[i], 48,
                Color::white());
    out.properties.push_back(panel.handle());
  }

  out.back = kit::iconButton(canvas, "Back", Layout::at({0, 1}, {68, 68}, {24, -18}), sprites::arrowLeft(), kSteel)
                 .handle<engine::Button>();
  // The title starts 16 units past the back button, whose right edge lies at 24 + 68 = 92.
  kit::label(canvas, "SelectionTitle", Layout::at({0, 1}, {420, 68}, {108, -18}), "CLASSIC GARAGE", 40,
              Color::white(), true, engine::TextAlignment::MiddleLeft);
  out.totalCoins =
      kit::counterPill(canvas, "totalCoins", Layout::at({1, 1}, {210, 54}, {-24, -24}), sprites::coin()).handle<engine::Text>();

  // The arrows flank the choose button closely, clear of "Next" on 4:3 screens.
  out.leftArrow = kit::iconButton(canvas, "leftArrow", Layout::at({0.5f, 0}, {88, 88}, {-204, 40}), sprites::arrowLeft(), kBlue)
                      .handle<engine::Button>();
  // Mirrors the left arrow. The arrow's inner edge is at 204 - 44 = 160 and the choose button
  // reaches 120 from the centre, which leaves 40 units on both sides.
  out.rightArow = kit::iconButton(canvas, "rightArow", Layout::at({0.5f, 0}, {88, 88}, {204, 40}), sprites::arrowRight(), kBlue)
                      .handle<engine::Button>();

  ui::ButtonStyle pick;
  pick.color = Color::white();
  pick.cornerRadius = 0;
  pick.sprite = menu::nextButtonSprite();
  engine::Button& nextbtn = ui::makeButton(canvas, "nextbtn", Layout::at({0.5f, 0}, {240, 96}, {0, 36}), "", pick);
  out.nextbtn = nextbtn.handle<engine::Button>();
  // The button itself gets an empty label; this separate caption carries the text. It starts both
  // empty and inactive, so showing it takes a text and an activated object.
  engine::Text& caption = kit::label(nextbtn.gameObject(), "nextbtnText", Layout::fill(16, 12, 16, 4), "", 36);
  caption.gameObject().setActive(false);
  out.buyCaption = caption.handle<engine::Text>();
  out.next = kit::textButton(canvas, "Next", Layout::at({1, 0}, {200, 70}, {-28, 40}), "SKIP", kSteel, 30).handle<engine::Button>();

  engine::Image& price = ui::makePanel(canvas, "priceLabel", Layout::at({0.5f, 0}, {240, 60}, {0, 150}), kBar, 30);
  ui::makeImage(price.gameObject(), "priceIcon", Layout::at({0, 0.5f}, {52, 52}, {8, 0}), sprites::coin());
  // The left inset of 66 clears the coin, which ends at 8 + 52 = 60.
  out.priceText = kit::label(price.gameObject(), "priceText", Layout::fill(66, 0, 18, 0), "0", 34, kGold, true,
                              engine::TextAlignment::MiddleRight)
                      .handle<engine::Text>();
  // Switching off the panel's object hides the coin and the number with it, so setting priceText
  // alone does not bring the price into view.
  price.gameObject().setActive(false);
  out.priceLabel = price.gameObject().handle();
  engine::Image& lock = ui::makeImage(canvas, "_lock", Layout::at({0.5f, 0.5f}, {104, 104}, {0, 150}), sprites::padlock());
  lock.setPreserveAspect(true);
  lock.gameObject().setActive(false);
  out._lock = lock.gameObject().handle();

  SceneObject& confirm = kit::modal(panels, "UnlockPanel", {640, 320}, "UNLOCK THIS CAR?");
  // Buttons go on the object kit::modal returns, while the handle kept for the caller comes from
  // kit::panelOf. Keep the two apart when adding to a dialog.
  out.UnlockPanel = kit::panelOf(confirm);
  // At 230 wide and 130 off centre, the two buttons end 15 units from the middle, so 30 units
  // separate BUY from CANCEL.
  out.unlockYes = kit::textButton(confirm, "UnlockYes", Layout::at({0.5f, 0}, {230, 88}, {-130, 36}), "BUY", kGreen, 36)
                      .handle<engine::Button>();
  out.unlockNo = kit::textButton(confirm, "UnlockNo", Layout::at({0.5f, 0}, {230, 88}, {130, 36}), "CANCEL", kRed, 32)
                     .handle<engine::Button>();
  SceneObject& refuse = kit::modal(panels, "lockPanel", {640, 320}, "NOT ENOUGH COINS", kit::menuPanelLook({}, kRed));
  out.lockPanel = kit::panelOf(refuse);
  kit::label(refuse, "lockPanelText", Layout::at({0.5f, 1}, {580, 60}, {0, -104}), "Win more races to buy this car.",
              30, kSoft, false);
  out.lockOk = kit::textButton(refuse, "LockOk", Layout::at({0.5f, 0}, {220, 80}, {0, 30}), "OK", kBlue, 36).handle<engine::Button>();
  return out;
}

}  // namespace scenes
