#include "engine/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

Rect rectOf(const Selectable& s) {
  const auto* rect = s.gameObject().getComponent<RectTransform>();
  return rect != nullptr ? rect->screenRect() : Rect{};
}

// The nearest scrolling list above the control, if any.
ScrollRect* listOf(const Selectable& s) {
  for (SceneObject* o = s.gameObject().transform().parent(); o != nullptr; o = o->transform().parent())
    if (auto* list = o->getComponent<ScrollRect>(); list != nullptr && list->isActiveAndEnabled()) return list;
  return nullptr;
}

bool isAncestorOrSelf(const SceneObject* ancestor, const SceneObject* o) {
  for (; o != nullptr; o = o->transform().parent())
    if (o == ancestor) return true;
  return false;
}

Vec2 unit(NavDirection d) {
  switch (d) {
    case NavDirection::Up: return {0, 1};
    case NavDirection::Down: return {0, -1};
    case NavDirection::Left: return {-1, 0};
    case NavDirection::Right: return {1, 0};
  }
  return {};
}

// How far a step of the keys moves a slider: a tenth of its range, or one for whole numbers.
float sliderStep(const Slider& s) {
  return s.wholeNumbers() ? 1.0f : (s.maxValue() - s.minValue()) / 10;
}

}  // namespace

bool UiFocus::reachable(const Selectable& s) const {
  if (!s.isInteractable()) return false;
  const Rect r = rectOf(s);
  if (r.width <= 0 || r.height <= 0) return false;
  Vec2 at = r.center();
  const ScrollRect* list = listOf(s);
  // An item scrolled out of its list counts when the list itself can be reached where the
  // item would come into view.
  if (list != nullptr)
    if (const RectTransform* view = list->viewport()) {
      const Rect v = view->screenRect();
      at = {std::clamp(at.x, v.xMin() + 1, v.xMax() - 1), std::clamp(at.y, v.yMin() + 1, v.yMax() - 1)};
    }
  const SceneObject* hit = ui_.hitTest(at);
  const SceneObject* owner = list != nullptr ? &list->gameObject() : &s.gameObject();
  if (list != nullptr && isAncestorOrSelf(&s.gameObject(), hit)) return true;
  if (!isAncestorOrSelf(owner, hit)) return false;
  if (list != nullptr) return true;
  // The hit must belong to this control, not to another control inside it.
  for (const SceneObject* o = hit; o != nullptr && o != &s.gameObject(); o = o->transform().parent())
    if (const auto* other = o->getComponent<Selectable>(); other != nullptr && other->isActiveAndEnabled()) return false;
  return true;
}

std::vector<Selectable*> UiFocus::candidates(bool& blocked) const {
  blocked = false;
  std::vector<Selectable*> out;
  for (Selectable* s : world_.findComponents<Selectable>()) {
    if (!reachable(*s)) continue;
    if (!s->navigable()) {
      blocked = true;
      continue;
    }
    out.push_back(s);
  }
  return out;
}

bool UiFocus::active() const {
  bool blocked = false;
  candidates(blocked);
  return !blocked;
}

Selectable* UiFocus::focused() const {
  Selectable* s = focus_.get();
  return s != nullptr && reachable(*s) ? s : nullptr;
}

void UiFocus::take(Selectable& s) {
  focus_ = s.handle<Selectable>();
  shown_ = true;
  if (ScrollRect* list = listOf(s)) list->reveal(rectOf(s));
}

void UiFocus::move(NavDirection direction) {
  bool blocked = false;
  const std::vector<Selectable*> all = candidates(blocked);
  if (blocked || all.empty()) return;
  Selectable* current = focused();
  if (current == nullptr || !shown_) {
    // The first key shows where the focus is: the control kept from before, or the largest.
    if (current == nullptr) {
      current = *std::max_element(all.begin(), all.end(), [](const Selectable* a, const Selectable* b) {
        const Rect ra = rectOf(*a), rb = rectOf(*b);
        return ra.width * ra.height < rb.width * rb.height;
      });
    }
    take(*current);
    return;
  }
  if (auto* slider = dynamic_cast<Slider*>(current);
      slider != nullptr && (direction == NavDirection::Left || direction == NavDirection::Right)) {
    slider->setValue(slider->value() + (direction == NavDirection::Right ? 1.0f : -1.0f) * sliderStep(*slider));
    return;
  }
  const Vec2 from = rectOf(*current).center();
  const Vec2 d = unit(direction);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : all) {
    if (s == current) continue;
    const Vec2 to = rectOf(*s).center();
    const Vec2 offset{to.x - from.x, to.y - from.y};
    const float along = offset.x * d.x + offset.y * d.y;
    if (along < 1) continue;
    const float across = std::fabs(offset.x * d.y - offset.y * d.x);
    // Straight ahead wins over nearer but far to the side.
    const float score = along + 2.5f * across;
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  if (best != nullptr) take(*best);
}

bool UiFocus::press() {
  Selectable* s = focused();
  if (s == nullptr || !shown_) return false;
  if (auto* button = dynamic_cast<Button*>(s)) return button->click();
  // A text field starts its edit; Enter ends it again (UiSystem routes the keys while it edits).
  if (auto* field = dynamic_cast<InputField*>(s)) return field->activate();
  return false;
}

void UiFocus::decorate(std::vector<PaintCommand>& list) const {
  if (!shown()) return;
  const Selectable* s = focused();
  const Rect r = rectOf(*s);
  const std::string& name = s->gameObject().name();
  const auto* canvas = s->gameObject().getComponentInParent<Canvas>();
  const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  const float rim = look_.rimWidth * scale;
  // The control's own first command: its rim goes just before it, the veil over its subtree.
  const auto near = [](float a, float b) { return std::fabs(a - b) < 1.5f; };
  auto first = std::find_if(list.begin(), list.end(), [&](const PaintCommand& c) {
    return c.source == name && near(c.rect.x, r.x) && near(c.rect.width, r.width);
  });
  const std::size_t at = first != list.end() ? static_cast<std::size_t>(first - list.begin()) : list.size();
  PaintCommand ring;
  ring.kind = PaintKind::Rect;
  ring.source = name + "Focus";
  ring.rect = {r.x - rim, r.y - rim, r.width + 2 * rim, r.height + 2 * rim};
  ring.color = look_.rim;
  ring.cornerRadius = (look_.radius + look_.rimWidth) * scale;
  PaintCommand veil = ring;
  veil.source = name + "FocusVeil";
  veil.rect = r;
  veil.color = look_.veil;
  veil.cornerRadius = look_.radius * scale;
  // The veil goes after the last command drawn inside the control's rectangle that follows it.
  std::size_t end = at;
  for (std::size_t i = at; i < list.size(); ++i) {
    const Rect& c = list[i].rect;
    if (list[i].kind == PaintKind::PushClip || list[i].kind == PaintKind::PopClip) break;
    if (c.x < r.x - 1 || c.y < r.y - 1 || c.xMax() > r.xMax() + 1 || c.yMax() > r.yMax() + 1) break;
    end = i + 1;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(end), veil);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), ring);
}

}  // namespace engine
