#pragma once
// A colour with straight (non-premultiplied) alpha, each channel 0..1.
#include <cstdint>

namespace engine {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Rgba&) const = default;

  static constexpr Rgba white() { return {1, 1, 1, 1}; }
  static constexpr Rgba black() { return {0, 0, 0, 1}; }
  // 0xRRGGBB, as colour pickers and data files write it.
  static constexpr Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Rgba operator*(float s) const { return {r * s, g * s, b * s, a}; }
  constexpr Rgba operator*(Rgba o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

constexpr Rgba mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// One channel in 0..1 to a byte, rounded and clamped.
constexpr std::uint8_t toByte(float v) {
  const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
  return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

}  // namespace engine
