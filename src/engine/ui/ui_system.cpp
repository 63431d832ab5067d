/*
 * Routes pointers, wheel and typing to the controls of a world's canvases and paints those
 * canvases. A press is offered to the interceptors first; if none takes it, hitTest finds the
 * object under it and targetsOf the control and list to use, kept as handles in pointers_ until
 * the pointer ends. Later events of a pointer follow whichever map holds it, taken_ or pointers_.
 * hitTest and paint both refresh the canvas sizes first, so what is touched matches what is drawn.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {

namespace {

// What a press on an object reaches: the nearest control above it and the nearest list.
struct Targets {
  // Button, slider and field are read from one and the same object; the list may sit on another.
  Button* button = nullptr;
  Slider* slider = nullptr;
  InputField* field = nullptr;
  ScrollRect* scroll = nullptr;
};

// A disabled or inactive component counts as absent, so the walk goes on to the parents.
template <class T>
T* usable(const SceneObject& o) {
  T* t = o.getComponent<T>();
  return t != nullptr && t->isActiveAndEnabled() ? t : nullptr;
}

// Climbs from the hit object to the root and stops early once both a control and a list are found.
// For a label inside a button inside a list, the label gives nothing, the button ends the search
// for controls, and the list ends the loop. A null hit leaves every target null.
Targets targetsOf(SceneObject* hit) {
  Targets t;
  bool control = false;
  for (SceneObject* o = hit; o != nullptr && (!control || t.scroll == nullptr); o = o->transform().parent()) {
    if (!control) {
      t.button = usable<Button>(*o);
      t.slider = usable<Slider>(*o);
      t.field = usable<InputField>(*o);
      control = t.button != nullptr || t.slider != nullptr || t.field != nullptr;
    }
    if (t.scroll == nullptr) t.scroll = usable<ScrollRect>(*o);
  }
  return t;
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// focus_ only stores the reference to this object here, so passing it before construction ends is
// fine.
UiSystem::UiSystem(World& world) : world_(world), focus_(world, *this) {}

UiSystem& UiSystem::install(World& world) {
  if (auto* existing = world.system<UiSystem>()) return *existing;
  return static_cast<UiSystem&>(world.addSystem(std::make_unique<UiSystem>(world)));
}

void UiSystem::setScreenSize(Vec2 pixels) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too;
  // effectiveUiScale takes logarithms of this size.
  if (!(pixels.x > 0 && pixels.y > 0 && std::isfinite(pixels.x) && std::isfinite(pixels.y))) {
    log::error("UI screen size " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
               " is not a positive size; kept " + std::to_string(screen_.x) + "x" + std::to_string(screen_.y));
    return;
  }
  screen_ = pixels;
  applyScreenSize();
}

// The lower bound of 1 also keeps the clamp in effectiveUiScale valid, which needs its upper limit
// to be at least 1.
void UiSystem::setUiScale(float scale) { uiScale_ = std::clamp(scale, 1.0f, 2.0f); }

float UiSystem::effectiveUiScale() const {
  // The smallest canvas the screens are laid out for, in canvas units.
  constexpr Vec2 kLeast{960, 600};
  const Vec2 ref = Canvas::kDefaultResolution;
  // Averaging the logarithms gives the geometric mean of the two ratios: 2 across and 0.5 down
  // make a fit of 1.
  const float fit = std::exp2(lerpf(std::log2(screen_.x / ref.x), std::log2(screen_.y / ref.y), 0.5f));
  // How far the scale can grow before one side falls below kLeast. With a fit of 1, a 1280x720
  // screen gives min(1.33, 1.2) = 1.2, so a requested 1.5 becomes 1.2.
  const float room = std::min(screen_.x / (fit * kLeast.x), screen_.y / (fit * kLeast.y));
  return std::clamp(room, 1.0f, uiScale_);
}

void UiSystem::applyScreenSize() const {
  const float scale = effectiveUiScale();
  for (Canvas* c : world_.findComponents<Canvas>(true)) {
    if (c->screenSize() != screen_) c->setScreenSize(screen_);
    if (c->uiScale() != scale) c->setUiScale(scale);
  }
}

void UiSystem::beginFrame(World& /*world*/) { applyScreenSize(); }

