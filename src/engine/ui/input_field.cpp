/*
 * Holds the text of one entry field and its focus. Typing, deleting, cancelling and the setters
 * all go through assign, which cuts to the limit, updates the label and placeholder, then
 * notifies. insert and backspace do nothing until activate has given the field focus.
 */
#include "engine/ui/input_field.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8_text.h"

namespace engine {

void InputField::assign(std::string_view text, bool notify) {
  const std::string_view kept = characterLimit_ > 0 ? utf8::prefix(text, static_cast<size_t>(characterLimit_)) : text;
  // Compared after the cut, so typing into a full field fires no event.
  if (kept == text_) return;
  text_ = std::string(kept);
  refresh();
  if (!notify) return;
  const std::string changed = text_;  // a listener may edit the field while others still run
  onValueChanged.invoke(changed);
}

void InputField::setText(std::string_view text) { assign(text, true); }
void InputField::setTextWithoutNotify(std::string_view text) { assign(text, false); }

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  // Passes a copy, because assign overwrites text_ while its argument is only a view.
  assign(std::string(text_), true);
}

void InputField::setTextComponent(Text* text) {
  textComponent_ = text != nullptr ? text->handle<Text>() : Handle<Text>();
  refresh();
}

void InputField::setPlaceholder(SceneObject* placeholder) {
  placeholder_ = placeholder != nullptr ? placeholder->handle() : Handle<SceneObject>();
  refresh();
}

void InputField::refresh() {
  if (Text* t = textComponent_.get()) t->setText(text_);
  if (SceneObject* p = placeholder_.get()) p->setActive(text_.empty());
}

bool InputField::activate() {
  if (!isInteractable()) return false;
  // Returns before textAtFocus_ is stored again, so a second click does not move the point
  // cancelEdit goes back to.
  if (focused_) return true;
  // Other fields end first, so their onEndEdit listeners run before this one has the focus.
  for (InputField* other : world().findComponents<InputField>())
    if (other != this && other->isFocused()) other->endEdit();
  focused_ = true;
  textAtFocus_ = text_;
  return true;
}

void InputField::endEdit() {
  // Focus goes before the event, so listeners see the field as no longer focused.
  focused_ = false;
  const std::string ended = text_;
  onEndEdit.invoke(ended);
}

void InputField::cancelEdit() {
  if (focused_) assign(std::string(textAtFocus_), true);
  endEdit();
}

void InputField::insert(std::string_view typed) {
  if (!focused_ || !isInteractable()) return;
  // With limit 3, "ab" plus "cd" becomes "abc".
  assign(text_ + utf8::printable(typed), true);
}

void InputField::backspace() {
  if (!focused_ || !isInteractable() || text_.empty()) return;
  std::string shorter = text_;
  utf8::popBack(shorter);
  assign(shorter, true);
}

}  // namespace engine
