#pragma once
// The scenes a game can load, by name and by build number (their position in the list).
// A scene is built by a function that creates its objects in a World.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

struct SceneEntry {
  std::string name;
  std::function<void(World&)> build;
};

class SceneList {
 public:
  SceneList() = default;
  explicit SceneList(std::vector<SceneEntry> entries) : entries_(std::move(entries)) {}
  void add(std::string name, std::function<void(World&)> build) {
    entries_.push_back({std::move(name), std::move(build)});
  }
  int indexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
  }
  const SceneEntry* at(int index) const {
    return index >= 0 && static_cast<size_t>(index) < entries_.size() ? &entries_[static_cast<size_t>(index)] : nullptr;
  }
  size_t size() const { return entries_.size(); }
  const std::vector<SceneEntry>& entries() const { return entries_; }

 private:
  std::vector<SceneEntry> entries_;
};

}  // namespace engine
