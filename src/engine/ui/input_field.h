#pragma once
// A single-line text entry. A click focuses it; while focused, UiSystem::typeText and
// UiSystem::key edit it (Enter ends the edit, Escape puts back the text it had when the edit began
// and ends it). onValueChanged fires on every change of the text, onEndEdit when an edit ends:
// by endEdit(), Enter, Escape, or a press elsewhere. characterLimit (0 = none) counts characters,
// not bytes. The text shows in textComponent; the placeholder object is shown while the text is
// empty.
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class SceneObject;
class Text;

class InputField : public Selectable {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the character limit; fires onValueChanged when the text changes.
  void setText(std::string_view text);
  void setTextWithoutNotify(std::string_view text);
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);

  void setTextComponent(Text* text);
  Text* textComponent() const { return textComponent_.get(); }
  void setPlaceholder(SceneObject* placeholder);

  bool isFocused() const { return focused_; }
  // Focuses this field (ending the edit of any other focused field); false when it cannot be used.
  bool activate();
  // Ends the edit: drops the focus and fires onEndEdit with the text.
  void endEdit();
  // Escape: back to the text the edit started with, then ends the edit.
  void cancelEdit();

  // Editing while focused (UiSystem routes typing and keys here).
  void insert(std::string_view typed);
  void backspace();

 protected:
  void Awake() override { refresh(); }
  // A hidden field loses its focus without an end-of-edit event: nothing was confirmed.
  void OnDisable() override { focused_ = false; }

 private:
  void assign(std::string_view text, bool notify);
  void refresh();

  std::string text_;
  std::string textAtFocus_;
  int characterLimit_ = 0;
  bool focused_ = false;
  Handle<Text> textComponent_;
  Handle<SceneObject> placeholder_;
};

}  // namespace engine
