/*
 * Builds canvases, asks the UI for its list of paint commands and checks their order and contents.
 * The list runs from back to front: canvases by sort order, and within each one a parent before
 * its children and earlier siblings before later ones. Commands are in screen pixels, with canvas
 * scale, group alpha and press effects already applied. Whatever would not be visible is left out
 * of the list, so many checks look for a missing name.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Names = std::vector<std::string>;

class PaintTest : public UiTest {
 protected:
  std::vector<PaintCommand> paint() {
    std::vector<PaintCommand> list;
    ui.paint(list);
    return list;
  }
  // Returns a reference into the list it is given, so the list must outlive it. A scroll strip
  // paints two commands under its own name and would fail the check for duplicates.
  const PaintCommand& only(const std::vector<PaintCommand>& list, const std::string& source) {
    const PaintCommand* found = nullptr;
    for (const auto& c : list)
      if (c.source == source) {
        EXPECT_EQ(found, nullptr) << source << " painted twice";
        found = &c;
      }
    EXPECT_NE(found, nullptr) << source << " did not paint";
    // Expectations do not stop a test, so a blank command is returned to give the caller something
    // valid to read after a failure.
    static const PaintCommand none;
    return found != nullptr ? *found : none;
  }
};

TEST_F(PaintTest, OrderFollowsSortOrderThenHierarchyAndHiddenPaintsNothing) {
  Canvas& overlay = ui::makeCanvas(world, "Overlay", 5);  // made first, drawn last
  ui::makePanel(overlay.gameObject(), "shade", ui::Layout::fill(), {0, 0, 0, 0.5f});
  canvas.setSortOrder(-1);
  Image& back = ui::makePanel(root, "back", ui::Layout::fill(), Color::gray());
  Image& panel = ui::makePanel(root, "panel", ui::Layout::centered({400, 300}), Color::white());
  ui::makeText(panel.gameObject(), "title", ui::Layout::fill(), "SETTINGS");
  ui::makePanel(root, "front", ui::Layout::centered({50, 50}), Color::red());
  EXPECT_EQ(paintedSources(), (Names{"back", "panel", "title", "front", "shade"}));

  panel.gameObject().setActive(false);
  // This switches off the image alone, while the line above hides the panel's whole object and its
  // title with it.
  back.setEnabled(false);
  EXPECT_EQ(paintedSources(), (Names{"front", "shade"}));
  panel.gameObject().setActive(true);
  // The move puts panel after front, and its title travels with it.
  panel.gameObject().transform().setSiblingIndex(3);
  EXPECT_EQ(paintedSources(), (Names{"front", "panel", "title", "shade"}));

  overlay.gameObject().setActive(false);
  // The group covers the children too, so title goes along with panel.
  panel.gameObject().addComponent<CanvasGroup>().setAlpha(0);  // a faded-out group draws nothing
  EXPECT_EQ(paintedSources(), (Names{"front"}));
  canvas.setEnabled(false);
  EXPECT_TRUE(paintedSources().empty());
}

TEST_F(PaintTest, CommandsCarryPixelsColoursAndFill) {
  ui.setScreenSize({2560, 1440});  // two pixels per canvas unit
  Image& bar = ui::makePanel(root, "loadingfill", ui::Layout::at({0, 0}, {200, 20}, {10, 10}), Color::green(), 6);
  bar.setImageType(ImageType::Filled);
  bar.setFillAmount(0.4f);
  // The group sits on the root, so it halves the alpha of everything below: opaque green is
  // painted with alpha 0.5.
  auto& group = root.addComponent<CanvasGroup>();
  group.setAlpha(0.5f);
  Text& label = ui::makeText(root, "ProgressText", ui::Layout::centered({200, 40}), "40%", {32, Color::yellow()});
  const SpriteRef star = Sprite::draw("star", 4, 2, [](int, int) { return Color::white(); });
  Image& icon = ui::makeImage(root, "starsprite0", ui::Layout::at({1, 1}, {100, 100}), star);
  icon.setPreserveAspect(true);

  const auto list = paint();
  const PaintCommand& fill = only(list, "loadingfill");
  EXPECT_EQ(fill.kind, PaintKind::Rect);
  // At two pixels per unit, the offset of 10 becomes 20 and the size 200 by 20 becomes 400 by 40.
  // The corner radius and the font size double in the same way.
  EXPECT_EQ(fill.rect, (Rect{20, 20, 400, 40}));
  EXPECT_FLOAT_EQ(fill.cornerRadius, 12);
  EXPECT_EQ(fill.imageType, ImageType::Filled);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.4f);
  EXPECT_EQ(fill.color, (Color{0, 1, 0, 0.5f}));

  const PaintCommand& text = only(list, "ProgressText");
  EXPECT_EQ(text.kind, PaintKind::Text);
  EXPECT_EQ(text.text, "40%");
  EXPECT_FLOAT_EQ(text.fontSize, 64);
  EXPECT_EQ(text.alignment, TextAlignment::MiddleCenter);

  const PaintCommand& image = only(list, "starsprite0");
  EXPECT_EQ(image.kind, PaintKind::Image);
  EXPECT_EQ(image.sprite, star);
  // The 200 pixel square starts at y = 1440 - 200 = 1240. The picture fills its width, is 100 high
  // and is centred, which adds 50 and gives 1290.
  EXPECT_EQ(image.rect, (Rect{2360, 1290, 200, 100}));  // 2:1 picture kept 2:1 inside 200x200 pixels

  label.setText("");
  bar.setFillAmount(0);
  const auto after = paint();
  // Empty text and a fill of 0 produce no command at all.
  for (const auto& c : after) {
    EXPECT_NE(c.source, "ProgressText");
    EXPECT_NE(c.source, "loadingfill");
  }
}

TEST_F(PaintTest, ClipsBracketTheStripAndCullWhatIsOutside) {
  ScrollRect& strip = ui::makeScrollStrip(root, "strip", ui::Layout::centered({400, 100}), {true, 2000, "container"});
  SceneObject& content = strip.content()->gameObject();
  // Items start 300 apart and are 250 wide. In a strip 400 wide, item1 runs from 300 to 550 and is
  // partly visible, while item2 starts at 600.
  for (int i = 0; i < 5; ++i)
    ui::makePanel(content, "item" + std::to_string(i),
                  ui::Layout{{0, 0}, {0, 1}, {0, 0}, {static_cast<float>(i) * 300, 0}, {250, 0}}, Color::blue());
  const auto list = paint();
  Names seen;
  for (const auto& c : list) seen.push_back(c.source + (c.kind == PaintKind::PushClip  ? ":push"
                                                         : c.kind == PaintKind::PopClip ? ":pop"
                                                                                        : ""));
  // The strip's own background is clear, so only the clip shows; items 2 to 4 lie outside it.
  EXPECT_EQ(seen, (Names{"strip:push", "item0", "item1", "strip:pop"}));
  // The clip is the strip centred on a 1280 by 720 screen: (1280 - 400) / 2 = 440 and (720 - 100)
  // / 2 = 310.
  EXPECT_EQ(list.front().rect, (Rect{440, 310, 400, 100}));
}

TEST_F(PaintTest, PressedButtonIsTintedAndShrunk) {
  Button& b = ui::makeButton(root, "Claim", ui::Layout::centered({200, 100}), "CLAIM");
  // The rectangle is copied here because the temporary list is gone after this statement.
  const Rect normal = only(paint(), "Claim").rect;
  ui.pointerDown(0, centerOf(b.gameObject()));
  const auto list = paint();
  const PaintCommand& pressed = only(list, "Claim");
  EXPECT_NEAR(pressed.rect.width, normal.width * b.tints().pressedScale, 1e-3f);
  // An unchanged centre shows that the button shrinks about its middle.
  EXPECT_NEAR(pressed.rect.center().x, normal.center().x, 1e-3f);
  // The tint multiplies the button's own colour and does not replace it.
  EXPECT_FLOAT_EQ(pressed.color.r, b.tints().pressed.r * 0.16f);
  EXPECT_LT(only(list, "Text").fontSize, 30.0f);  // the label shrinks with it
  ui.pointerUp(0, centerOf(b.gameObject()));
  EXPECT_EQ(only(paint(), "Claim").rect, normal);
}

}  // namespace
}  // namespace ui_test
