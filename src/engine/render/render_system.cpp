/*
 * Turns the World into a frame description and draws it only when needed. endFrame() calls
 * prepare(), which fills frame_ and hashes it with the size, quality and overlays; if that
 * signature matches the last presented one, drawing stops there. Otherwise draw() renders frame_
 * and the overlays, and the result is presented. captureNow() takes the same path but writes a
 * file instead of presenting.
 */
#include "engine/render/render_system.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/frame_signature.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderSystem::describe(const World& world, FrameDesc& out) {
  const RenderSettings* settings = world.service<RenderSettings>();
  const Environment& env =
      settings && settings->skybox ? settings->skybox->environment : environment(SkyStyle::Day);
  applyEnvironment(out, env);
  // Comes after applyEnvironment() so that an enabled light's values win; without one the
  // environment's stay.
  if (Light* sun = world.findComponent<Light>(); sun != nullptr && sun->enabled()) {
    out.sun.direction = sun->transform().forward();
    out.sun.color = sun->color;
    out.sun.intensity = sun->intensity;
  }
  if (Camera* cam = Camera::current(world)) {
    out.camera.position = cam->transform().position();
    out.camera.rotation = cam->transform().rotation();
    out.camera.fieldOfView = cam->fieldOfView;
    out.camera.nearClip = cam->nearClip;
    out.camera.farClip = cam->farClip;
  }
  // The caller may pass the same description each frame, so the last frame's items must go first.
  out.items.clear();
  for (MeshRenderer* r : world.findComponents<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh) continue;
    out.items.push_back(DrawItem{r->mesh, r->transform().localToWorld(), r->material, r->castShadows});
  }
}

std::uint64_t RenderSystem::prepare(World& world, int width, int height) {
  describe(world, frame_);
  RunningHash hash;
  hash.add(width);
  hash.add(height);
  hash.add(renderer_.quality());
  const DetailOverrides& detail = renderer_.detailOverrides();
  // An unset override is hashed as -1, so shadows give three distinct values: -1 unset, 0 off, 1
  // on.
  hash.add(detail.renderScale.value_or(-1.0f));
  hash.add(detail.shadows ? (*detail.shadows ? 1 : 0) : -1);
  hash.add(detail.msaaSamples.value_or(-1));
  hash.add(detail.drawDistance.value_or(-1.0f));
  addToSignature(hash, frame_);
  // Overlays add to the hash as they build, so this must run before its value is taken.
  for (Overlay& overlay : overlays_) overlay.prepare(world, width, height, hash);
  return hash.value();
}

void RenderSystem::draw(int width, int height) {
  renderer_.beginFrame(width, height);
  renderer_.render3D(frame_);
  for (Overlay& overlay : overlays_) overlay.draw(width, height);
}

void RenderSystem::endFrame(World& world) {
  if (shown_ && !shown_()) return;
  int width = 1280, height = 720;
  if (size_) size_(width, height);
  const std::uint64_t signature = prepare(world, width, height);
  if (skipUnchanged_ && !redraw_ && signature == lastSignature_) return;
  draw(width, height);
  renderer_.endFrame();
  if (present_) present_();
  ++presented_;
  // Remembered only once presented, so skipped or hidden frames are still compared with what the
  // screen holds.
  lastSignature_ = signature;
  redraw_ = false;
}

bool RenderSystem::captureNow(World& world, const std::string& pngPath) {
  int width = 1280, height = 720;
  if (size_) size_(width, height);
  prepare(world, width, height);
  draw(width, height);
  // Read before endFrame(), while the frame is still open. present_, presented_ and lastSignature_
  // are left alone, so a capture does not affect which frames are skipped.
  const bool ok = renderer_.writePng(pngPath);
  renderer_.endFrame();
  return ok;
}

}  // namespace engine
