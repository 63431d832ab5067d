/*
 * Drives a slider through its setters and through pointer events, and checks the value, the change
 * reports and the placement of fill and handle. The fixture's listener appends each reported value
 * to a list, so the tests can tell a real change from a repeated or silent one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class SliderTest : public UiTest {
 protected:
  Slider& slider = ui::makeSlider(root, "_musicSlider", ui::Layout::centered({400, 40}), 0, 1, 0.5f);
  std::vector<float> changes;
  void SetUp() override {
    slider.onValueChanged.addListener([this](float v) { changes.push_back(v); });
  }
  // In screen pixels, the units the pointer calls take.
  Rect track() const { return slider.gameObject().getComponent<RectTransform>()->screenRect(); }
};

TEST_F(SliderTest, ValueIsClampedAndChangesAreReportedOnce) {
  struct Step {
    float set;
    float expected;
  };
  // Setting 1 while the value is already 1 reports nothing, so five steps leave four reports. NaN
  // ends up as the lower limit, 0.
  const Step steps[] = {{2, 1}, {1, 1}, {-3, 0}, {0.25f, 0.25f}, {NAN, 0}};
  for (const Step& s : steps) {
    slider.setValue(s.set);
    EXPECT_FLOAT_EQ(slider.value(), s.expected) << s.set;
  }
  EXPECT_EQ(changes, (std::vector<float>{1, 0, 0.25f, 0}));

  slider.setValueWithoutNotify(0.75f);
  EXPECT_EQ(changes.size(), 4u);
  // The fill reaches the value and the handle sits on it.
  EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax().x, 0.75f);
  EXPECT_FLOAT_EQ(slider.handleRect()->anchorMin().x, 0.75f);
}

TEST_F(SliderTest, WholeNumbersAndNewLimitsReclampTheValue) {
  // The limit is raised first; under the old maximum of 1, 3.6 would be clamped before it could
  // round to 4.
  slider.setMaxValue(10);
  slider.setWholeNumbers(true);
  slider.setValue(3.6f);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
  slider.setMaxValue(2);
  EXPECT_FLOAT_EQ(slider.value(), 2);
  EXPECT_EQ(changes.back(), 2);
}

TEST_F(SliderTest, DraggingSetsTheValueFromThePointer) {
  const Rect r = track();
  ui.pointerDown(0, {r.x + r.width * 0.25f, r.center().y});
  EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
  ui.pointerMove(0, {r.x + r.width * 0.9f, r.y - 200});  // off the track vertically still drags
  EXPECT_NEAR(slider.value(), 0.9f, 1e-4f);
  ui.pointerMove(0, {r.xMax() + 500, r.center().y});
  EXPECT_FLOAT_EQ(slider.value(), 1);
  ui.pointerUp(0, {r.xMax() + 500, r.center().y});
  ui.pointerMove(0, {r.x, r.center().y});  // released: no more effect
  EXPECT_FLOAT_EQ(slider.value(), 1);
  // One report each for 0.25, 0.9 and 1; the release and the move after it add none.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_FLOAT_EQ(changes.back(), 1);

  slider.setInteractable(false);
  tap({r.x + 1, r.center().y});
  EXPECT_FLOAT_EQ(slider.value(), 1);
}

}  // namespace
}  // namespace ui_test
