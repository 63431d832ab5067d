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

std::u32string printableAscii() {
  std::u32string out;
  for (char32_t c = 0x20; c < 0x7f; ++c) out.push_back(c);
  return out;
}

}  // namespace

UiFonts::UiFonts() : UiFonts(loadUiFonts()) {}

UiFonts::UiFonts(UiFontFiles files) : fallback_(files.fallback) {
  const bool sameFile = files.bold.name == files.regular.name;
  regular_ = atlas_.addFace(openFace(std::move(files.regular), fallback_));
  bold_ = sameFile ? regular_ : atlas_.addFace(openFace(std::move(files.bold), fallback_));
  const std::u32string ascii = printableAscii();
  atlas_.preload(regular_, ascii);
  if (bold_ != regular_) atlas_.preload(bold_, ascii);
}

}  // namespace engine
