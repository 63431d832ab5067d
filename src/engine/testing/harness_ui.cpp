// The harness's UI operations: as a finger would, only shown, enabled, interactable controls react.
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
// Scripts hold buttons with their own pointer, apart from any finger a test injects.
constexpr int kScriptPointer = 1000;

template <class T>
T* shownComponent(const World& world, std::string_view name) {
  SceneObject* o = world.find(name);
  return o ? o->getComponent<T>() : nullptr;
}
}  // namespace

bool Harness::press(std::string_view buttonName) {
  const PrefStore::Batch batch = prefs().batch();
  Button* b = shownComponent<Button>(world(), buttonName);
  if (b == nullptr || !b->isActiveAndEnabled() || !b->isInteractable()) return false;
  // Down and up on the button, so held-state listeners see the tap too.
  b->press(kScriptPointer);
  b->release(kScriptPointer);
  return b->click();
}

bool Harness::hold(std::string_view buttonName) {
  const PrefStore::Batch batch = prefs().batch();
  Button* b = shownComponent<Button>(world(), buttonName);
  return b != nullptr && b->press(kScriptPointer);
}

bool Harness::release(std::string_view buttonName) {
  const PrefStore::Batch batch = prefs().batch();
  SceneObject* o = findAnywhere(buttonName);
  Button* b = o ? o->getComponent<Button>() : nullptr;
  return b != nullptr && b->release(kScriptPointer);
}

bool Harness::setSlider(std::string_view name, float value) {
  const PrefStore::Batch batch = prefs().batch();
  Slider* s = shownComponent<Slider>(world(), name);
  if (s == nullptr || !s->isInteractable()) return false;
  s->setValue(value);
  return true;
}

bool Harness::typeInto(std::string_view name, const std::string& text) {
  const PrefStore::Batch batch = prefs().batch();
  InputField* f = shownComponent<InputField>(world(), name);
  if (f == nullptr || !f->activate()) return false;
  f->setText(text);
  f->endEdit();
  return true;
}

// Fingers go through the input system like the real ones, and take effect with the next frame.
void Harness::touchDown(int finger, float x, float y) {
  if (auto* input = world().service<InputSystem>()) input->push(InputEvent::fingerDown(finger, {x, y}));
}
void Harness::touchMove(int finger, float x, float y) {
  if (auto* input = world().service<InputSystem>()) input->push(InputEvent::fingerMove(finger, {x, y}));
}
void Harness::touchUp(int finger, float x, float y) {
  if (auto* input = world().service<InputSystem>()) input->push(InputEvent::fingerUp(finger, {x, y}));
}

std::optional<std::string> Harness::text(std::string_view name) const {
  const SceneObject* o = findAnywhere(name);
  if (o == nullptr) return std::nullopt;
  if (const Text* t = o->getComponent<Text>()) return t->text();
  if (const InputField* f = o->getComponent<InputField>()) return f->text();
  // A button's caption sits on a child.
  if (const Text* t = o->getComponentInChildren<Text>(true)) return t->text();
  return std::nullopt;
}

std::optional<float> Harness::fill(std::string_view name) const {
  const SceneObject* o = findAnywhere(name);
  const Image* i = o ? o->getComponent<Image>() : nullptr;
  if (i == nullptr) return std::nullopt;
  return i->fillAmount();
}

std::optional<Rect> Harness::rect(std::string_view name) const {
  const SceneObject* o = findAnywhere(name);
  const RectTransform* r = o ? o->getComponent<RectTransform>() : nullptr;
  if (r == nullptr) return std::nullopt;
  return r->screenRect();
}

}  // namespace engine
