#pragma once
// Reading files that come from outside the game (data files, scripts, saved state) without ever
// hanging on a FIFO or reading a device or a huge file until memory runs out: only a regular file
// no larger than its limit is read.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Empty when path names a regular file of at most maxBytes (symbolic links followed) or nothing
// at all; else the problem in a few words ("not a regular file (a FIFO)", "larger than 1 MiB",
// ...). Never opens the file, so it never blocks.
std::optional<std::string> regularFileProblem(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The whole content of a regular file of at most maxBytes. On failure returns nullopt and sets
// problem ("cannot be opened: No such file or directory", "not a regular file (a folder)", ...).
// A FIFO is opened without blocking and refused; at most maxBytes + 1 bytes are ever read, so a
// file that grows while it is read is refused too.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           std::string& problem);

// "12 KiB", "16 MiB": limits as the error lines print them.
std::string byteSizeText(std::uintmax_t bytes);

}  // namespace engine
