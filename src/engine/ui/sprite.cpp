/*
 * Makes sprites either with their pixels ready or with a painter that runs on first use. create
 * checks the size and byte count of ready pixels, and draw paints at once and passes the result to
 * it. drawWhenUsed wraps its per-pixel function in a whole-picture painter for paintWhenUsed,
 * which stores it unrun. pixels() later runs that painter once and keeps the result, so a deferred
 * picture's byte count is checked there.
 */
#include "engine/ui/sprite.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/parallel_rows.h"

namespace engine {

namespace {

// Adding 0.5 rounds to the nearest byte instead of cutting down: 0.5 becomes 128, and the clamp
// keeps the result within 0..255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f); }

// Sprites are made at scene build time; a few megapixels is far beyond any UI picture.
constexpr long long kMaxPixels = 16LL * 1024 * 1024;

// Rows are painted side by side on a few threads: a full-screen picture is tens of ms on one.
constexpr int kMinRowsPerThread = 24;

std::vector<std::uint8_t> paint(int width, int height, const std::function<Color(int x, int y)>& pixel) {
  // Sized in full before the threads start, so no write can move the buffer.
  std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  parallelRows(height, kMinRowsPerThread, [&](int begin, int end) {
    // Each band writes from its own offset, so threads share no bytes: row 24 of a 100 pixel wide
    // picture starts at byte 9600.
    std::uint8_t* out = rgba.data() + static_cast<size_t>(begin) * static_cast<size_t>(width) * 4;
    for (int y = begin; y < end; ++y)
      for (int x = 0; x < width; ++x) {
        const Color c = pixel(x, y);
        *out++ = toByte(c.r);
        *out++ = toByte(c.g);
        *out++ = toByte(c.b);
        *out++ = toByte(c.a);
      }
  });
  return rgba;
}

bool drawable(int width, int height, bool hasPainter) {
  // Widening before the multiplication matters: 65536 x 65536 does not fit a 32-bit int and could
  // slip past the limit.
  return width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxPixels && hasPainter;
}

}  // namespace

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, SpriteBorder border)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)), border_(border) {}

SpriteRef Sprite::create(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                         SpriteBorder border) {
  const long long count = static_cast<long long>(width) * height;
  if (width <= 0 || height <= 0 || count > kMaxPixels) {
    log::error("sprite '" + name + "': size " + std::to_string(width) + "x" + std::to_string(height) +
               " is not a usable picture size");
    return nullptr;
  }
  if (rgba.size() != static_cast<size_t>(count) * 4) {
    log::error("sprite '" + name + "': " + std::to_string(rgba.size()) + " bytes of pixels for a " +
               std::to_string(width) + "x" + std::to_string(height) + " picture, which needs " +
               std::to_string(count * 4));
    return nullptr;
  }
  // The constructor is private so every sprite is made (and checked) here.
  return SpriteRef(new Sprite(std::move(name), width, height, std::move(rgba), border));
}


SpriteRef Sprite::draw(std::string name, int width, int height, const std::function<Color(int x, int y)>& pixel,
                       SpriteBorder border) {
  // create is called with no pixels on purpose: it fails either its size check or its byte check,
  // logs the error and gives null. A huge size is thus refused before paint allocates anything.
  if (!drawable(width, height, static_cast<bool>(pixel))) return create(std::move(name), width, height, {}, border);
  return create(std::move(name), width, height, paint(width, height, pixel), border);
}

SpriteRef Sprite::drawWhenUsed(std::string name, int width, int height, std::function<Color(int x, int y)> pixel,
                               SpriteBorder border) {
  // An empty pixel function must be caught here, since the lambda below is never empty and would
  // pass the check in paintWhenUsed.
  if (!drawable(width, height, static_cast<bool>(pixel))) return create(std::move(name), width, height, {}, border);
  return paintWhenUsed(std::move(name), width, height,
                       [width, height, pixel = std::move(pixel)] { return paint(width, height, pixel); }, border);
}

SpriteRef Sprite::paintWhenUsed(std::string name, int width, int height, std::function<std::vector<std::uint8_t>()> rgba,
                                SpriteBorder border) {
  if (!drawable(width, height, static_cast<bool>(rgba))) return create(std::move(name), width, height, {}, border);
  // The constructor is used directly because create would refuse the still empty pixels.
  auto sprite = SpriteRef(new Sprite(std::move(name), width, height, {}, border));
  sprite->painter_ = std::move(rgba);
  return sprite;
}

const std::vector<std::uint8_t>& Sprite::pixels() const {
  // Threads that ask at the same time wait for one painting and then read the same buffer. If the
  // painter throws, the flag stays unset and painter_ is kept, so a later call tries again.
  std::call_once(painted_, [this] {
    // Sprites made by create have no painter and already hold their pixels.
    if (!painter_) return;
    std::vector<std::uint8_t> rgba = painter_();
    painter_ = nullptr;  // what it held goes with it
    if (rgba.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
      pixels_ = std::move(rgba);
    } else {
      log::error("sprite '" + name_ + "': its painter gave " + std::to_string(rgba.size()) + " bytes for a " +
                 std::to_string(width_) + "x" + std::to_string(height_) + " picture; drawn blank");
      pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    }
  });
  return pixels_;
}

}  // namespace engine
