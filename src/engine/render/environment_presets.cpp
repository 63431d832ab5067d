/*
 * Holds four ready-made looks for sky, sun, ambient light and fog in one table, which every lookup
 * searches by style or by name. A chosen look reaches the screen when applyEnvironment copies it
 * into a frame. Lookup by style always yields a result, while lookup by name can fail.
 */
#include "engine/render/environment_presets.h"

#include <array>

namespace engine {

namespace {

// Ties a style to its name and settings, so both directions of the name lookup read the same row.
struct NamedEnvironment {
  SkyStyle style;
  std::string_view name;
  Environment env;
};

Environment makeDay() {
  Environment e;
  // The values are matched to the sky's fields by position, so reordering those fields would
  // change every preset.
  e.sky = {Rgba::hex(0x2f6fd0), Rgba::hex(0xc4dcf0), Rgba::hex(0x7d8d99), 0.55f, true, 1.6f,
           Rgba::hex(0xfffbe8), 0.30f};
  e.sun = {normalize(Vec3{0.65f, -0.6f, 0.3f}), Rgba::hex(0xfff3e0), 1.15f};
  e.ambient = Rgba::hex(0x66727f);
  // The fog repeats the sky's second colour here, so changing one without the other makes them
  // differ.
  e.fog = {true, Rgba::hex(0xc4dcf0), 90, 650};
  return e;
}

Environment makeSunset() {
  Environment e;
  e.sky = {Rgba::hex(0x33407a), Rgba::hex(0xf29a56), Rgba::hex(0x5a4a52), 0.45f, true, 2.6f,
           Rgba::hex(0xffd27a), 0.6f};
  // The direction is nearly level, -0.22 in y against 0.95 in z, and normalize brings it to unit
  // length.
  e.sun = {normalize(Vec3{-0.2f, -0.22f, 0.95f}), Rgba::hex(0xffb070), 1.0f};
  e.ambient = Rgba::hex(0x5a4c5e);
  e.fog = {true, Rgba::hex(0xd9906a), 70, 520};
  return e;
}

Environment makeNight() {
  Environment e;
  e.sky = {Rgba::hex(0x050a1e), Rgba::hex(0x1d2d52), Rgba::hex(0x0a0e18), 0.6f, true, 1.8f,
           Rgba::hex(0xdfe8ff), 0.25f};
  // Moonlight: a weak, cold key light and a blue ambient keep shapes readable.
  e.sun = {normalize(Vec3{0.4f, -0.6f, -0.5f}), Rgba::hex(0x9fb4e8), 0.55f};
  e.ambient = Rgba::hex(0x2a3350);
  e.fog = {true, Rgba::hex(0x1a2848), 50, 420};
  return e;
}

Environment makeOvercast() {
  Environment e;
  e.sky = {Rgba::hex(0x7d8691), Rgba::hex(0xb9bec4), Rgba::hex(0x80868c), 0.8f, false, 0, Rgba::white(), 0};
  e.sun = {normalize(Vec3{0.2f, -0.9f, 0.3f}), Rgba::hex(0xe6e9ee), 0.55f};
  e.ambient = Rgba::hex(0x8a9098);
  e.fog = {true, Rgba::hex(0xb4b9bf), 40, 380};
  return e;
}

// Built on the first call and kept until the program ends, so the references handed out by
// environment stay valid.
const std::array<NamedEnvironment, 4>& table() {
  static const std::array<NamedEnvironment, 4> kTable{{
      {SkyStyle::Day, "day", makeDay()},
      {SkyStyle::Sunset, "sunset", makeSunset()},
      {SkyStyle::Night, "night", makeNight()},
      {SkyStyle::Overcast, "overcast", makeOvercast()},
  }};
  return kTable;
}

}  // namespace

const Environment& environment(SkyStyle style) {
  for (const NamedEnvironment& e : table())
    if (e.style == style) return e.env;
  // A style without a row gets the first one, so Day must stay first to agree with the fallback in
  // skyStyleName.
  return table().front().env;
}

// The match is exact and case-sensitive: "night" is found, "Night" gives nullopt.
std::optional<SkyStyle> skyStyleFromName(std::string_view name) {
  for (const NamedEnvironment& e : table())
    if (e.name == name) return e.style;
  return std::nullopt;
}

std::string_view skyStyleName(SkyStyle style) {
  for (const NamedEnvironment& e : table())
    if (e.style == style) return e.name;
  return "day";
}

// Replaces these four parts only; the frame's camera and items stay as they were.
void applyEnvironment(FrameDesc& frame, const Environment& env) {
  frame.sky = env.sky;
  frame.sun = env.sun;
  frame.ambient = env.ambient;
  frame.fog = env.fog;
}

}  // namespace engine
