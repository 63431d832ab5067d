/*
 * Turns the image settings into at most one paint command. The setters keep the fill origin and
 * amount in range, so paint copies them unchecked.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The largest rectangle of the given aspect (width / height) centred in r.
Rect fitAspect(const Rect& r, float aspect) {
  // Guards the division by aspect below.
  if (r.empty() || aspect <= 0) return r;
  // A square sprite in a 200x100 rectangle gets w = min(200, 100) = 100 and h = 100, moved right
  // by 50.
  const float w = std::min(r.width, r.height * aspect);
  const float h = w / aspect;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

}  // namespace

void Image::setFillMethod(FillMethod method) {
  fillMethod_ = method;
  // Origin 3 (left) under Radial360 becomes 1 (right) when the method changes to Horizontal.
  fillOrigin_ = std::clamp(fillOrigin_, 0, maxFillOrigin(method));
}

void Image::setFillOrigin(int origin) { fillOrigin_ = std::clamp(origin, 0, maxFillOrigin(fillMethod_)); }

void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount); }

void Image::paint(const PaintContext& context, std::vector<PaintCommand>& out) const {
  const bool filled = type_ == ImageType::Filled;
  if (filled && fillAmount_ <= 0) return;
  PaintCommand cmd = command(sprite_ ? PaintKind::Image : PaintKind::Rect, context);
  if (cmd.color.a <= 0) return;
  if (preserveAspect_ && sprite_ && type_ != ImageType::Sliced) cmd.rect = fitAspect(cmd.rect, sprite_->aspect());
  cmd.cornerRadius = cornerRadius_ * context.pixelsPerUnit;
  cmd.imageType = type_;
  cmd.fillMethod = fillMethod_;
  cmd.fillOrigin = fillOrigin_;
  cmd.fillClockwise = fillClockwise_;
  // The stored amount survives a change of type, but counts only while the type is Filled.
  cmd.fillAmount = filled ? fillAmount_ : 1.0f;
  cmd.sprite = sprite_;
  out.push_back(std::move(cmd));
}

}  // namespace engine
