/*
 * Keeps one colour in step as RGBA and as hue, saturation and value. A slider setter stores its
 * own part and rebuilds the colour through applyHsv, while setCurrentColor derives the three parts
 * from a whole colour. Both routes end in changeTo, which stores the colour before it notifies, so
 * a handler reads the new state.
 */
#include "platform/colorpicker/color_picker.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// std::clamp would pass a NaN through, because its comparisons are all false, so NaN becomes 0
// first.
float clamp01(float x) { return std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f); }
engine::Color clamped(engine::Color c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }
}  // namespace

engine::Color hsvToRgb(float h, float s, float v, float alpha) {
  h = clamp01(h);
  s = clamp01(s);
  v = clamp01(v);
  // Hue 1 is the same red as hue 0; left as 6.0 it would index past the six table rows.
  const float sector = h >= 1.0f ? 0.0f : h * 6.0f;
  const int i = static_cast<int>(sector);
  const float f = sector - static_cast<float>(i);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // Red, green, blue of each sixth of the wheel.
  const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  return {table[i][0], table[i][1], table[i][2], clamp01(alpha)};
}

void rgbToHsv(engine::Color c, float& h, float& s, float& v) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  if (d <= 0) return;  // grey: the hue stays what it was
  float sixths = 0;
  // Adding 6 before the remainder keeps reds that lean to blue positive: (1, 0, 0.5) gives -0.5 +
  // 6 = 5.5 sixths, hue 0.917.
  if (mx == c.r) sixths = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
  else if (mx == c.g) sixths = (c.b - c.r) / d + 2.0f;
  else sixths = (c.r - c.g) / d + 4.0f;
  h = sixths / 6.0f;
}

void ColorPicker::setCurrentColor(engine::Color color) {
  color = clamped(color);
  // Returning before the conversion keeps the stored parts: setting black again does not reset a
  // saturation chosen by slider.
  if (color == color_) return;
  rgbToHsv(color, hue_, saturation_, value_);
  changeTo(color);
}

void ColorPicker::setHue(float h) {
  hue_ = clamp01(h);
  applyHsv();
}
void ColorPicker::setSaturation(float s) {
  saturation_ = clamp01(s);
  applyHsv();
}
void ColorPicker::setValue(float v) {
  value_ = clamp01(v);
  applyHsv();
}
void ColorPicker::setAlpha(float a) { changeTo(color_.withAlpha(clamp01(a))); }

void ColorPicker::applyHsv() { changeTo(hsvToRgb(hue_, saturation_, value_, color_.a)); }

void ColorPicker::changeTo(engine::Color color) {
  // On a grey, a hue move ends here: hue_ is kept for later, but no event is raised.
  if (color == color_) return;
  color_ = color;
  onValueChanged.invoke(color_);
}

}  // namespace platform
