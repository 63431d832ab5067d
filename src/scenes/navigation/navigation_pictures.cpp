/*
 * Paints the menu pictures in code, by computing a colour for each pixel. Small helpers mix, layer
 * and sample colours; the landscape painter stacks sky or ground, landmark, ramp, gift, flame,
 * shadow and car, and the promotion painter puts an icon on a rounded tile. Landscapes are laid
 * out at once but painted on first use, while the background and the tiles go through
 * Sprite::draw. Public functions keep their results in function statics, so repeated calls share
 * the same sprites. In all coordinates y runs downwards.
 */
#include "scenes/navigation/navigation_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "platform/sprites/sprite_library.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::SpriteRef;
using engine::Vec2;

// 16:9, drawn at a third of a phone screen's width: the UI scales them up smoothly.
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 360;
// The layout below is on a 480 x 270 grid, whatever the pixel size.
constexpr float kGridWidth = 480;
constexpr float kGridHeight = 270;
// One factor serves both axes because 640 / 480 and 360 / 270 are both 4 / 3. A new pixel size has
// to keep the 16:9 shape.
constexpr float kScale = kSceneWidth / kGridWidth;
constexpr int kIconSize = 160;

Color mix(Color a, Color b, float t) {
  // Clamping here lets callers pass weights that run past 0 or 1, such as gradients beyond their
  // ends.
  t = engine::clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight-alpha src over an opaque-or-not dst.
Color over(Color dst, Color src) {
  const float a = src.a + dst.a * (1 - src.a);
  // Avoids dividing by zero below when both colours are fully clear. For the car's shadow, black
  // at 0.45 over an opaque colour, a is 1 and each channel drops to 0.55 of its value.
  if (a <= 0) return Color::clear();
  const auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

// Takes 0xRRGGBB: 0xff8a4c gives 255, 138 and 76, so about 1, 0.54 and 0.3.
Color rgb(std::uint32_t hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// A repeatable noise value from 0 to 1: the same cell gives the same number, so the pictures come
// out alike on every run. The arithmetic is unsigned because its overflow must wrap in a defined
// way.
float hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// An S-shaped step: 0 up to edge0, 0.5 halfway, 1 from edge1 on. The edges must differ, or the
// division fails.
float smooth(float edge0, float edge1, float x) {
  const float t = engine::clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Bilinear read of a sprite at (u, v) in 0..1 (v down); clear outside.
Color sample(const engine::Sprite& s, float u, float v) {
  if (u < 0 || v < 0 || u > 1 || v > 1) return Color::clear();
  // Scaling by size - 1 puts u = 1 on the last pixel, not past it. For a sprite 160 wide that
  // gives x0 = 159, and the clamp below holds x1 at 159 too.
  const float fx = u * static_cast<float>(s.width() - 1), fy = v * static_cast<float>(s.height() - 1);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, s.width() - 1), y1 = std::min(y0 + 1, s.height() - 1);
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  // Premultiplied while blending, so clear neighbours leave no dark fringe.
  float out[4] = {0, 0, 0, 0};
  // Adds one neighbour, weighted by w and by its own alpha. The four weights sum to 1, so out[3]
  // ends up as the blended alpha.
  const auto add = [&](int x, int y, float w) {
    const std::uint8_t* p = &s.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x)) * 4];
    const float a = static_cast<float>(p[3]) / 255.0f * w;
    for (int c = 0; c < 3; ++c) out[c] += static_cast<float>(p[c]) / 255.0f * a;
    out[3] += a;
  };
  add(x0, y0, (1 - tx) * (1 - ty));
  add(x1, y0, tx * (1 - ty));
  add(x0, y1, (1 - tx) * ty);
  add(x1, y1, tx * ty);
  // Dividing by alpha turns the sum back into straight colour; a nearly clear result is returned
  // as clear before that division can blow up.
  if (out[3] <= 1e-4f) return Color::clear();
  return {out[0] / out[3], out[1] / out[3], out[2] / out[3], out[3]};
}

// A sprite placed at centre c (pixels) with the given width, turned by degrees (clockwise).
struct Placed {
  SpriteRef sprite;
  Vec2 centre;
  float width;
  float degrees = 0;
  Color tint = Color::white();

