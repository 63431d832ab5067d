#pragma once
// Draws the World each frame: gathers the current camera, the sun, the sky and every shown mesh
// renderer into a frame description, renders it, then runs the overlay painters (the UI) into
// the same frame. Installed only when there is a real renderer; headless runs skip all of it.
//
// A frame that would show exactly what the last presented one shows (a menu at rest) is neither
// drawn nor swapped: the screen keeps it, and the game's loop sleeps instead. Any change of the
// scene, the UI, the size or the quality draws again, and so does redrawNextFrame().
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/running_hash.h"
#include "engine/core/system.h"
#include "engine/render/frame_desc.h"

namespace engine {

class Renderer;

class RenderSystem final : public System {
 public:
  struct Overlay {
    // Builds what the overlay draws this frame and hashes it into the frame's signature.
    std::function<void(World&, int width, int height, RunningHash&)> prepare;
    // Draws what prepare built, after the 3D pass.
    std::function<void(int width, int height)> draw;
  };
  using SizeSource = std::function<void(int& width, int& height)>;
  using Present = std::function<void()>;
  using Shown = std::function<bool()>;  // false while nothing drawn would be seen (minimised)

  RenderSystem(Renderer& renderer, SizeSource size, Present present)
      : renderer_(renderer), size_(std::move(size)), present_(std::move(present)) {}
  void addOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }
  void setShownSource(Shown shown) { shown_ = std::move(shown); }
  // Whether frames equal to the last presented one are left undrawn (on by default; benchmarks
  // that measure drawing turn it off).
  void setSkipUnchanged(bool skip) { skipUnchanged_ = skip; }
  // The screen lost what it showed (uncovered, resized): the next frame draws whatever it is.
  void redrawNextFrame() { redraw_ = true; }
  // Frames drawn and presented so far (screenshots not counted).
  std::uint64_t presentedFrames() const { return presented_; }

  void endFrame(World& world) override;
  // Draws the World as it is now into a PNG, without advancing it; false (logged) on failure.
  bool captureNow(World& world, const std::string& pngPath);
  // The description of what the World shows now (also used by tests and benchmarks).
  static void describe(const World& world, FrameDesc& out);

 private:
  Renderer& renderer_;  // owned by the runtime, which outlives its systems' use of it
  // Describes and prepares the frame; returns its signature.
  std::uint64_t prepare(World& world, int width, int height);
  void draw(int width, int height);
  SizeSource size_;
  Present present_;
  Shown shown_;
  std::uint64_t presented_ = 0;
  bool skipUnchanged_ = true;
  bool redraw_ = true;
  std::uint64_t lastSignature_ = 0;
  std::vector<Overlay> overlays_;
  FrameDesc frame_;
};

}  // namespace engine
