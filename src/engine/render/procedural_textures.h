#pragma once
// Textures generated in code, so the game needs no image files. Every generator is a pure function
// of its arguments (same seed, same pixels), and every texture tiles seamlessly.
#include <cstdint>

#include "engine/render/bitmap.h"

namespace engine::textures {

// Dark grey with fine grain and pale speckles.
Bitmap asphalt(int size = 256, std::uint32_t seed = 1);

// Asphalt with solid white edge lines and dashed lane dividers along v; u runs across the road.
Bitmap roadSurface(int size = 256, int lanes = 2, std::uint32_t seed = 1);

// Bands of two colours across v (count bands per texture), e.g. red and white barrier blocks.
Bitmap stripes(int size = 64, int count = 2, Rgba first = Rgba::hex(0xd42a1e), Rgba second = Rgba::white());

// A chequerboard of cells x cells squares.
Bitmap checker(int size = 64, int cells = 8, Rgba first = Rgba::hex(0x1e1e1e), Rgba second = Rgba::white());

// Mottled greens with darker blades.
Bitmap grass(int size = 256, std::uint32_t seed = 1);

// Light grey with soft blotches and a few pores.
Bitmap concrete(int size = 256, std::uint32_t seed = 1);

}  // namespace engine::textures