// taken_ is left alone, so an interceptor still gets the release of a pointer it took before the
// change.
void UiSystem::sceneUnloading(World& /*world*/) {
  // The controls being held are about to go; a finger still down starts afresh in the new scene.
  pointers_.clear();
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (Canvas* c : world_.findComponents<Canvas>())
    if (c->enabled() && c->isRoot()) out.push_back(c);
  // Stable, so canvases with equal sortOrder keep the order they were found in, and drawing and
  // hit testing agree on which is on top.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  return out;
}

SceneObject* UiSystem::hitTest(Vec2 screenPx) const {
  applyScreenSize();
  const std::vector<Canvas*> canvases = canvasesInDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (SceneObject* hit = raycastCanvas(**it, screenPx)) return hit;
  return nullptr;
}

void UiSystem::paint(std::vector<PaintCommand>& out) const {
  out.clear();
  applyScreenSize();
  for (const Canvas* c : canvasesInDrawOrder()) paintCanvas(*c, out);
  // Must come after the canvases: it places the rim and veil around commands already in the list.
  focus_.decorate(out);
}

void UiSystem::scrollWheel(Vec2 screenPx, float notches) {
  constexpr float kPixelsPerNotch = 120;
  if (notches == 0) return;
  ScrollRect* list = targetsOf(hitTest(screenPx)).scroll;
  if (list == nullptr) return;
  const float px = notches * kPixelsPerNotch;
  // Two notches give {0, -240} on a vertical list and {240, 0} otherwise; a list that scrolls both
  // ways moves vertically.
  list->scrollBy(list->vertical() ? Vec2{0, -px} : Vec2{px, 0});
}

ListenerId UiSystem::addPointerInterceptor(PointerInterceptor interceptor) {
  // Ids are not reused, so a pointer taken by a removed interceptor can't reach one added later.
  const ListenerId id = ++lastInterceptor_;
  interceptors_.emplace_back(id, std::move(interceptor));
  return id;
}

void UiSystem::removePointerInterceptor(ListenerId id) {
  std::erase_if(interceptors_, [id](const auto& entry) { return entry.first == id; });
}

// True when an interceptor has (or now takes) the pointer, so the controls must not see it.
// Interceptors run on copies: one may add or remove interceptors while it answers.
bool UiSystem::intercepted(int pointerId, Vec2 screenPx, PointerPhase phase) {
  if (phase == PointerPhase::Down) {
    const auto snapshot = interceptors_;
    for (const auto& [id, interceptor] : snapshot)
      if (interceptor && interceptor(pointerId, screenPx, phase)) {
        taken_[pointerId] = id;
        return true;
      }
    return false;
  }
  const auto it = taken_.find(pointerId);
  if (it == taken_.end()) return false;
  const ListenerId owner = it->second;
  // The owner's id was copied above because this erase invalidates the iterator. Erasing before
  // the call means the pointer has already ended when the interceptor runs.
  if (phase != PointerPhase::Move) taken_.erase(it);
  PointerInterceptor call;
  for (const auto& [id, interceptor] : interceptors_)
    if (id == owner) call = interceptor;
  if (call) call(pointerId, screenPx, phase);
  return true;
}

