#include "engine/ui_draw/ui_fonts.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

std::unique_ptr<FontFace> openFace(FontBytes bytes, bool& fallback) {
  std::string error;
  if (auto face = FontFace::create(std::move(bytes), error)) return face;
  log::error("UI font: " + error + "; using the small built-in font");
  fallback = true;
  return FontFace::create(builtInFont(), error);
}

}  // namespace

UiFonts::UiFonts() : UiFonts(loadUiFonts()) {}

UiFonts::UiFonts(UiFontFiles files) : fallback_(files.fallback) {
  const bool sameFile = files.bold.name == files.regular.name;
  regular_ = atlas_.addFace(openFace(std::move(files.regular), fallback_));
  bold_ = sameFile ? regular_ : atlas_.addFace(openFace(std::move(files.bold), fallback_));
  // Glyphs are rendered when a text first needs them, so start-up pays only for the splash's few.
}

}  // namespace engine
