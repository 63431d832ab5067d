/*
 * Converts between bitmaps and PNG data through stb, always with four bytes per pixel. Writing
 * goes to a sibling file that is then renamed; both readers decode with stb and share fromStb() to
 * turn the result into a Bitmap. The stb function bodies are compiled here, so no other source
 * file of the program may define the same implementation macros.
 */
#include "engine/render/png_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

bool writePng(const Bitmap& bitmap, const std::string& path, std::string& error) {
  if (bitmap.empty()) {
    error = "cannot write '" + path + "': the picture is empty";
    return false;
  }
  // Write next to the target and rename, so a failed write never leaves half a file under the name.
  const std::string temp = path + ".part";
  const int ok = stbi_write_png(temp.c_str(), bitmap.width(), bitmap.height(), 4, bitmap.bytes(),
                                bitmap.width() * 4);
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    error = "cannot write '" + path + "': " + ec.message();
    return false;
  }
  return true;
}

namespace {

// Takes over what stb decoded.
Bitmap fromStb(unsigned char* data, int w, int h) {
  Bitmap out(w, h);
  // Rows are tightly packed RGBA on both sides, so one copy does: a 2 x 3 picture is 24 bytes. The
  // stb buffer is freed right after and must not be used again.
  std::memcpy(out.bytes(), data, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return out;
}

}  // namespace

std::optional<Bitmap> readPng(const std::string& path, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // The last argument makes stb expand every file to RGBA; channels only receives the file's own
  // count, which may be 3.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read '" + path + "': " + stbi_failure_reason();
    return std::nullopt;
  }
  return fromStb(data, w, h);
}

std::optional<Bitmap> decodePng(std::span<const unsigned char> bytes, std::string& error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    error = std::string("not a PNG: ") + stbi_failure_reason();
    return std::nullopt;
  }
  return fromStb(data, w, h);
}

}  // namespace engine
