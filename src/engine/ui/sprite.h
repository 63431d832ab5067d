#pragma once
// A picture for UI images: a name and RGBA pixels drawn in code. Sprites never change once made,
// so they are shared freely (SpriteRef) and a drawing backend may cache its texture per sprite.
// A null SpriteRef means a plain colour rectangle.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ui/color.h"

namespace engine {

// Nine-slice borders in pixels of the picture.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  // rgba: width * height * 4 bytes, top row first. A size that does not fit the pixels, or an
  // empty picture, is refused with an error line naming the sprite, and gives null.
  static SpriteRef create(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                          SpriteBorder border = {});
  // Drawn in code: pixel(x, y) gives each pixel's colour, x rightwards, y downwards from the top row.
  // Rows are painted on several threads at once, so pixel must only read what it shares.
  static SpriteRef draw(std::string name, int width, int height, const std::function<Color(int x, int y)>& pixel,
                        SpriteBorder border = {});
  // The same, drawn when its pixels are first asked for (a drawing backend asks, a headless run
  // never does): a large picture costs nothing until it is shown. pixel is kept until then, so
  // it must own what it uses.
  static SpriteRef drawWhenUsed(std::string name, int width, int height, std::function<Color(int x, int y)> pixel,
                                SpriteBorder border = {});
  // The same with the whole picture made at once: rgba gives width * height * 4 bytes, top row
  // first (other sizes are drawn blank, with an error line).
  static SpriteRef paintWhenUsed(std::string name, int width, int height,
                                 std::function<std::vector<std::uint8_t>()> rgba, SpriteBorder border = {});

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const;
  const SpriteBorder& border() const { return border_; }
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

 private:
  Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, SpriteBorder border);

  std::string name_;
  int width_;
  int height_;
  // Painted at most once, on first use, when the sprite was made with a painter to run later.
  mutable std::once_flag painted_;
  mutable std::function<std::vector<std::uint8_t>()> painter_;
  mutable std::vector<std::uint8_t> pixels_;
  SpriteBorder border_;
};

}  // namespace engine
