/*
 * Writes the bytes to a temporary file beside the target, lets the stream go out of scope to close
 * it, then renames it over the target.
 */
#include "engine/core/file_replace.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::filesystem::path temp = path;
  // Adds to the full name, so save.dat is first written as save.dat.part.
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      // Read errno before the removal below, which may change it.
      error = "cannot write '" + path.string() + "': " + std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    error = "cannot write '" + path.string() + "': " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
