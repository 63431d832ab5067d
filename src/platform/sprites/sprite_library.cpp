/*
 * Draws the game's stock icons and pictures from geometric shapes. Each public accessor keeps one
 * static sprite, which whenUsed() ties to a paint function that runs only once the pixels are
 * needed. Shapes are functions of a point, negative inside, on a canvas 100 units wide (200 for
 * the car), with y growing downward and angles running clockwise from straight up. Layers are
 * painted in call order, later ones over earlier ones.
 */
#include "platform/sprites/sprite_library.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/vector_picture.h"

namespace platform::sprites {

using engine::Color;
using engine::kDegToRad;
using engine::rgb;
using engine::Shape;
using engine::Vec2;
using engine::shapes::arc;
using engine::shapes::below;
using engine::shapes::box;
using engine::shapes::circle;
using engine::shapes::direction;
using engine::shapes::ellipse;
using engine::shapes::grow;
using engine::shapes::intersect;
using engine::shapes::mirrored;
using engine::shapes::polygon;
using engine::shapes::polyline;
using engine::shapes::segment;
using engine::shapes::star;
using engine::shapes::subtract;
using engine::shapes::taper;
using engine::shapes::unite;
using Picture = engine::VectorPicture;

namespace {

// Big enough to stay sharp on a phone-sized screen; the backend mipmaps it for small uses.
constexpr int kResolution = 192;
const Color kWhite = Color::white();
// Translucent, so the gradient beneath a highlight still shows through.
const Color kHighlight{1, 1, 1, 0.28f};

void paintStar(Picture& picture) {
  const Shape s = star({50, 54}, 47, 22, 3.5f);
  // Growing by a negative amount shrinks: the highlight begins 9 units inside the star's edge,
  // clear of the 4.5 rim.
  picture.rimmed(s, rgb(0xb56a00), 4.5f, rgb(0xfff27a), rgb(0xffa800), 8, 96)
      .fill(intersect(grow(s, -9), below(46)), kHighlight);
}

void paintStarEmpty(Picture& picture) {
  // Same centre and radii as paintStar, so an earned star covers its empty slot exactly. The light
  // rim is the star minus a copy shrunk by 4.5.
  const Shape s = star({50, 54}, 47, 22, 3.5f);
  picture.fill(s, rgb(0x1a1d2b, 0.55f))
      .fill(subtract(s, grow(s, -4.5f)), rgb(0xffffff, 0.6f));
}

void paintPadlock(Picture& picture) {
  const Shape shackle = unite({arc({50, 40}, 20, -90, 90, 6.5f), segment({30, 40}, {30, 56}, 6.5f),
                               segment({70, 40}, {70, 56}, 6.5f)});
  const Shape body = box({50, 70}, {33, 25}, 8);
  const Shape keyhole = unite({circle({50, 64}, 6.5f), box({50, 74}, {2.8f, 8}, 1.5f)});
  // The shackle's legs run down to y 56 while the body starts at 70 - 25 = 45; painting the body
  // second hides their ends.
  picture.rimmed(shackle, rgb(0x4d5561), 2.5f, rgb(0xf2f4f8), rgb(0x9aa3b0), 14, 60)
      .rimmed(body, rgb(0x7a4800), 3.5f, rgb(0xffd84f), rgb(0xe29400), 46, 95)
      .fill(intersect(grow(body, -8), below(60)), kHighlight)
      .fill(keyhole, rgb(0x4a2c00));
}

void paintCoin(Picture& picture) {
  const Shape face = circle({50, 50}, 46);
  // Rings are one disc cut from a larger one: the darker band lies between radius 30.5 and 34, the
  // glint between 36 and 40, and the star of radius 20 fits inside both.
  picture.rimmed(face, rgb(0xa86a00), 4, rgb(0xffe46a), rgb(0xf09c00), 6, 94)
      .fill(subtract(circle({50, 50}, 34), circle({50, 50}, 30.5f)), rgb(0xc88400, 0.85f))
      .fill(star({50, 52}, 20, 9.5f, 1.5f), rgb(0xd08a00))
      .fill(intersect(subtract(circle({50, 50}, 40), circle({50, 50}, 36)), below(42)), rgb(0xffffff, 0.45f));
}

void paintTrophy(Picture& picture) {
  // Keeping only y above 12 gives the bowl a flat mouth; uncut, the circle would reach up to 18 -
  // 33 = -15, off the canvas.
  const Shape bowl = intersect(circle({50, 18}, 33), [](Vec2 p) { return 12 - p.y; });
  // Each handle's lower arm ends on the bowl's edge: at y 44, 26 below the circle's centre, the
  // bowl is about 20 wide to either side of x 50, so its left edge is near 30.
  const Shape handles = unite({arc({20, 29}, 11, 180, 360, 4), segment({20, 40}, {30, 44}, 4),
                               arc({80, 29}, 11, 0, 180, 4), segment({80, 40}, {70, 44}, 4)});
  const Shape stand = unite({box({50, 58}, {6, 9}), box({50, 72}, {16, 5}, 2.5f), box({50, 84}, {26, 7}, 3)});
  const Shape cup = unite({bowl, handles, stand});
  // An enlarged copy of the whole cup lies underneath as the outline. Outlining bowl, handles and
  // stand one by one would leave dark seams where they meet.
  picture.fill(grow(cup, 2.5f), rgb(0x8f5a00))
      .fill(cup, rgb(0xffe36b), rgb(0xe39a00), 10, 92)
      .fill(star({50, 30}, 11, 5, 1), rgb(0xfff6c2))
      .fill(intersect(grow(bowl, -6), [](Vec2 p) { return p.x - 36; }), kHighlight);
}

void paintGift(Picture& picture) {
  const Shape body = box({50, 67}, {36, 26}, 4);
  const Shape lid = box({50, 38}, {43, 10}, 4);
  const Shape ribbon = box({50, 61}, {7.5f, 33});
  const Shape bow = unite({subtract(ellipse({35, 17}, 16, 10, -22), ellipse({37, 18}, 6.5f, 3, -22)),
                           subtract(ellipse({65, 17}, 16, 10, 22), ellipse({63, 18}, 6.5f, 3, 22)),
                           circle({50, 24}, 7.5f)});
  // The last two numbers are the heights between which the colours blend, so they follow the
  // shape: the lid, centred at 38 with half height 10, blends from 28 to 48. Move a box and its
  // range must move too. The ribbon comes after body and lid to cross both, and the bow hides its
  // top.
  picture.rimmed(body, rgb(0x7a0f1a), 3, rgb(0xff5b5b), rgb(0xc41d2e), 44, 93)
      .rimmed(lid, rgb(0x7a0f1a), 3, rgb(0xff7575), rgb(0xd12a3a), 28, 48)
      .rimmed(ribbon, rgb(0x9a6200), 2, rgb(0xffe066), rgb(0xf0a400), 28, 94)
      .rimmed(bow, rgb(0x9a6200), 2.5f, rgb(0xffe066), rgb(0xf0a400), 8, 30);
}

void paintNitroFlame(Picture& picture) {
  const Shape outer = unite({taper({50, 66}, 27, {52, 4}, 2), taper({32, 66}, 13, {20, 34}, 1.5f),
                             taper({68, 68}, 12, {80, 40}, 1.5f)});
  const Shape inner = taper({50, 74}, 15, {50, 34}, 1.5f);
  picture.fill(grow(outer, 2.5f), rgb(0xa81e08))
      .fill(outer, rgb(0xffd83a), rgb(0xff4a1c), 6, 92)
      .fill(inner, rgb(0xffffff), rgb(0xffe27a), 36, 88);
}

void paintSpeedometer(Picture& picture) {
  std::vector<Shape> parts{arc({50, 56}, 38, -135, 135, 5.5f), circle({50, 56}, 7.5f),
                           segment({50, 56}, Vec2{50, 56} + direction(55) * 30, 3.5f)};
  for (int i = 0; i <= 6; ++i) {
    // Seven ticks spread evenly about straight up: i = 0 gives -112.5 degrees, i = 3 gives 0 and i
    // = 6 gives 112.5, all within the dial's -135 to 135.
    const Vec2 d = direction(-112.5f + 37.5f * static_cast<float>(i));
    parts.push_back(segment(Vec2{50, 56} + d * 22, Vec2{50, 56} + d * 27, 2.5f));
  }
  picture.fill(unite(std::move(parts)), kWhite);
}

void paintCar(Picture& picture) {
  const Shape shell = polygon({{10, 72}, {8, 52}, {28, 44}, {62, 41}, {84, 21}, {128, 19}, {152, 40}, {184, 47},
                               {195, 58}, {193, 72}},
                              4);
  const Shape windows = unite({polygon({{72, 40}, {89, 26}, {106, 25}, {106, 40}}, 1.5f),
                               polygon({{113, 40}, {113, 25}, {126, 25}, {143, 40}}, 1.5f)});
  // Four units wider in radius than the wheels, which leaves a clear gap between tyre and body.
  const Shape arches = unite({circle({52, 74}, 21), circle({156, 74}, 21)});
  const Shape wheels = unite({subtract(circle({52, 74}, 17), circle({52, 74}, 7.5f)), circle({52, 74}, 3.5f),
                              subtract(circle({156, 74}, 17), circle({156, 74}, 7.5f)), circle({156, 74}, 3.5f)});
  // The wheels join after the arches are cut; added earlier, they would be cut away with them.
  // Windows and gaps are holes, since the whole car is a single tintable colour.
  picture.fill(unite({subtract(subtract(shell, windows), arches), wheels}), kWhite);
}

void paintGear(Picture& picture) {
  std::vector<Shape> parts{circle({50, 50}, 33)};
  for (int i = 0; i < 8; ++i) {
    const float a = 45.0f * static_cast<float>(i) * kDegToRad;
    // Copied into the tooth's function below, which runs after this loop pass has ended; capturing
    // by reference would dangle.
    const float s = std::sin(a), k = std::cos(a);
    // A tooth: a rounded box turned to point away from the centre.
    parts.push_back([=](Vec2 p) {
      // The point is turned back by the tooth's angle and tested against one upright tooth. For i
      // = 2 (90 degrees), the point 38 units right of the centre becomes {0, -38}, the middle of
      // the box. The box spans radius 28 to 48, so its root sinks into the disc of radius 33 and
      // leaves no gap.
      const Vec2 d = p - Vec2{50, 50};
      const Vec2 q{d.x * k + d.y * s, -d.x * s + d.y * k};
      return box({0, -38}, {9.5f, 10}, 3)(q);
    });
  }
  picture.fill(subtract(unite(std::move(parts)), circle({50, 50}, 13)), kWhite);
}

Shape arrowShape() {
  // The shaft runs on to x 60, past the head's back edge at 52, so the two join without a notch.
  return unite({segment({16, 50}, {60, 50}, 9.5f), polygon({{52, 22}, {82, 50}, {52, 78}}, 5)});
}

void paintPlay(Picture& picture) {
  // Set right of centre on purpose: the corners average to x 49.3, so the triangle looks balanced
  // on a round button.
  picture.fill(polygon({{34, 23}, {80, 50}, {34, 77}}, 6), kWhite);
}

void paintCheck(Picture& picture) {
  picture.fill(polyline({{20, 52}, {41, 73}, {81, 29}}, 9), kWhite);
}

void paintClose(Picture& picture) {
  picture.fill(unite({segment({25, 25}, {75, 75}, 9), segment({75, 25}, {25, 75}, 9)}), kWhite);
}

void paintPause(Picture& picture) {
  picture.fill(unite({box({34, 50}, {10.5f, 32}, 5), box({66, 50}, {10.5f, 32}, 5)}), kWhite);
}

void paintHome(Picture& picture) {
  // The chimney's foot at y 37 sinks into the roof, whose slope is at about y 33 there.
  const Shape house = unite({polygon({{50, 13}, {89, 48}, {11, 48}}, 3), box({50, 68}, {28, 23}, 3),
                             box({72, 26}, {5.5f, 11}, 1.5f)});
  // The door reaches y 94, past the wall's foot at 91, so it is open at the bottom and its lower
  // rounded corners fall outside the house.
  picture.fill(subtract(house, box({50, 80}, {9, 14}, 2.5f)), kWhite);
}

void paintRestart(Picture& picture) {
  // A clockwise circular arrow whose head, at the upper left, points into the gap at the top.
  const Vec2 c{50, 53};
  // Degrees clockwise from the top; the arc starts at 35, which leaves a gap of 75 degrees for the
  // head to point into.
  constexpr float kEnd = 320;
  const Vec2 end = c + direction(kEnd) * 30;
  const Vec2 along{std::cos(kEnd * kDegToRad), std::sin(kEnd * kDegToRad)};  // the tangent, clockwise
  const Vec2 across = direction(kEnd);
  // The tip lies 17 units ahead of the arc's end and the two back corners 5 units behind it, 15 to
  // either side.
  const Shape head = polygon({end + along * 17, end + across * 15 - along * 5, end - across * 15 - along * 5}, 2);
  // Stopping 2 degrees early, about one unit at radius 30, keeps the arc's end covered by the
  // head.
  picture.fill(unite({arc(c, 30, 35, kEnd - 2, 7), head}), kWhite);
}

void paintVolume(Picture& picture) {
  // Both sound waves are centred on 90 degrees, straight right, away from the speaker.
  picture.fill(unite({box({20, 50}, {10, 13}, 2.5f), polygon({{26, 37}, {50, 17}, {50, 83}, {26, 63}}, 2.5f),
                   arc({52, 50}, 16, 45, 135, 4.5f), arc({52, 50}, 31, 40, 140, 4.5f)}),
            kWhite);
}

void paintMusic(Picture& picture) {
  // The right note is the left one raised by 9 units (heads 77 and 68, stems 48 and 39), and the
  // beam climbs the same 9, from 14 to 5. Change one and the others must follow.
  picture.fill(unite({ellipse({29, 77}, 14.5f, 10, -22), ellipse({71, 68}, 14.5f, 10, -22), box({40, 48}, {3.2f, 29}),
                   box({82, 39}, {3.2f, 29}), polygon({{37, 14}, {85, 5}, {85, 20}, {37, 29}})}),
            kWhite);
}

void paintCircle(Picture& picture) { picture.fill(circle({50, 50}, 49), kWhite); }

void paintArrowRight(Picture& picture) { picture.fill(arrowShape(), kWhite); }
// The 100 is the canvas width: the tip at x 82 lands at 18.
void paintArrowLeft(Picture& picture) { picture.fill(mirrored(arrowShape(), 100), kWhite); }

// Fills the canvas to its edges, so a sliced background has no empty margin.
void paintRoundedSquare(Picture& picture) { picture.fill(box({50, 50}, {50, 50}, 25), kWhite); }

// Laid out the first time its pixels are asked for: a headless run, or a screen that is never
// drawn, paints nothing.
SpriteRef whenUsed(std::string name, float designWidth, void (*paint)(Picture&), int pixelsPer100 = kResolution,
                   engine::SpriteBorder border = {}) {
  return Picture::makeWhenUsed(std::move(name), designWidth, pixelsPer100, paint, border);
}

}  // namespace

// One sprite each, made on first use (function statics are thread-safe to initialise).
SpriteRef star() { static const SpriteRef s = whenUsed("star", 100, paintStar); return s; }
SpriteRef starEmpty() { static const SpriteRef s = whenUsed("star empty", 100, paintStarEmpty); return s; }
SpriteRef padlock() { static const SpriteRef s = whenUsed("padlock", 100, paintPadlock); return s; }
SpriteRef coin() { static const SpriteRef s = whenUsed("coin", 100, paintCoin); return s; }
SpriteRef trophy() { static const SpriteRef s = whenUsed("trophy", 100, paintTrophy); return s; }
SpriteRef gift() { static const SpriteRef s = whenUsed("gift", 100, paintGift); return s; }
SpriteRef nitroFlame() { static const SpriteRef s = whenUsed("nitro flame", 100, paintNitroFlame); return s; }
SpriteRef speedometer() { static const SpriteRef s = whenUsed("speedometer", 100, paintSpeedometer); return s; }
// The outline's points run from x 8 to 195, hence the design width of 200.
SpriteRef car() { static const SpriteRef s = whenUsed("car", 200, paintCar); return s; }
SpriteRef gear() { static const SpriteRef s = whenUsed("gear", 100, paintGear); return s; }
SpriteRef play() { static const SpriteRef s = whenUsed("play", 100, paintPlay); return s; }
SpriteRef arrowRight() { static const SpriteRef s = whenUsed("arrow right", 100, paintArrowRight); return s; }
SpriteRef arrowLeft() { static const SpriteRef s = whenUsed("arrow left", 100, paintArrowLeft); return s; }
SpriteRef check() { static const SpriteRef s = whenUsed("check", 100, paintCheck); return s; }
SpriteRef close() { static const SpriteRef s = whenUsed("close", 100, paintClose); return s; }
SpriteRef pause() { static const SpriteRef s = whenUsed("pause", 100, paintPause); return s; }
SpriteRef home() { static const SpriteRef s = whenUsed("home", 100, paintHome); return s; }
SpriteRef restart() { static const SpriteRef s = whenUsed("restart", 100, paintRestart); return s; }
SpriteRef volume() { static const SpriteRef s = whenUsed("volume", 100, paintVolume); return s; }
SpriteRef music() { static const SpriteRef s = whenUsed("music", 100, paintMusic); return s; }
// Shares its name with the shape function brought in above; the empty argument list tells them
// apart, as with star().
SpriteRef circle() { static const SpriteRef s = whenUsed("circle", 100, paintCircle); return s; }
// The radius of 25 units becomes 24 pixels at 96 per 100, so borders of 32 hold the whole curve
// and leave a plain middle to stretch.
SpriteRef roundedSquare() {
  // 96 pixels with 24-pixel corners; the border lets a sliced image keep its corners round.
  static const SpriteRef s = whenUsed("rounded square", 100, paintRoundedSquare, 96, {32, 32, 32, 32});
  return s;
}

}  // namespace platform::sprites
