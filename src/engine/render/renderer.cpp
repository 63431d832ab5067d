/*
 * The part shared by all renderers: it checks and stores settings, then hands them to the apply
 * hooks that each implementation supplies. Quality, detail overrides and the adaptive scale meet
 * in updateGovernor().
 */
#include "engine/render/renderer.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/usable_cores.h"
#include "engine/render/png_io.h"
#include "engine/render/quality_preset.h"

namespace engine {

namespace {
// Atomic, so renderers constructed on different threads still get different ids; counting starts
// at 1.
std::atomic<std::uint64_t> nextRendererId{1};
}

Renderer::Renderer() : id_(nextRendererId++) {}

bool Renderer::writePng(const std::string& path) {
  const Bitmap pixels = readPixels();
  std::string error;
  if (pixels.empty()) {
    log::error("screenshot '" + path + "' not written: this renderer draws no pixels");
    return false;
  }
  if (!engine::writePng(pixels, path, error)) {
    log::error("screenshot: " + error);
    return false;
  }
  return true;
}

void Renderer::setQuality(int level) {
  if (level < 0 || level >= kQualityLevels) {
    log::error("quality level " + std::to_string(level) + " is outside 0.." +
               std::to_string(kQualityLevels - 1) + "; clamped");
  }
  // The level is taken from the preset found, so an input of 7 is stored and applied as 5.
  quality_ = qualityPreset(level).level;
  applyQuality(quality_);
}

void Renderer::setDetailOverrides(const DetailOverrides& overrides) {
  if (overrides == overrides_) return;
  overrides_ = overrides;
  updateGovernor();
  applyQuality(quality_);
}

void Renderer::setAdaptiveScale(bool allowed) {
  adaptiveScale_ = allowed;
  updateGovernor();
}

// A scale the player chose, as a detail or through a quality, is kept as chosen.
void Renderer::updateGovernor() {
  const bool on = adaptiveScale_ && !overrides_.renderScale;
  // setEnabled() drops the frame times gathered so far, so it is called only on a real change.
  if (on != governor_.enabled()) governor_.setEnabled(on);
}

bool Renderer::modestMachine() const { return !scripted_ && modestMachine(softwareRasteriser(), usableCores()); }

bool Renderer::modestMachine(bool softwareRasteriser, int usableCores) {
  constexpr int kFewCores = 2;
  // Both conditions must hold: a software rasteriser with 2 cores is modest, with 3 it is not.
  return softwareRasteriser && usableCores <= kFewCores;
}

void Renderer::setScreenSleepAllowed(bool allowed) {
  screenSleepAllowed_ = allowed;
  applyScreenSleep(allowed);
}

}  // namespace engine
