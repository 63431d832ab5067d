#include "scenes/cars/car_materials.h"

#include <array>

#include "game/scene_refs/object_names.h"

namespace scenes {
namespace {

using engine::Rgba;

struct SlotLook {
  std::string_view objectName;
  Rgba color;
  float specular;
  float glow;  // emission as a share of the light colour
};

// Paint and stripe colours come from the design; trim and chrome take their shades from vertex
// colours, so their material is white.
constexpr std::array<SlotLook, kCarSlotCount> kSlotLooks{{
    {game::names::kCarBody, Rgba::white(), 0.75f, 0},
    {"Glass", Rgba::hex(0x18212b), 0.95f, 0},
    {"Trim", Rgba::white(), 0.2f, 0},
    {"Chrome", Rgba::white(), 1.0f, 0},
    {"Stripes", Rgba::white(), 0.6f, 0},
    {"Headlights", Rgba::white(), 0.5f, 0.9f},
    {"Taillights", Rgba::hex(0xb01010), 0.5f, 0.75f},
}};

const Rgba kTaillightGlow = Rgba::hex(0xff2a1a);

}  // namespace

std::string_view slotObjectName(CarSlot slot) { return kSlotLooks[static_cast<std::size_t>(slot)].objectName; }

engine::Material slotMaterial(CarSlot slot, const CarDesign& design, std::uint32_t bodyColor) {
  const SlotLook& look = kSlotLooks[static_cast<std::size_t>(slot)];
  engine::Material m;
  m.color = look.color;
  m.specular = look.specular;
  if (slot == CarSlot::Paint) m.color = Rgba::hex(bodyColor);
  if (slot == CarSlot::Stripe) m.color = design.stripeColor;
  const Rgba glowColor = slot == CarSlot::Headlight ? design.headlightColor : kTaillightGlow;
  if (look.glow > 0) m.emission = glowColor * look.glow;
  return m;
}

engine::Material tyreMaterial() {
  engine::Material m;
  m.color = Rgba::hex(0x262628);
  m.specular = 0.08f;
  return m;
}

engine::Material rimMaterial(const CarDesign& design) {
  engine::Material m;
  m.color = design.rimColor;
  m.specular = 0.85f;
  return m;
}

}  // namespace scenes
