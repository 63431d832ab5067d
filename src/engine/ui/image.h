#pragma once
// A picture or a plain colour rectangle (rounded by cornerRadius), drawn whole, nine-sliced or
// filled in part. The fill amount is always kept within 0..1, so the game may grow it every frame
// without checking.
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  const SpriteRef& sprite() const { return sprite_; }
  void setSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }

  ImageType imageType() const { return type_; }
  void setImageType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  // The fill origin is brought within the new method's range.
  void setFillMethod(FillMethod method);
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool on) { fillClockwise_ = on; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number reads as 0.
  void setFillAmount(float amount);

  // Canvas units; 0 for square corners.
  float cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(float radius) { cornerRadius_ = radius > 0 ? radius : 0; }
  // Keeps the sprite's aspect: drawn as large as fits, centred in the rectangle.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  void paint(const PaintContext& context, std::vector<PaintCommand>& out) const override;

 private:
  SpriteRef sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  float cornerRadius_ = 0;
  bool preserveAspect_ = false;
};

}  // namespace engine
