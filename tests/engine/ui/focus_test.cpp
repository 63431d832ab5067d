// The menus' focus: arrows go to the nearest control in that direction, only what a finger could
// tap takes it, a press clicks it, a slider steps, and the rim is painted around the control.
#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Layout = ui::Layout;

// Adds buttons that report their clicks by name, and a way to ask which control visibly has the
// focus.
class FocusTest : public UiTest {
 protected:
  Button& button(SceneObject& parent, const char* name, Vec2 size, Vec2 offset) {
    Button& b = ui::makeButton(parent, name, Layout::at({0.5f, 0.5f}, size, offset), name);
    clicks.listen(b);
    return b;
  }
  // Says "(none)" both when nothing has the focus and when its rim is hidden. A test that must
  // tell the two apart asks for the focused control directly.
  std::string focused() {
    const Selectable* s = ui.focus().focused();
    return s != nullptr && ui.focus().shown() ? s->gameObject().name() : "(none)";
  }
  ClickLog clicks;
};

// A grid of controls, as a menu lays them out:   Top
//                                             Left  Big  Right
//                                                  Low
TEST_F(FocusTest, ArrowsGoToTheNearestControlInTheirDirectionAndAPressClicksIt) {
  // Offsets are from the centre, with y pointing up.
  button(root, "Big", {300, 120}, {0, 0});
  button(root, "Left", {100, 60}, {-400, 20});
  button(root, "Right", {100, 60}, {400, -20});
  button(root, "Top", {100, 60}, {60, 250});
  button(root, "Low", {100, 60}, {-30, -250});
  EXPECT_FALSE(ui.focus().press()) << "nothing focused yet";
  ui.focus().move(NavDirection::Up);
  EXPECT_EQ(focused(), "Big") << "the first key shows the focus on the largest control";
  // The second Up finds nothing above Top and stays there instead of wrapping round. Down from
  // Right reaches Low although it is 430 units to the left, since no other control has its centre
  // lower.
  const struct {
    NavDirection direction;
    const char* lands;
  } steps[] = {{NavDirection::Up, "Top"},   {NavDirection::Up, "Top"},     {NavDirection::Down, "Big"},
               {NavDirection::Left, "Left"}, {NavDirection::Right, "Big"}, {NavDirection::Right, "Right"},
               {NavDirection::Down, "Low"}};
  for (const auto& s : steps) {
    ui.focus().move(s.direction);
    EXPECT_EQ(focused(), s.lands);
  }
  EXPECT_TRUE(ui.focus().press());
  EXPECT_EQ(clicks.names, std::vector<std::string>{"Low"});
  // A pointer press hides the rim; the next key shows it where it was.
  ui.pointerDown(0, {5, 5});
  ui.pointerUp(0, {5, 5});
  EXPECT_EQ(focused(), "(none)");
  ui.focus().move(NavDirection::Up);
  EXPECT_EQ(focused(), "Low");
}

TEST_F(FocusTest, AnOpenPanelKeepsTheFocusAndADrivingControlTurnsNavigationOff) {
  // Larger than both panel buttons, so it would take the first focus if the panel did not cover
  // it.
  button(root, "Below", {400, 200}, {0, 0});
  Image& dimmer = ui::makePanel(root, "Dimmer", Layout::fill(), {0, 0, 0, 0.5f});
  button(dimmer.gameObject(), "Yes", {120, 60}, {-100, 0});
  button(dimmer.gameObject(), "No", {120, 60}, {100, 0});
  // The first key only shows the focus. Two Lefts then end on Yes whichever button it began on,
  // and Down has nowhere to go.
  for (const NavDirection d : {NavDirection::Up, NavDirection::Left, NavDirection::Left, NavDirection::Down})
    ui.focus().move(d);
  EXPECT_EQ(focused(), "Yes") << "the button under the panel is out of reach";
  dimmer.gameObject().setActive(false);
  EXPECT_EQ(ui.focus().focused(), nullptr) << "a hidden control loses the focus";

  Button& pedal = button(root, "Pedal", {80, 80}, {500, -250});
  // One such control is enough to switch navigation off altogether: Below is uncovered again by
  // now, yet the next key doesn't focus it.
  pedal.setNavigable(false);
  EXPECT_FALSE(ui.focus().active());
  ui.focus().move(NavDirection::Up);
  EXPECT_EQ(focused(), "(none)") << "the keys belong to the pedal";
}

TEST_F(FocusTest, ASliderTakesLeftAndRightAsValueSteps) {
  Slider& s = ui::makeSlider(root, "Volume", Layout::at({0.5f, 0.5f}, {300, 30}), 0, 1, 0.5f);
  button(root, "Above", {100, 60}, {0, 200});
  // The first key shows the focus wherever it starts, and the second makes sure it is on the lower
  // control.
  ui.focus().move(NavDirection::Down);
  ui.focus().move(NavDirection::Down);
  ASSERT_EQ(focused(), "Volume");
  // A step is a tenth of the range: 0.5 goes to 0.6, then two steps back give 0.4. Up and Down are
  // not taken by the slider and still move the focus.
  ui.focus().move(NavDirection::Right);
  EXPECT_FLOAT_EQ(s.value(), 0.6f);
  ui.focus().move(NavDirection::Left);
  ui.focus().move(NavDirection::Left);
  EXPECT_FLOAT_EQ(s.value(), 0.4f);
  ui.focus().move(NavDirection::Up);
  EXPECT_EQ(focused(), "Above");
}

TEST_F(FocusTest, TheRimIsPaintedBehindTheFocusedControlAndTheVeilOverIt) {
  button(root, "Only", {200, 80}, {0, 0});
  std::vector<std::string> before = paintedSources();
  EXPECT_EQ(std::count(before.begin(), before.end(), "OnlyFocus"), 0);
  ui.focus().move(NavDirection::Down);
  // The list is in paint order, so a later entry covers an earlier one: the rim has to come before
  // the control and the veil after it.
  const std::vector<std::string> after = paintedSources();
  const auto rim = std::find(after.begin(), after.end(), "OnlyFocus");
  const auto own = std::find(after.begin(), after.end(), "Only");
  const auto veil = std::find(after.begin(), after.end(), "OnlyFocusVeil");
  ASSERT_NE(rim, after.end());
  ASSERT_NE(veil, after.end());
  EXPECT_LT(rim, own);
  EXPECT_GT(veil, own);
}

TEST_F(FocusTest, TheMenuSizeGrowsTheCanvasOnlyAsFarAsTheScreenLeavesRoom) {
  ui.setUiScale(1.2f);
  ui.setScreenSize({1920, 1080});
  EXPECT_FLOAT_EQ(ui.effectiveUiScale(), 1.2f);
  // The effective scale answers at once, but the canvas is read only after a frame has laid it out
  // with the new size. Here its factor is 1.5 for the screen times 1.2 for the menu size, 1.8 in
  // all.
  frame();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.5f * 1.2f);
  ui.setScreenSize({800, 600});
  // On the small screen the wish for 1.2 is cut back only in part, landing between 1.1 and 1.2,
  // not dropped to 1.
  EXPECT_LT(ui.effectiveUiScale(), 1.2f);
  EXPECT_GT(ui.effectiveUiScale(), 1.1f);
  frame();
  EXPECT_GE(canvas.size().x, 959.0f) << "never narrower than the screens are laid out for";
  ui.setUiScale(1);
  EXPECT_FLOAT_EQ(ui.effectiveUiScale(), 1);
}

}  // namespace
}  // namespace ui_test