  // Works backwards, from a point of the picture to a point of the sprite. centre and width must
  // be in the same units as p: grid units in landscapes, pixels in promotion tiles.
  Color at(Vec2 p) const {
    const float height = width / sprite->aspect();
    const float a = degrees * engine::kDegToRad;
    const Vec2 d = p - centre;
    // Undoes the turn by rotating the offset the other way. At 90 degrees a point 10 below the
    // centre becomes (10, 0), the sprite's right-hand side, so a positive angle turns it clockwise
    // on screen.
    const Vec2 local{d.x * std::cos(a) + d.y * std::sin(a), -d.x * std::sin(a) + d.y * std::cos(a)};
    // Adding 0.5 moves the origin from the sprite's centre to its corner. Points off the sprite
    // fall outside 0..1 and sample as clear.
    return sample(*sprite, local.x / width + 0.5f, local.y / height + 0.5f) * tint;
  }
};

// --- landscape pictures ---

enum class Landmark { City, Ramp, Hills };

// One picture's recipe. It is copied into the deferred painter, so name has to point to text that
// outlives it, as the string literals below do. A negative carDegrees lifts the nose of a car
// facing right.
struct Landscape {
  const char* name;
  Color skyTop, skyBottom, ground;
  Landmark landmark;
  bool night;
  bool road;
  Color carColour;
  Vec2 car;  // centre, as fractions of the picture
  float carDegrees;
  bool flame;
  bool gift;
};

Color skyAt(const Landscape& l, Vec2 p, float horizonY) {
  Color c = mix(l.skyTop, l.skyBottom, p.y / horizonY);
  if (l.night) {
    // Stars sit in cells of 3 x 3 grid units. Fewer than one cell in a hundred passes 0.992, and
    // the hash with swapped arguments gives each star its own brightness, from 0.5 to 1.
    const int cx = static_cast<int>(p.x / 3), cy = static_cast<int>(p.y / 3);
    if (hash(cx, cy) > 0.992f) c = mix(c, Color::white(), 0.5f + 0.5f * hash(cy, cx));
    const float moon = std::hypot(p.x - 390, p.y - 52);
    // The moon is mixed in after the stars, so none shine through its disc.
    c = mix(c, rgb(0xf4f1d8), 1 - smooth(17, 19, moon));
    c = mix(c, rgb(0x6d7fb8), 0.35f * (1 - smooth(19, 60, moon)));
  } else {
    // The sun hangs 52 units above the horizon. With the horizon at 162 its centre is at (372,
    // 110), and its edge, at most 29 away, stays clear of the ground.
    const float sun = std::hypot(p.x - 372, p.y - horizonY + 52);
    c = mix(c, rgb(0xfff3c4), 1 - smooth(26, 29, sun));
    c = mix(c, rgb(0xffe2a0), 0.45f * (1 - smooth(29, 120, sun)));
  }
  return c;
}

Color landmarkAt(const Landscape& l, Vec2 p, float horizonY, Color c) {
  switch (l.landmark) {
    case Landmark::City: {
      const int column = static_cast<int>(p.x / 30);
      // The fixed second argument gives a whole column one height. Roofs stand 40 to 135 units
      // above the horizon, which is y 122 down to 27.
      const float top = horizonY - 40 - 95 * hash(column, 7);
      if (p.y > top) {
        const Color wall = mix(l.night ? rgb(0x121830) : rgb(0x3b2a4a), c, 0.25f);
        c = wall;
        const int wx = static_cast<int>(p.x) % 30, wy = static_cast<int>(p.y - top) % 12;
        // Windows leave a margin within each 30-wide column and 12-high floor. The hash is taken
        // per 6-unit strip and floor, so a little over half of the strips are lit.
        if (wx > 5 && wx < 25 && wy > 4 && wy < 9 && p.y > top + 8 &&
            hash(static_cast<int>(p.x / 6), static_cast<int>((p.y - top) / 12)) > 0.45f)
          c = l.night ? rgb(0xffd36b) : rgb(0xffb070, 1);
      }
      break;
    }
    case Landmark::Hills:
    case Landmark::Ramp: {
      // The two ridge lines are heights in y, so a larger y lies below the ridge. The near hill is
      // tested second and paints over the far one, which has some sky mixed in as haze.
      const float far = horizonY - 34 - 20 * std::sin(p.x * 0.018f + 1.3f) - 10 * std::sin(p.x * 0.051f);
      const float near = horizonY - 12 - 14 * std::sin(p.x * 0.011f + 4.0f);
      if (p.y > far) c = mix(rgb(0x4f8a63), c, 0.35f);
      if (p.y > near) c = rgb(0x3d7a3e);
      break;
    }
  }
  return c;
}

