#pragma once
// The UI's typefaces as file bytes: DejaVu Sans and DejaVu Sans Bold from the system's fonts,
// found at run time through fontconfig, wherever the distribution keeps them. Without them the UI
// still reads: it falls back to the small pixel font built into Dear ImGui, for both weights,
// and says so in one error line.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct FontBytes {
  std::string name;  // file path, or "built-in" for the fallback
  std::vector<unsigned char> data;
};

struct UiFontFiles {
  FontBytes regular;
  FontBytes bold;
  bool fallback = false;  // the built-in font stands in for a missing file
};

// The folder the product's font variable names (product_names.h), when set, is searched first
// for DejaVuSans.ttf and DejaVuSans-Bold.ttf;
// then fontconfig is asked for the family by name.
UiFontFiles loadUiFonts();

// The file fontconfig holds for the family at this weight (bold or regular, upright, normal
// width), or empty when it has no such face: its nearest other font does not count.
std::string fontconfigFile(const std::string& family, bool bold);

// A TrueType or OpenType file, checked for a font header; nullopt with the reason in error.
std::optional<FontBytes> readFontFile(const std::string& path, std::string& error);
// True when the bytes start like a TrueType/OpenType font or collection.
bool looksLikeFont(const std::vector<unsigned char>& data);
// Dear ImGui's built-in pixel font (ProggyClean) as TrueType bytes.
FontBytes builtInFont();

}  // namespace engine
