#pragma once
// A world service: the folder beside the saved profile where the game may keep files of its own.
// Absent when nothing may outlive the process (an in-memory profile, one that cannot be written).
#include <filesystem>

namespace engine {

struct SaveFolder {
  std::filesystem::path path;
};

}  // namespace engine