Color groundAt(const Landscape& l, Vec2 p, float horizonY) {
  const float t = (p.y - horizonY) / (kGridHeight - horizonY);  // 0 at the horizon, 1 at the bottom
  Color c = mix(mix(l.ground, Color::black(), 0.25f), l.ground, t);
  if (!l.road) return c;
  // Half the road's width grows from 14 at the horizon to 264 at the bottom, more than half the
  // grid's 240, so the road fills the lower edge.
  const float half = 14 + 250 * t;
  const float dx = std::abs(p.x - kGridWidth * 0.5f);
  if (dx < half) {
    c = mix(rgb(0x2a2b33), rgb(0x3b3c46), t);
    // Acts as distance: 12.5 at the horizon, about 0.93 at the bottom. Equal steps in it shrink
    // towards the horizon, which shortens the dashes there. The 0.08 keeps the division finite at
    // t = 0.
    const float depth = 1.0f / (t + 0.08f);
    if (dx < 1 + 5 * t && std::fmod(depth * 2.2f, 1.0f) < 0.5f) c = rgb(0xf2f2f2);
  } else if (dx < half * 1.08f) {
    // The kerb is the strip 8 percent beyond the road's edge; the same distance formula makes its
    // red and white blocks shrink as well.
    c = std::fmod(1.0f / (t + 0.08f) * 3.0f, 1.0f) < 0.5f ? rgb(0xd8332f) : rgb(0xf2f2f2);
  }
  return c;
}

// The stunt ramp: a striped wedge rising to the right, left of the car's jump.
Color rampAt(Vec2 p, float horizonY, Color c) {
  // With the horizon at 162 the wedge runs from y 232 at its low left end up to y 122 at the
  // right, so it crosses the horizon.
  const float x0 = 40, x1 = 250, base = horizonY + 70, top = horizonY - 40;
  if (p.x < x0 || p.x > x1 || p.y > base) return c;
  // Height of the slope at this x: halfway along, at x = 145, it is 177. A smaller y is above the
  // slope and keeps the colour behind.
  const float surface = base + (top - base) * (p.x - x0) / (x1 - x0);
  if (p.y < surface) return c;
  const bool stripe = std::fmod((p.x + p.y) / 22.0f, 1.0f) < 0.5f;
  Color ramp = stripe ? rgb(0xf59a1b) : rgb(0x2b2e3a);
  if (p.y < surface + 5) ramp = rgb(0xffe08a);
  return mix(ramp, Color::black(), 0.3f * (p.y - surface) / (base - top));
}

SpriteRef landscape(const Landscape& l) {
  const float horizonY = kGridHeight * 0.6f;
  const Placed car{platform::sprites::car(), {l.car.x * kGridWidth, l.car.y * kGridHeight}, 150, l.carDegrees,
                   l.carColour};
  // The shadow is the car's own sprite with a black, partly clear tint, shifted down and right.
  const Placed shadow{platform::sprites::car(), car.centre + Vec2{6, 8}, 150, l.carDegrees, {0, 0, 0, 0.45f}};
  const float a = l.carDegrees * engine::kDegToRad;
  // Points 82 units behind the car along its heading. At -18 degrees that is about (-78, 25), left
  // of and below a car that climbs to the right.
  const Vec2 back{-std::cos(a) * 82, -std::sin(a) * 82};
  const Placed flame{platform::sprites::nitroFlame(), car.centre + back + Vec2{0, 12}, 60, l.carDegrees - 90};
  // Flame and gift are placed for each landscape; the flags in l decide in the painter whether
  // they are drawn.
  const Placed gift{platform::sprites::gift(), {kGridWidth * 0.78f, horizonY + 52}, 64};
  // Painted when first shown: the lambda owns copies of everything it reads.
  return engine::Sprite::drawWhenUsed(l.name, kSceneWidth, kSceneHeight, [l, horizonY, car, shadow, flame, gift](int x, int y) {
    // Takes the pixel's centre and converts it to grid units: pixel 0 becomes 0.375.
    const Vec2 p{(static_cast<float>(x) + 0.5f) / kScale, (static_cast<float>(y) + 0.5f) / kScale};
    Color c = p.y < horizonY ? skyAt(l, p, horizonY) : groundAt(l, p, horizonY);
    // Runs one unit past the horizon, so the landmarks' feet overlap the ground's first row.
    if (p.y < horizonY + 1) c = landmarkAt(l, p, horizonY, c);
    // Not limited to the sky, unlike the landmark step, because the ramp reaches well below the
    // horizon. The car comes last of the layers, so it covers its shadow and the near end of the
    // flame.
    if (l.landmark == Landmark::Ramp) c = rampAt(p, horizonY, c);
    if (l.gift) c = over(c, gift.at(p));
    if (l.flame) c = over(c, flame.at(p));
    c = over(c, shadow.at(p));
    c = over(c, car.at(p));
    // A soft vignette keeps captions on top readable.
    const float dx = p.x / kGridWidth - 0.5f, dy = p.y / kGridHeight - 0.5f;
    // The darkening grows with the squared distance from the middle and reaches 0.55 * 0.5 = 0.275
    // at the corners.
    c = mix(c, Color::black(), 0.55f * (dx * dx + dy * dy));
    c.a = 1;
    return c;
  });
}

