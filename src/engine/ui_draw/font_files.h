#pragma once
// The UI's typefaces as file bytes: DejaVu Sans and DejaVu Sans Bold from the system's fonts,
// found at run time. Without them the UI still reads: it falls back to the small pixel font built
// into Dear ImGui, for both weights, and says so in one error line.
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

// Folders searched, in order: the one the product's font variable names (product_names.h), then
// fonts/truetype/dejavu under each of
// $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
std::vector<std::string> uiFontFolders();
UiFontFiles loadUiFonts();

// A TrueType or OpenType file, checked for a font header; nullopt with the reason in error.
std::optional<FontBytes> readFontFile(const std::string& path, std::string& error);
// True when the bytes start like a TrueType/OpenType font or collection.
bool looksLikeFont(const std::vector<unsigned char>& data);
// Dear ImGui's built-in pixel font (ProggyClean) as TrueType bytes.
FontBytes builtInFont();

}  // namespace engine
