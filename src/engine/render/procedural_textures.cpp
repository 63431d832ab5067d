/*
 * Computes each picture pixel by pixel from hashed integer coordinates, with no random state kept
 * between calls. White noise comes straight from the hash, valueNoise() blends it over a wrapping
 * lattice, and fractal() sums octaves of that. The public functions pass a shading lambda to
 * generate(), which owns the pixel loop. Constants XORed into the seed give each layer its own
 * pattern, so grain and speckles do not line up.
 */
#include "engine/render/procedural_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::textures {

namespace {

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // Unsigned arithmetic wraps on overflow, which the mixing relies on; a signed type would make it
  // undefined.
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Uniform 0..1 from integer coordinates.
float white(int x, int y, std::uint32_t seed) {
  // Dropping 8 bits leaves 24, which a float holds exactly; dividing by 2^24 gives at least 0 and
  // strictly less than 1.
  return static_cast<float>(hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) >> 8) /
         16777216.0f;
}

// Smooth value noise on a lattice of `period` cells across the texture, wrapping at the edges.
float valueNoise(float u, float v, int period, std::uint32_t seed) {
  const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto at = [&](int ix, int iy) {
    // Wraps lattice coordinates, negative ones included: with period 8, 8 becomes 0 and -1 becomes
    // 7. The last cell therefore blends back into the first, which hides the seam.
    return white(((ix % period) + period) % period, ((iy % period) + period) % period, seed);
  };
  // Smoothstep weights have zero slope at the lattice points, so cell borders show no creases; fx
  // = 0.25 becomes 0.15625.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = lerpf(at(x0, y0), at(x0 + 1, y0), sx);
  const float bottom = lerpf(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
  return lerpf(top, bottom, sy);
}

// A few octaves of value noise, 0..1.
float fractal(float u, float v, int basePeriod, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  int period = basePeriod;
  for (int o = 0; o < octaves; ++o) {
    // Every octave gets its own seed; otherwise they would read the same hashed values at shared
    // lattice coordinates.
    sum += valueNoise(u, v, period, seed + static_cast<std::uint32_t>(o) * 101u) * weight;
    total += weight;
    weight *= 0.5f;
    period *= 2;
  }
  // Dividing by the total weight keeps the result in 0..1: four octaves weigh 1 + 0.5 + 0.25 +
  // 0.125 = 1.875. At least one octave is needed, or this is 0 / 0.
  return sum / total;
}

template <typename Shade>
Bitmap generate(int size, Shade shade) {
  // Sizes of zero or less give a single pixel.
  size = std::max(size, 1);
  Bitmap out(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples pixel centres, so u runs from 0.5/size to 1 - 0.5/size: at size 64, from about
      // 0.008 to 0.992. Staying below 1 keeps the band and cell numbers of stripes() and checker()
      // below their counts.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      out.at(x, y) = toPixel(shade(x, y, u, v));
    }
  return out;
}

Rgba asphaltShade(int x, int y, float u, float v, std::uint32_t seed) {
  // The base lies in 0.20..0.27, grain moves it by up to 0.03 either way, and about 1.5% of the
  // pixels gain 0.18.
  const float base = 0.20f + 0.07f * fractal(u, v, 8, 4, seed);
  const float grain = (white(x, y, seed ^ 0x55u) - 0.5f) * 0.06f;
  const float speck = white(x, y, seed ^ 0xabu) > 0.985f ? 0.18f : 0.0f;
  const float g = base + grain + speck;
  return {g, g, g * 1.04f, 1};
}

}  // namespace

Bitmap asphalt(int size, std::uint32_t seed) {
  return generate(size, [&](int x, int y, float u, float v) { return asphaltShade(x, y, u, v, seed); });
}

Bitmap roadSurface(int size, int lanes, std::uint32_t seed) {
  lanes = std::max(lanes, 1);
  const float edge = 0.035f, edgeWidth = 0.02f, dividerWidth = 0.012f;
  return generate(size, [&](int x, int y, float u, float v) {
    Rgba c = asphaltShade(x, y, u, v, seed);
    const float wear = 0.85f + 0.15f * valueNoise(u, v, 16, seed ^ 0x77u);
    const Rgba paint{0.92f * wear, 0.92f * wear, 0.88f * wear, 1};
    // The left line covers u from 0.015 to 0.055 and the right one mirrors it, leaving a thin
    // strip of asphalt outside both.
    const bool edgeLine = std::fabs(u - edge) < edgeWidth || std::fabs(u - (1 - edge)) < edgeWidth;
    bool divider = false;
    for (int lane = 1; lane < lanes; ++lane) {
      // Dividers split the span between the edge line centres evenly: two lanes put one at 0.5,
      // three put them at 0.345 and 0.655. A single lane has none.
      const float at = edge + (1 - 2 * edge) * static_cast<float>(lane) / static_cast<float>(lanes);
      // Painting only the lower half of v makes one dash and one gap per texture repeat.
      divider = divider || (std::fabs(u - at) < dividerWidth && v < 0.5f);
    }
    if (edgeLine || divider) c = paint;
    return c;
  });
}

Bitmap stripes(int size, int count, Rgba first, Rgba second) {
  count = std::max(count, 1);
  return generate(size, [&](int, int, float, float v) {
    // With count 2, v = 0.3 falls in band 0 and v = 0.7 in band 1.
    const int band = static_cast<int>(v * static_cast<float>(count));
    return band % 2 == 0 ? first : second;
  });
}

Bitmap checker(int size, int cells, Rgba first, Rgba second) {
  cells = std::max(cells, 1);
  return generate(size, [&](int, int, float u, float v) {
    const int cx = static_cast<int>(u * static_cast<float>(cells));
    const int cy = static_cast<int>(v * static_cast<float>(cells));
    // A step to the next cell in either direction changes the sum by one and so flips the colour.
    return (cx + cy) % 2 == 0 ? first : second;
  });
}

Bitmap grass(int size, std::uint32_t seed) {
  return generate(size, [&](int x, int y, float u, float v) {
    const float patches = fractal(u, v, 4, 3, seed);
    const float blades = fractal(u * 1.0f, v, 64, 1, seed ^ 0x33u);
    const float dots = white(x, y, seed ^ 0x99u);
    // Squaring blades concentrates the darkening on its peaks: 0.5 takes off only 0.0625, while 1
    // takes off 0.25. The shade stays within about 0.46..1.14.
    const float shade = 0.75f + 0.35f * patches - 0.25f * blades * blades + (dots - 0.5f) * 0.08f;
    return Rgba{0.26f * shade, 0.50f * shade, 0.16f * shade, 1};
  });
}

Bitmap concrete(int size, std::uint32_t seed) {
  return generate(size, [&](int x, int y, float u, float v) {
    const float blotch = fractal(u, v, 6, 4, seed);
    const float grain = (white(x, y, seed ^ 0x11u) - 0.5f) * 0.05f;
    const float pore = white(x, y, seed ^ 0x22u) > 0.992f ? -0.12f : 0.0f;
    // Ranges from about 0.435 in a dark pore to 0.725; the smaller green and blue factors below
    // warm the grey slightly.
    const float g = 0.58f + 0.12f * blotch + grain + pore;
    return Rgba{g, g * 0.99f, g * 0.96f, 1};
  });
}

}  // namespace engine::textures