// These constants are built at program start with rgb(), so the picture functions below must not
// be called from another file's static initialiser, where the values may not be ready.
const Landscape kRacing{"loading racing", rgb(0x2c1a4d), rgb(0xff8a4c), rgb(0x3a6b35), Landmark::City, false, true,
                        rgb(0xffc21a), {0.5f, 0.76f}, 0, false, false};
const Landscape kStunt{"loading stunt", rgb(0x1f6fd1), rgb(0xa8dcff), rgb(0x4c9a4a), Landmark::Ramp, false, false,
                       rgb(0xff3b3b), {0.68f, 0.34f}, -18, true, false};
const Landscape kNight{"loading night", rgb(0x050814), rgb(0x23305e), rgb(0x1f3a2a), Landmark::City, true, true,
                       rgb(0x3bd1ff), {0.5f, 0.76f}, 0, false, false};
const Landscape kFreeDrive{"free drive", rgb(0x3f8fe0), rgb(0xd7f0ff), rgb(0x5aa34f), Landmark::Hills, false, false,
                           rgb(0x36d06c), {0.38f, 0.8f}, 0, false, true};

// --- promotion pictures ---

struct Promotion {
  const char* name;
  SpriteRef (*icon)();
  std::uint32_t from, to;
  float degrees;
};

