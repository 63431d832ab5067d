#pragma once
// The developer's overlay, toggled with F3 in the window: frame time and rate, the active scene,
// the object count, the deferred calls waiting to run, and sections of lines that any system
// adds. Plain data and paint commands, so it works (and is tested) headless; the UI painter
// draws it on top of everything.
//
//   auto section = engine::DebugOverlay::install(world).addSection("Network", [this] {
//     return std::vector<std::string>{"requests: " + requestState()};
//   });   // keep `section` while the lambda's captures live
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/paint_command.h"
#include "engine/ui_draw/callback_list.h"

namespace engine {

class World;

class DebugOverlay {
 public:
  using Lines = std::function<std::vector<std::string>()>;
  static constexpr std::size_t kFrameHistory = 120;
  static constexpr std::size_t kMaxInvokesListed = 8;

  // The world's overlay, added as a service if it has none yet.
  static DebugOverlay& install(World& world);

  bool visible() const { return visible_; }
  void setVisible(bool on) { visible_ = on; }
  void toggle() { visible_ = !visible_; }

  // Sections follow the built-in lines, in the order added, each under its name.
  [[nodiscard]] Registration addSection(std::string name, Lines lines);

  // Records this frame's real duration; once per frame (a second call in the same frame, as a
  // screenshot makes, is ignored).
  void sample(const World& world);
  float averageFrameSeconds() const;
  float worstFrameSeconds() const;

  // Every line the overlay shows now.
  std::vector<std::string> lines(const World& world) const;
  // The overlay as paint commands for a screen of this size (nothing while hidden).
  void paint(const World& world, std::vector<PaintCommand>& out, Vec2 screen) const;

 private:
  bool visible_ = false;
  CallbackList<Lines> sections_;
  std::deque<float> frames_;
  std::uint64_t lastSampledFrame_ = ~0ULL;
};

}  // namespace engine