void UiSystem::pointerDown(int pointerId, Vec2 screenPx) {
  focus_.hide();  // a finger or the mouse is in use: the keys' rim steps aside
  // Its release was lost.
  if (pointers_.contains(pointerId) || taken_.contains(pointerId)) pointerCancel(pointerId);
  if (intercepted(pointerId, screenPx, PointerPhase::Down)) return;
  // Reached only when no interceptor took the press, so a press on a layer above the canvases
  // leaves the current edit open.
  const Targets t = targetsOf(hitTest(screenPx));
  if (InputField* focused = focusedField(); focused != nullptr && focused != t.field) focused->endEdit();

  Pointer p;
  p.downPosition = screenPx;
  if (t.slider != nullptr && t.slider->isInteractable()) {
    // Handles rather than pointers, since a control may be destroyed while the finger is still
    // down.
    p.slider = t.slider->handle<Slider>();
    t.slider->dragTo(screenPx);
  } else if (t.button != nullptr && t.button->press(pointerId)) {
    p.button = t.button->handle<Button>();
  } else if (t.field != nullptr && t.field->isInteractable()) {
    p.field = t.field->handle<InputField>();
  }
  if (t.scroll != nullptr) {
    t.scroll->stopMovement();  // a finger on a gliding list catches it
    p.scroll = t.scroll->handle<ScrollRect>();
  }
  pointers_[pointerId] = std::move(p);
}

void UiSystem::pointerMove(int pointerId, Vec2 screenPx) {
  if (intercepted(pointerId, screenPx, PointerPhase::Move)) return;
  const auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;  // hovering: nothing to do
  Pointer& p = it->second;
  // A held slider returns before the scroll code, so dragging it does not scroll the list around
  // it.
  if (Slider* slider = p.slider.get()) {
    slider->dragTo(screenPx);
    return;
  }
  ScrollRect* scroll = p.scroll.get();
  if (scroll == nullptr) return;
  if (p.scrolling) {
    scroll->drag(screenPx);
    return;
  }
  // The content follows the finger from where it went down, so a drag moves it by the full distance.
  if (distance(screenPx, p.downPosition) <= dragThreshold_ || !scroll->beginDrag(p.downPosition)) return;
  p.scrolling = true;
  if (Button* button = p.button.get()) button->release(pointerId);
  p.button.reset();
  p.field.reset();
  scroll->drag(screenPx);
}

void UiSystem::pointerUp(int pointerId, Vec2 screenPx) {
  if (!intercepted(pointerId, screenPx, PointerPhase::Up)) end(pointerId, screenPx, true);
}

void UiSystem::pointerCancel(int pointerId) {
  if (!intercepted(pointerId, {}, PointerPhase::Cancel)) end(pointerId, {}, false);
}

// Shared end of a release and a cancel. A cancel returns before the hit test, so its empty
// position is not used.
void UiSystem::end(int pointerId, Vec2 screenPx, bool released) {
  const auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // Taken out of the map before any control is called, so a click handler that changes pointers_
  // can't invalidate what is in use here.
  const Pointer p = std::move(it->second);
  pointers_.erase(it);
  if (ScrollRect* scroll = p.scroll.get(); scroll != nullptr && p.scrolling) scroll->endDrag();
  Button* button = p.button.get();
  InputField* field = p.field.get();
  // A press ended early (the button was hidden meanwhile) does not click.
  if (button != nullptr && !button->release(pointerId)) button = nullptr;
  if (!released || (button == nullptr && field == nullptr)) return;
  // Tested again at the release point: sliding off the control, or something now covering it,
  // means no click.
  const Targets over = targetsOf(hitTest(screenPx));
  if (button != nullptr && over.button == button) button->click();
  if (field != nullptr && over.field == field) field->activate();
}

InputField* UiSystem::focusedField() const {
  for (InputField* f : world_.findComponents<InputField>())
    if (f->isFocused()) return f;
  return nullptr;
}

void UiSystem::typeText(std::string_view utf8) {
  if (InputField* f = focusedField()) f->insert(utf8);
}

// Enter and Escape both leave the field, through endEdit and cancelEdit; with no focused field the
// key is dropped.
void UiSystem::key(UiKey k) {
  InputField* f = focusedField();
  if (f == nullptr) return;
  switch (k) {
    case UiKey::Enter: f->endEdit(); break;
    case UiKey::Backspace: f->backspace(); break;
    case UiKey::Escape: f->cancelEdit(); break;
  }
}

}  // namespace engine
