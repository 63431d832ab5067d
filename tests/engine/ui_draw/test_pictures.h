#pragma once
// Plain pictures for the drawing tests, since the engine ships none: a disc of one colour (the
// same SpriteRef for the same name, so batching by picture can be checked) and a sliced square.
#include <map>
#include <string>

#include "engine/ui/vector_picture.h"

namespace engine::test_pictures {

inline SpriteRef disc(const std::string& name, Color color) {
  static std::map<std::string, SpriteRef> made;
  SpriteRef& sprite = made[name];
  if (!sprite) sprite = VectorPicture(100, 192).fill(shapes::circle({50, 50}, 49), color).make(name);
  return sprite;
}

// White, 96 pixels square with 32-pixel nine-slice borders.
inline SpriteRef slicedSquare() {
  static const SpriteRef sprite = VectorPicture(100, 96)
                                      .fill(shapes::box({50, 50}, {50, 50}, 25), Color::white())
                                      .make("sliced square", {32, 32, 32, 32});
  return sprite;
}

}  // namespace engine::test_pictures
