#pragma once
// PNG files for screenshots and visual checks.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

// Writes the bitmap as an RGBA PNG. On failure returns false, leaves no partial file behind and
// says why in error.
bool writePng(const Bitmap& bitmap, const std::string& path, std::string& error);

// Reads any PNG as RGBA; nullopt with the reason in error when the file is missing or not a PNG.
std::optional<Bitmap> readPng(const std::string& path, std::string& error);
// The same from a PNG file's bytes held in memory.
std::optional<Bitmap> decodePng(std::span<const unsigned char> bytes, std::string& error);

}  // namespace engine
