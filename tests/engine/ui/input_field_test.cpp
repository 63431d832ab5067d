/*
 * Drives a text field through taps, typed text and keys, and records its change and end events in
 * two lists. Typing reaches the field only while it has focus, which a tap gives. Enter, Escape
 * and a press elsewhere each end the edit, and Escape first puts back the text from before it.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class InputFieldTest : public UiTest {
 protected:
  InputField& field = ui::makeInputField(root, "hexInputField", ui::Layout::centered({300, 60}), "Hex colour");
  std::vector<std::string> edits;
  std::vector<std::string> ends;
  void SetUp() override {
    field.onValueChanged.addListener([this](const std::string& t) { edits.push_back(t); });
    field.onEndEdit.addListener([this](const std::string& t) { ends.push_back(t); });
  }
  // The lookup passes over hidden objects, so null means the placeholder is not shown.
  bool placeholderShown() const { return world.find("hexInputField/Placeholder") != nullptr; }
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsAndEnterEndsTheEdit) {
  ui.typeText("ignored");  // not focused yet
  EXPECT_TRUE(placeholderShown());
  tap(centerOf(field.gameObject()));
  ASSERT_TRUE(field.isFocused());
  EXPECT_EQ(ui.focusedField(), &field);

  field.setCharacterLimit(6);
  ui.typeText("FF00\n");  // control characters are dropped
  ui.typeText("AABB");
  ui.key(UiKey::Backspace);
  EXPECT_EQ(field.text(), "FF00A");
  // One event for each typed chunk, not for each letter: the limit of 6 cuts FF00 plus AABB to
  // FF00AA, and Backspace then leaves FF00A.
  EXPECT_EQ(edits, (std::vector<std::string>{"FF00", "FF00AA", "FF00A"}));
  EXPECT_EQ(field.textComponent()->text(), "FF00A");
  EXPECT_FALSE(placeholderShown());

  ui.key(UiKey::Enter);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"FF00A"}));
  ui.typeText("X");
  EXPECT_EQ(field.text(), "FF00A");
}

TEST_F(InputFieldTest, EscapeRestoresAndAPressElsewhereEndsTheEdit) {
  field.setText("00FF00");
  tap(centerOf(field.gameObject()));
  ui.typeText("12");
  ui.key(UiKey::Escape);
  EXPECT_EQ(field.text(), "00FF00");
  // Escape reports an end too, with the restored text and not the discarded 00FF0012.
  EXPECT_EQ(ends, (std::vector<std::string>{"00FF00"}));

  tap(centerOf(field.gameObject()));
  ui.typeText("7");
  tap({10, 10});  // empty canvas
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends.back(), "00FF007");

  // endEdit() fires for code that fills the field itself (scripts, tests).
  field.setText("ABC");
  field.endEdit();
  EXPECT_EQ(ends.back(), "ABC");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field.setCharacterLimit(3);
  field.setText("\xC3\xA9t\xC3\xA9s");  // "étés": 4 characters, 6 bytes
  // Three characters are kept in five bytes, so the cut never splits an é. Backspace then removes
  // both bytes of the last one.
  EXPECT_EQ(field.text(), "\xC3\xA9t\xC3\xA9");
  tap(centerOf(field.gameObject()));
  ui.key(UiKey::Backspace);
  EXPECT_EQ(field.text(), "\xC3\xA9t");
}

TEST_F(InputFieldTest, NotInteractableFieldTakesNoFocus) {
  field.setInteractable(false);
  tap(centerOf(field.gameObject()));
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ui.focusedField(), nullptr);
}

}  // namespace
}  // namespace ui_test