SpriteRef promotion(const Promotion& pr) {
  const float size = kIconSize;
  const SpriteRef iconSprite = pr.icon();
  // Wide icons get more width because height follows from aspect: at an aspect of 2, 131 pixels
  // wide is 66 high, while a square icon is 96 each way.
  const Placed icon{iconSprite, {size * 0.5f, size * 0.5f}, size * (iconSprite->aspect() > 1.5f ? 0.82f : 0.6f),
                    pr.degrees};
  const Placed shade{iconSprite, icon.centre + Vec2{4, 6}, icon.width, pr.degrees, {0, 0, 0, 0.4f}};
  // The painter captures by reference, which suits drawing before this function returns. A
  // deferred draw, as in landscape, would need copies.
  return engine::Sprite::draw(pr.name, kIconSize, kIconSize, [&](int x, int y) {
    const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    // A rounded tile with a diagonal gradient and a light band.
    const Vec2 q{std::abs(p.x - size * 0.5f) - size * 0.5f + 26, std::abs(p.y - size * 0.5f) - size * 0.5f + 26};
    // Signed distance to the tile's edge, negative inside. The core reaches 54 from the centre and
    // the corner radius adds 24, so the tile ends at 78 of 80 and leaves a 2-pixel margin.
    const float d = std::hypot(std::max(q.x, 0.0f), std::max(q.y, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - 24;
    const float inside = 1 - smooth(-1, 1, d);
    if (inside <= 0) return Color::clear();
    Color c = mix(rgb(pr.from), rgb(pr.to), (p.x + p.y) / (2 * size));
    if (std::abs((p.x - p.y) * 0.7f - 10) < 16) c = mix(c, Color::white(), 0.12f);
    if (d > -5) c = mix(c, Color::white(), 0.55f);  // rim
    c = over(c, shade.at(p));
    c = over(c, icon.at(p));
    // Set after the layers, so icon and shade are cut off at the tile's rounded edge.
    c.a = inside;
    return c;
  });
}

}  // namespace

engine::SpriteRef menuBackground() {
  static const SpriteRef s = engine::Sprite::draw("menu background", 320, 180, [](int x, int y) {
    const float u = static_cast<float>(x) / 320, v = static_cast<float>(y) / 180;
    Color c = mix(rgb(0x0b1433), rgb(0x2a1552), v);
    // Light streaks across, as from a stadium.
    const float band = std::fmod(u * 3.0f - v * 1.4f + 2.0f, 1.0f);
    // The 2 added above keeps the remainder's argument positive, as u * 3 - v * 1.4 can fall to
    // nearly -1.4. A negative remainder would pass this test and widen the streaks.
    if (band < 0.08f) c = mix(c, rgb(0x6aa8ff), 0.10f);
    // A glowing floor line low on the screen.
    c = mix(c, rgb(0x3d7bff), 0.45f * (1 - smooth(0, 0.06f, std::abs(v - 0.82f))));
    const float dx = u - 0.5f, dy = v - 0.45f;
    c = mix(c, Color::black(), 0.6f * (dx * dx + dy * dy));
    return c;
  });
  return s;
}

engine::SpriteRef loadingPicture(LoadingLook look) {
  // Laid out, not painted, on the first call; a function static is thread-safe to initialise,
  // so a start-up worker may ask for one while a scene is built.
  static const std::array<SpriteRef, 3> drawn{landscape(kRacing), landscape(kStunt), landscape(kNight)};
  // The enumerator is used as the index, so the array's order must follow the values of
  // LoadingLook.
  return drawn[static_cast<std::size_t>(look)];
}

// Callers index this list by position, as FamilyLook::picture does, so new pictures belong at the
// end.
const std::vector<engine::SpriteRef>& loadingPictures() {
  static const std::vector<SpriteRef> pictures{loadingPicture(LoadingLook::Racing), loadingPicture(LoadingLook::Stunt),
                                               loadingPicture(LoadingLook::Night)};
  return pictures;
}

engine::SpriteRef freeDrivePicture() {
  static const SpriteRef s = landscape(kFreeDrive);
  return s;
}

const std::vector<engine::SpriteRef>& firstPromotionPictures() {
  // The lambda is run once to fill the list, which lets the static be const. The first call makes
  // all seven tiles, so it costs more than later ones.
  static const std::vector<SpriteRef> pictures = [] {
    const Promotion table[] = {
        {"promo 1 car", platform::sprites::car, 0xff5f3c, 0x9b1d5a, -8},
        {"promo 1 trophy", platform::sprites::trophy, 0x2d7bff, 0x1b2a8c, 0},
        {"promo 1 flame", platform::sprites::nitroFlame, 0x7a2cff, 0x260f6b, 0},
        {"promo 1 speed", platform::sprites::speedometer, 0x14b88a, 0x0b4f5c, 0},
        {"promo 1 gift", platform::sprites::gift, 0xffb21c, 0xc4420f, 8},
        {"promo 1 star", platform::sprites::star, 0xe93a8c, 0x5a127a, -10},
        {"promo 1 coin", platform::sprites::coin, 0x35c759, 0x0f5e34, 0},
    };
    std::vector<SpriteRef> out;
    for (const Promotion& p : table) out.push_back(promotion(p));
    return out;
  }();
  return pictures;
}

const std::vector<engine::SpriteRef>& secondPromotionPictures() {
  // Shares icons with the first set but not colours or names.
  static const std::vector<SpriteRef> pictures = [] {
    const Promotion table[] = {
        {"promo 2 car", platform::sprites::car, 0x00b4d8, 0x023e8a, 10},
        {"promo 2 flame", platform::sprites::nitroFlame, 0xff7b00, 0x9d0208, 0},
        {"promo 2 speed", platform::sprites::speedometer, 0x8338ec, 0x3a0ca3, 0},
        {"promo 2 trophy", platform::sprites::trophy, 0x2ec4b6, 0x11556b, 0},
    };
    std::vector<SpriteRef> out;
    for (const Promotion& p : table) out.push_back(promotion(p));
    return out;
  }();
  return pictures;
}

}  // namespace scenes::art
