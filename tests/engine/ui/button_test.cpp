/*
 * Sends pointer events at screen points and checks which button, if any, is pressed, released or
 * clicked. A touch goes to the topmost target under it, decided by canvas sort order and then by
 * sibling order. The button that took the down keeps that pointer until its up or cancel, and a
 * click needs the up to land on the same button. A shared click log records the names of the
 * buttons whose click listeners ran.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ButtonTest : public UiTest {
 protected:
  Button& play = ui::makeButton(root, "Play", ui::Layout::centered({200, 80}), "PLAY");
  ClickLog clicks;
  // This log is the one listener each test starts with, which matters where listeners are counted.
  void SetUp() override { clicks.listen(play); }
};

TEST_F(ButtonTest, TapClicksAndListenersGetThePressedButton) {
  Button& other = ui::makeButton(root, "Setting", ui::Layout::at({1, 1}, {80, 80}), "");
  clicks.listen(other);
  tap(centerOf(play.gameObject()));
  tap(centerOf(other.gameObject()));
  EXPECT_EQ(clicks.names, (std::vector<std::string>{"Play", "Setting"}));

  // Down on one button and up on another clicks neither.
  ui.pointerDown(0, centerOf(play.gameObject()));
  ui.pointerUp(0, centerOf(other.gameObject()));
  EXPECT_EQ(clicks.names.size(), 2u);
}

struct GateCase {
  const char* name;
  void (*block)(Button&);
};

// Each entry makes a button unclickable in a different way; the lambdas capture nothing, so they
// fit the plain function pointer. The name serves as object name and as failure message.
const GateCase kGates[] = {
    {"hidden", [](Button& b) { b.gameObject().setActive(false); }},
    {"parent hidden", [](Button& b) { b.gameObject().transform().parent()->setActive(false); }},
    {"component disabled", [](Button& b) { b.setEnabled(false); }},
    {"not interactable", [](Button& b) { b.setInteractable(false); }},
    {"group not interactable", [](Button& b) { b.gameObject().addComponent<CanvasGroup>().setInteractable(false); }},
};

TEST_F(UiTest, ClickReachesOnlyAShownEnabledInteractableButton) {
  for (const GateCase& g : kGates) {
    // Each case gets a holder of its own because "parent hidden" switches off the button's parent,
    // which would otherwise be the shared root.
    SceneObject& holder = world.createObject(std::string("holder ") + g.name, &root);
    holder.addComponent<RectTransform>();
    Button& b = ui::makeButton(holder, g.name, ui::Layout::centered({200, 80}), "");
    ClickLog clicks;
    clicks.listen(b);
    // The centre is taken before the block is applied, so the tap aims at where the button stood
    // while it was usable.
    const Vec2 at = centerOf(b.gameObject());
    g.block(b);
    EXPECT_FALSE(b.click()) << g.name;
    tap(at);
    EXPECT_FALSE(b.isPressed()) << g.name;
    EXPECT_TRUE(clicks.names.empty()) << g.name;
    // All the cases use the same spot, so the old button must be gone before the next one is made.
    world.destroy(holder);
    frame();
  }
}

TEST_F(ButtonTest, ModalPanelBlocksTheButtonBehindIt) {
  Image& modal = ui::makePanel(root, "_exitPanel", ui::Layout::fill(), {0, 0, 0, 0.5f});
  const Vec2 at = centerOf(play.gameObject());
  EXPECT_EQ(ui.hitTest(at), &modal.gameObject());
  tap(at);
  EXPECT_TRUE(clicks.names.empty());

  // A panel that lets touches through, or a hidden one, does not block.
  modal.setRaycastTarget(false);
  tap(at);
  modal.setRaycastTarget(true);
  auto& group = modal.gameObject().addComponent<CanvasGroup>();
  group.setBlocksRaycasts(false);
  tap(at);
  group.setBlocksRaycasts(true);
  modal.gameObject().setActive(false);
  tap(at);
  // Three taps got through: with the panel's raycast target off, with its group not blocking, and
  // with the panel hidden. The first tap was blocked.
  EXPECT_EQ(clicks.names.size(), 3u);

  // A higher canvas blocks a lower one, whatever the creation order.
  Canvas& overlay = ui::makeCanvas(world, "Overlay", 10);
  // A fully transparent panel still takes touches, so it blocks the button whenever its canvas is
  // on top: with sort order 10 it loses to 20 and wins against 0.
  ui::makePanel(overlay.gameObject(), "Shade", ui::Layout::fill(), Color::clear());
  canvas.setSortOrder(20);
  tap(at);
  EXPECT_EQ(clicks.names.size(), 4u);
  canvas.setSortOrder(0);
  tap(at);
  EXPECT_EQ(clicks.names.size(), 4u);
}

TEST_F(ButtonTest, LabelAndLaterSiblingsAreOnTop) {
  // The label does not take touches, so a touch on it still lands on the button.
  EXPECT_EQ(ui.hitTest(centerOf(play.gameObject())), &play.gameObject());
  // Over is smaller but shares Play's centre and is made later, so it takes the touch until it is
  // moved to index 0, below Play.
  Button& over = ui::makeButton(root, "Over", ui::Layout::centered({100, 40}), "");
  EXPECT_EQ(ui.hitTest(centerOf(play.gameObject())), &over.gameObject());
  over.transform().setSiblingIndex(0);
  EXPECT_EQ(ui.hitTest(centerOf(play.gameObject())), &play.gameObject());
  // Nothing but the canvas lies at this corner, and the canvas itself is no target.
  EXPECT_EQ(ui.hitTest({5, 5}), nullptr);
}

TEST_F(ButtonTest, HeldWhileDownAndReleasedOnUpEvenOutside) {
  std::vector<std::string> edges;
  play.onPointerDown.addListener([&](Button&) { edges.push_back("down"); });
  play.onPointerUp.addListener([&](Button&) { edges.push_back("up"); });
  ui.pointerDown(3, centerOf(play.gameObject()));
  EXPECT_TRUE(play.isPressed());
  ui.pointerMove(3, {5, 5});
  frame();
  EXPECT_TRUE(play.isPressed());  // a pedal stays down while the finger slides off
  ui.pointerUp(3, {5, 5});
  EXPECT_FALSE(play.isPressed());
  EXPECT_TRUE(clicks.names.empty());  // released outside: no click
  EXPECT_EQ(edges, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, TwoFingersHoldTwoButtonsIndependently) {
  Button& nitro = ui::makeButton(root, "NOS", ui::Layout::at({1, 0}, {120, 120}), "");
  ui.pointerDown(0, centerOf(play.gameObject()));
  ui.pointerDown(1, centerOf(nitro.gameObject()));
  EXPECT_TRUE(play.isPressed());
  EXPECT_TRUE(nitro.isPressed());
  ui.pointerUp(0, centerOf(play.gameObject()));
  EXPECT_FALSE(play.isPressed());
  EXPECT_TRUE(nitro.isPressed());
  // A cancel releases the button without a click, so NOS is missing from the log.
  ui.pointerCancel(1);
  EXPECT_FALSE(nitro.isPressed());
  EXPECT_EQ(clicks.names, (std::vector<std::string>{"Play"}));
}

TEST_F(ButtonTest, HidingAHeldButtonReleasesIt) {
  int ups = 0;
  play.onPointerUp.addListener([&](Button&) { ++ups; });
  ui.pointerDown(0, centerOf(play.gameObject()));
  play.gameObject().setActive(false);
  EXPECT_FALSE(play.isPressed());
  // Hiding the button sends the up event itself, so whatever acts while the button is held is told
  // to stop.
  EXPECT_EQ(ups, 1);
  play.gameObject().setActive(true);
  ui.pointerUp(0, centerOf(play.gameObject()));  // the old press is gone: no second edge, no click
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(clicks.names.empty());
}

TEST_F(ButtonTest, ListenersCanBeRemovedAndMayDestroyTheButton) {
  // This listener is removed before it can run, so the first click leaves the button alive and the
  // log's listener is the one that remains.
  const ListenerId id = play.onClick.addListener([&](Button& b) { world.destroy(b.gameObject()); });
  play.onClick.removeListener(id);
  EXPECT_TRUE(play.click());
  EXPECT_EQ(play.onClick.listenerCount(), 1u);
  // The button is destroyed from inside its own click event. The log still holds both clicks, and
  // the object is gone after the next frame.
  play.onClick.addListener([&](Button& b) { world.destroy(b.gameObject()); });
  tap(centerOf(play.gameObject()));
  frame();
  EXPECT_EQ(world.findIncludingInactive("Play"), nullptr);
  EXPECT_EQ(clicks.names.size(), 2u);
}

}  // namespace
}  // namespace ui_test
