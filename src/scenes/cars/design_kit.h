#pragma once
// Small makers for the parts car designs share: lamps, stripes that follow a shell, wings and
// bumpers, so each design file reads as a list of parts.
#include <vector>

#include "scenes/cars/car_design.h"

namespace scenes::kit {

// Shades for trim parts (vertex colours on the white trim and chrome materials).
inline constexpr engine::Rgba kBlack = engine::Rgba::hex(0x1b1c1f);
inline constexpr engine::Rgba kGrey = engine::Rgba::hex(0x4a4d52);
inline constexpr engine::Rgba kCarbon = engine::Rgba::hex(0x26282c);
inline constexpr engine::Rgba kPlate = engine::Rgba::hex(0xe8e8e0);
inline constexpr engine::Rgba kSilver = engine::Rgba::hex(0xc8ccd2);

CarPart box(CarSlot slot, engine::Vec3 centre, engine::Vec3 size, bool mirrored = false,
            engine::Rgba tint = engine::Rgba::white(), engine::Vec3 rotation = {});

// A pair of lamps (or one on the centre line when x is 0), tilted back by `tilt` degrees.
CarPart lamp(CarSlot slot, engine::Vec3 centre, engine::Vec3 size, float tilt = 0);
CarPart roundLamp(CarSlot slot, engine::Vec3 centre, float radius, float depth);

// A band lying on top of `shell` from zFrom to zTo, centred at xOffset (mirrored when not 0).
CarPart stripe(const Loft& shell, float zFrom, float zTo, float halfWidth, float xOffset = 0, float lift = 0.012f);

// An aerofoil seen from the side: leading edge at (zLead, y), running back along -Z by chord,
// its trailing edge raised by angle degrees.
std::vector<engine::Vec2> aerofoil(float zLead, float y, float chord, float thickness, float angle);
CarPart wing(CarSlot slot, float zLead, float y, float chord, float thickness, float angle, float halfSpan,
             engine::Rgba tint = engine::Rgba::white());

// A side outline swept from -halfWidth to +halfWidth.
CarPart across(CarSlot slot, std::vector<engine::Vec2> outline, float halfWidth, engine::Rgba tint = engine::Rgba::white());

// Exhaust tips: chrome tubes pointing back from (x, y, z), mirrored when x is not 0.
CarPart exhaust(engine::Vec3 tip, float radius, float length = 0.18f);

// A flare over a wheel arch, as a ring of short trim blocks from the front of the arch over the
// top to the back; mirrored.
std::vector<CarPart> archFlare(float axleZ, float hubY, float radius, float x, float width, float thickness);

// A band on the shell made to wear another slot (a painted hood bulge, a carbon strip).
CarPart onShell(CarSlot slot, CarPart band);

// A painted mirror standing out from the door at z, just above the body's shoulder.
CarPart wingMirror(const BodyShell& body, float z);

}  // namespace scenes::kit
