#pragma once
// A text label: string (UTF-8), size in canvas units, alignment in its rectangle, colour, bold
// and an optional outline or drop shadow. Labels do not take touches unless asked to.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_alignment.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { setRaycastTarget(false); }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size > 0 ? size : 0; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a) { alignment_ = a; }
  bool bold() const { return bold_; }
  void setBold(bool on) { bold_ = on; }
  TextEffect effect() const { return effect_; }
  void setEffect(TextEffect e) { effect_ = e; }
  Color effectColor() const { return effectColor_; }
  void setEffectColor(Color c) { effectColor_ = c; }

  void paint(const PaintContext& context, std::vector<PaintCommand>& out) const override;

 private:
  std::string text_;
  float fontSize_ = 28;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
  bool bold_ = false;
  TextEffect effect_ = TextEffect::None;
  Color effectColor_{0, 0, 0, 0.5f};
};

}  // namespace engine
