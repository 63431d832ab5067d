/*
 * Draws frame descriptions with OpenGL. createGlRenderer loads the entry points, builds the sky
 * program and hands it to GlRenderer. In each frame beginFrame sizes the scene target and the
 * shadow map, render3D draws with them, and endFrame checks for GL errors. render3D hashes the
 * frame with the settings and either restores the kept view or calls drawScene, which sorts the
 * items, fills the shadow map, then draws opaque items, sky and blended items and presents the
 * result. The passes share GL state, so each depends on what the one before it left set.
 */
#include "engine/render/gl_renderer.h"

#include "engine/render/gl/gl_api.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/running_hash.h"
#include "engine/render/camera_view.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/device_name.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/view_cache.h"
#include "engine/render/frame_signature.h"
#include "engine/render/quality_preset.h"
#include "engine/window/window.h"
#include "engine/window/window_native.h"

#include <SDL.h>

namespace engine {

namespace {

// Uniform locations of the lit program, looked up once.
struct LitUniforms {
  int model, normalMatrix, viewProjection, uvTransform, texture, color, emission, unlit, specular;
  int toSun, sunColor, ambient, cameraPos, fogColor, fog;
  int lightViewProjection, normalOffset, shadowMap, shadowTexel;

  explicit LitUniforms(gl::ShaderProgram& p)
      : model(p.location("u_model")), normalMatrix(p.location("u_normalMatrix")),
        viewProjection(p.location("u_viewProjection")), uvTransform(p.location("u_uvTransform")),
        texture(p.location("u_texture")), color(p.location("u_color")), emission(p.location("u_emission")),
        unlit(p.location("u_unlit")), specular(p.location("u_specular")), toSun(p.location("u_toSun")),
        sunColor(p.location("u_sunColor")), ambient(p.location("u_ambient")), cameraPos(p.location("u_cameraPos")),
        fogColor(p.location("u_fogColor")), fog(p.location("u_fog")),
        lightViewProjection(p.location("u_lightViewProjection")), normalOffset(p.location("u_normalOffset")),
        shadowMap(p.location("u_shadowMap")), shadowTexel(p.location("u_shadowTexel")) {}
};

struct LitProgram {
  gl::ShaderProgram program;
  LitUniforms u;
  // Members are initialised in declaration order, so program is already filled when u looks up its
  // locations. Swapping the two fields would query a program that does not exist yet.
  explicit LitProgram(gl::ShaderProgram p) : program(std::move(p)), u(program) {}
};

// A negative kernel means no shadows and yields no defines at all, while 1 yields SHADOWS 1 and
// SHADOW_KERNEL 1. The text is put into the shader build, so each value makes a separate program.
std::string litDefines(int kernel) {
  if (kernel < 0) return "";
  return "#define SHADOWS 1\n#define SHADOW_KERNEL " + std::to_string(kernel) + "\n";
}

// A program built the first time a frame needs it: start-up compiles only what the first frame
// draws (a menu draws no lit meshes and no shadows). A program that does not build logs once
// and stays missing, and what needs it is left undrawn.
template <typename Program>
class ProgramWhenUsed {
 public:
  ProgramWhenUsed(gl::ContextRef context, std::string_view vertex, std::string_view fragment, std::string defines)
      : context_(std::move(context)), vertex_(vertex), fragment_(fragment), defines_(std::move(defines)) {}

  // The first call compiles and may stall that frame. The pointer leads into program_, so it is
  // good only while this object stays in place, and callers must handle null after a failed build.
  Program* get() {
    if (!program_ && !failed_) {
      std::string error;
      if (auto built = gl::ShaderProgram::build(context_, vertex_, fragment_, defines_, error)) {
        program_.emplace(std::move(*built));
      } else {
        failed_ = true;
        log::error("OpenGL shader program left out: " + error);
      }
    }
    return program_ ? &*program_ : nullptr;
  }

 private:
  gl::ContextRef context_;
  // These are views, not copies: the source text must outlive this object, since the build can
  // come many frames after construction.
  std::string_view vertex_, fragment_;
  std::string defines_;
  std::optional<Program> program_;
  bool failed_ = false;
};

Vec3 rgb(Rgba c) { return {c.r, c.g, c.b}; }

class GlRenderer final : public Renderer {
 public:
  GlRenderer(gl::ContextRef context, gl::ShaderProgram sky, bool softwareRasteriser)
      : context_(context), sky_(std::move(sky)),
        depth_(context, gl::shaders::kDepthVertex, gl::shaders::kDepthFragment, ""), target_(context),
        view_(context), shadow_(context), samplers_(context), softwareRasteriser_(softwareRasteriser) {
    // Kernels -1 to 2 fill lit_[0] to lit_[3], the order in which drawScene picks them. Nothing is
    // compiled here.
    for (int kernel = -1; kernel <= 2; ++kernel)
      lit_.emplace_back(context, gl::shaders::kLitVertex, gl::shaders::kLitFragment, litDefines(kernel));
    // The sky is drawn without vertex attributes, but a core profile still refuses to draw with no
    // vertex array bound.
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    emptyVao_ = gl::VertexArray(context, name);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    // One white pixel is bound for items without a texture, so drawItems needs no separate path
    // for plain colours.
    const Bitmap white(1, 1, Pixel{255, 255, 255, 255});
    whiteTexture_ = std::make_unique<gl::GlTexture>(context, id(), white, TextureSampling{});
    // A base class constructor cannot reach these overrides, so the starting settings are applied
    // here, once samplers_ exists.
    applyQuality(quality());
    applyScreenSleep(screenSleepAllowed());
  }

  bool softwareRasteriser() const override { return softwareRasteriser_; }

  MeshHandle createMesh(const MeshData& data) override {
    // GlMesh copies and narrows indices without checking them, so bad data has to stop here. The
    // caller gets a null handle.
    if (const std::string problem = validateMesh(data); !problem.empty()) {
      log::error("mesh refused: " + problem);
      return nullptr;
    }
    return std::make_shared<gl::GlMesh>(context_, id(), data);
  }

  TextureHandle createTexture(const Bitmap& bitmap, TextureSampling sampling) override {
    if (bitmap.empty()) {
      log::error("texture refused: the picture is empty");
      return nullptr;
    }
    return std::make_shared<gl::GlTexture>(context_, id(), bitmap, sampling);
  }

  void beginFrame(int width, int height) override {
    // A minimised window may report 0 by 0. Keeping both sides at 1 or more protects the aspect
    // ratio in drawScene from a division by zero.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // The sample count is capped by the device: a preset of 8 on a device that allows 4 asks for
    // 4.
    target_.prepare(width_, height_, governor_.scale(preset_.renderScale), std::min(preset_.msaaSamples, maxSamples_));
    shadow_.prepare(preset_.shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
  }

  void render3D(const FrameDesc& frame) override;

  void endFrame() override {
    ++stats_.frames;
#ifdef __EMSCRIPTEN__
    // A browser answers glGetError only once its GPU process has run every command before it,
    // which stalls the frame: ask once a second.
    if (stats_.frames % 60 != 0) return;
#endif
    // glGetError is asked even after a report, which clears the flag, but just the first error in
    // the renderer's life is logged. It may stem from any GL call since the previous check, not
    // only from this frame.
    if (const GLenum err = glGetError(); err != GL_NO_ERROR && !reportedGlError_) {
      reportedGlError_ = true;
      log::error("OpenGL error " + std::to_string(err) + " during a frame");
    }
  }

  // Reads the window's back buffer at the size given to the last beginFrame, so it has to run
  // before the buffers are swapped, after which their content is undefined. GL returns the bottom
  // row first while bitmaps start at the top, hence the flip.
  Bitmap readPixels() override {
    Bitmap out(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.bytes());
    out.flipVertically();
    for (Pixel& p : out.pixels()) p.a = 255;  // the screen is opaque whatever alpha was written
    return out;
  }

 protected:
  // The anisotropy takes effect at once, while a new render scale, sample count or shadow map size
  // waits for the next beginFrame.
  void applyQuality(int level) override {
    preset_ = withOverrides(qualityPreset(level, softwareRasteriser_), detailOverrides());
    // Software rasterisers filter anisotropically per sample at a huge cost (whole seconds per
    // frame with multisampling); GPUs do it almost for free.
    samplers_.setAnisotropy(softwareRasteriser_ ? 1.0f : static_cast<float>(preset_.anisotropy));
  }
  void applyScreenSleep(bool allowed) override {
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
  }

 private:
  // The lit program in use, with the frame's light, camera and fog.
  void useLit(LitProgram& lit, const FrameDesc& frame, const Mat4& viewProjection, Vec3 toSun, Rgba fogColor, Vec3 fog);
  void drawShadowMap(const FrameDesc& frame, const Mat4& lightViewProjection, gl::ShaderProgram& depth);
  void drawItems(const FrameDesc& frame, const std::vector<std::uint32_t>& order, LitProgram& lit);
  void drawSky(const FrameDesc& frame, const Mat4& projection, const Mat4& view);
  void drawScene(const FrameDesc& frame);

  gl::ContextRef context_;
  std::vector<ProgramWhenUsed<LitProgram>> lit_;  // [0] without shadows, then one per shadow kernel
  gl::ShaderProgram sky_;  // built at start: every frame draws the sky
  ProgramWhenUsed<gl::ShaderProgram> depth_;
  gl::SceneTarget target_;
  gl::ViewCache view_;
  gl::ShadowMap shadow_;
  gl::Samplers samplers_;
  gl::VertexArray emptyVao_;
  std::unique_ptr<gl::GlTexture> whiteTexture_;
  QualityPreset preset_;
  // Kept as fields so that their storage is reused from frame to frame. The indices in both refer
  // to the items of the frame being drawn and mean nothing after it.
  DrawOrder order_;
  std::vector<std::uint32_t> casters_;
  DrawItemReporter reporter_;
  bool softwareRasteriser_ = false;
  int maxSamples_ = 0;
  int width_ = 1, height_ = 1;
  bool reportedGlError_ = false;
};

// Everything that changes the picture has to go into this hash. A setting left out would let an
// old view be restored after that setting changed.
void GlRenderer::render3D(const FrameDesc& frame) {
  RunningHash hash;
  hash.add(width_);
  hash.add(height_);
  // The preset as the overrides left it: each of its fields changes the picture.
  hash.add(preset_.level);
  // The governor's result is hashed, not the preset's plain scale, because that result is what
  // sizes the scene target.
  hash.add(governor_.scale(preset_.renderScale));
  hash.add(preset_.msaaSamples);
  hash.add(preset_.drawDistance);
  hash.add(preset_.shadowMapSize);
  hash.add(preset_.shadowFilterTaps);
  hash.add(preset_.shadowDistance);
  hash.add(preset_.anisotropy);
  addToSignature(hash, frame);
  const std::uint64_t signature = hash.value();
  stats_.viewReused = keepsUnchangedView_ && view_.restore(signature, width_, height_);
  // A restored view skips drawScene, so its item, draw call and triangle counts are left
  // untouched. The state set here is the same plain state that drawScene leaves for the overlay.
  if (stats_.viewReused) {
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    return;
  }
  drawScene(frame);
  if (keepsUnchangedView_) view_.drawn(signature, width_, height_);
  else view_.forget();
}

void GlRenderer::drawScene(const FrameDesc& frame) {
  const CameraDesc& cam = frame.camera;
  // The shorter distance wins: a camera reaching 1000 with a draw distance of 600 is drawn to 600.
  // Projection, culling, fog and shadow reach all use this value and must agree on it.
  const float farClip = std::min(cam.farClip, preset_.drawDistance);
  const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
  const Mat4 view = viewMatrix(cam);
  const Mat4 projection = projectionMatrix(cam, aspect, farClip);
  const Mat4 viewProjection = projection * view;
  buildDrawOrder(frame, Frustum::fromViewProjection(viewProjection), id(), reporter_, order_);
  stats_.itemsSubmitted = static_cast<int>(frame.items.size());
  stats_.culled = order_.culled;
  stats_.refused = order_.refused;
  // Counted up in drawItems, so shadow casters and the sky are not included.
  stats_.drawCalls = 0;
  stats_.triangles = 0;

  // Nothing but sky (the menus): drawn straight into the window at its own resolution, so the
  // scene buffers' resolve and scaled copy are first used (and built by the driver) in a frame
  // that has something to show in them.
  if (frame.items.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the scissor box and the colour mask, so anything set earlier is undone before
    // clearing.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawSky(frame, projection, view);
    glBindVertexArray(0);
    // drawSky switches culling back on as it ends, so it has to be switched off again for the
    // overlay.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    return;
  }

  // The sun direction is the way the light travels, so it is negated to point at the sun.
  const Vec3 toSun = normalize(-frame.sun.direction);
  // Shadows need a map and a sun more than about 1.1 degrees above the horizon (sine 0.02). The
  // default direction gives a height of about 0.81 and passes. The depth program is requested
  // last, so it is not compiled until a frame meets the other conditions; if it fails, the frame
  // is drawn without shadows.
  gl::ShaderProgram* depth = preset_.shadowMapSize > 0 && shadow_.size() > 0 && toSun.y > 0.02f ? depth_.get() : nullptr;
  const bool shadows = depth != nullptr;
  Mat4 lightViewProjection;
  if (shadows) {
    // The mapped area is pushed ahead of the camera, where shadows are seen. With a reach of 60
    // its centre lies 27 in front and 36 is passed as its extent, spanning from 9 behind the
    // camera to 63 ahead.
    const Vec3 forward = cam.rotation * Vec3::forward();
    const float reach = std::min(preset_.shadowDistance, farClip);
    const Vec3 centre = cam.position + forward * (reach * 0.45f);
    lightViewProjection = gl::sunViewProjection(toSun, centre, reach * 0.6f, shadow_.size());
    drawShadowMap(frame, lightViewProjection, *depth);
  }

  // The shadow pass leaves its own target bound and culling off, so target and state are set in
  // full here. The masks and the scissor test come before glClear, which obeys them.
  target_.bind();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Front faces wind clockwise on screen, the reverse of GL's default, so GL_CCW is put back
  // before the overlay draws.
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const Rgba clear = frame.sky.horizon;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Fog ends before the draw distance, so nothing pops out of existence at the far plane.
  const float fogEnd = std::min(frame.fog.end, farClip * 0.98f);
  // With a draw distance of 150, the default fog of 80 to 600 becomes 73.5 to 147.
  const float fogStart = std::min(frame.fog.start, fogEnd * 0.5f);
  // When the preset pulls the far plane in, fog is forced on even if the scene has none, to hide
  // the cut. It then takes the horizon colour so that distant items fade towards the sky.
  const bool fogOn = frame.fog.enabled || farClip < cam.farClip;
  const Rgba fogColor = frame.fog.enabled ? frame.fog.color : frame.sky.horizon;

  // Tap counts of 1, 4 and 9 give kernels 0, 1 and 2; 9 taps therefore use lit_[3], as lit_[0] is
  // the variant without shadows.
  const std::size_t kernel = static_cast<std::size_t>(preset_.shadowFilterTaps >= 9 ? 2 : (preset_.shadowFilterTaps >= 4 ? 1 : 0));
  // Without its program the meshes are left out; the sky is still drawn.
  LitProgram* lit = lit_[shadows ? 1 + kernel : 0].get();
  if (lit != nullptr) {
    // The fog vector holds the start, one over the length and an on/off factor. For fog from 73.5
    // to 147 the middle value is 1 / 73.5, about 0.0136; the floor of 0.01 avoids dividing by zero
    // when the fog has no length.
    useLit(*lit, frame, viewProjection, toSun, fogColor, Vec3{fogStart, 1.0f / std::max(fogEnd - fogStart, 0.01f), fogOn ? 1.0f : 0.0f});
    if (shadows) {
      const LitUniforms& u = lit->u;
      lit->program.set(u.lightViewProjection, lightViewProjection);
      lit->program.setInt(u.shadowMap, 1);
      lit->program.set(u.shadowTexel, 1.0f / static_cast<float>(shadow_.size()));
      const float reach = std::min(preset_.shadowDistance, farClip);
      // reach * 1.2 is twice the reach * 0.6 given to sunViewProjection, so the two factors must
      // change together. For a reach of 60 and a map of 1024 the offset is 2.5 * 72 / 1024, about
      // 0.18.
      lit->program.set(u.normalOffset, 2.5f * reach * 1.2f / static_cast<float>(shadow_.size()));
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, shadow_.texture());
      // drawItems binds its textures to whichever unit is active, so unit 0 must be active again
      // or it would replace the shadow map.
      glActiveTexture(GL_TEXTURE0);
    }
    drawItems(frame, order_.opaque, *lit);
  }

  // The sky fills whatever the opaque pass left at the far plane.
  drawSky(frame, projection, view);

  if (lit != nullptr && !order_.transparent.empty()) {
    // The sky switched programs. Uniforms stay with their program, so making it current is enough
    // and useLit need not run again.
    lit->program.use();
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.25 over 1 gives 0.25 +
    // 0.75 = 1, where the colour factors would give about 0.81.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque items still hide blended ones, but blended items write no
    // depth and cannot cut out others drawn after them.
    glDepthMask(GL_FALSE);
    drawItems(frame, order_.transparent, *lit);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  // A bound sampler overrides the settings of whatever texture is on unit 0, so it is released
  // before present and the overlay use that unit.
  glBindSampler(0, 0);
  target_.present();
  // Leave plain state for the overlay.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

void GlRenderer::useLit(LitProgram& lit, const FrameDesc& frame, const Mat4& viewProjection, Vec3 toSun, Rgba fogColor,
                        Vec3 fog) {
  const LitUniforms& u = lit.u;
  lit.program.use();
  lit.program.set(u.viewProjection, viewProjection);
  lit.program.set(u.toSun, toSun);
  // Intensity is folded into the colour, so the shader gets a single value that may exceed 1.
  lit.program.set(u.sunColor, rgb(frame.sun.color) * frame.sun.intensity);
  lit.program.set(u.ambient, rgb(frame.ambient));
  lit.program.set(u.cameraPos, frame.camera.position);
  lit.program.set(u.fogColor, rgb(fogColor));
  lit.program.set(u.fog, fog);
  lit.program.setInt(u.texture, 0);
}

// Renders the casters' depth as seen from the sun. It leaves the shadow target bound and culling
// off, so the caller must bind its own target and reset the state.
void GlRenderer::drawShadowMap(const FrameDesc& frame, const Mat4& lightViewProjection, gl::ShaderProgram& depth) {
  collectShadowCasters(frame, Frustum::fromViewProjection(lightViewProjection), id(), casters_);
  shadow_.bindForWriting();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces cast: thin road slabs and open barriers have no closed back.
  glDisable(GL_CULL_FACE);
  // Pushes the stored depths slightly away from the light so that lit surfaces do not shadow
  // themselves. It is switched off after the loop, or it would shift the depths of the scene too.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  depth.use();
  const int model = depth.location("u_model");
  depth.set(depth.location("u_lightViewProjection"), lightViewProjection);
  for (const std::uint32_t i : casters_) {
    const DrawItem& item = frame.items[i];
    depth.set(model, item.model);
    // The cast is unchecked and holds only for meshes made by this renderer, which is why id() is
    // passed when the casters are collected.
    static_cast<const gl::GlMesh&>(*item.mesh).draw();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Expects the lit program in use, texture unit 0 active and culling on, and leaves culling on
// again. Texture and culling are changed only when an item differs from the one before it, which
// pays off because opaque items arrive grouped by state.
void GlRenderer::drawItems(const FrameDesc& frame, const std::vector<std::uint32_t>& order, LitProgram& lit) {
  const LitUniforms& u = lit.u;
  const Texture* boundTexture = nullptr;
  bool culling = true;
  glBindTexture(GL_TEXTURE_2D, whiteTexture_->name());
  for (const std::uint32_t i : order) {
    const DrawItem& item = frame.items[i];
    const Material& m = item.material;
    const Texture* texture = m.texture ? m.texture.get() : whiteTexture_.get();
    if (texture != boundTexture) {
      const auto* gpu = static_cast<const gl::GlTexture*>(texture);
      glBindTexture(GL_TEXTURE_2D, gpu->name());
      glBindSampler(0, samplers_.forSampling(gpu->sampling()));
      boundTexture = texture;
    }
    // The two are equal exactly when the state is wrong: a double-sided item while culling is on,
    // or a single-sided one while it is off.
    if (m.doubleSided == culling) {
      culling = !m.doubleSided;
      if (culling) glEnable(GL_CULL_FACE);
      else glDisable(GL_CULL_FACE);
    }
    lit.program.set(u.model, item.model);
    lit.program.setMat3(u.normalMatrix, normalMatrix(item.model));
    lit.program.set(u.uvTransform, m.textureTiling.x, m.textureTiling.y, m.textureOffset.x, m.textureOffset.y);
    lit.program.set(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
    lit.program.set(u.emission, rgb(m.emission));
    lit.program.set(u.unlit, m.unlit ? 1.0f : 0.0f);
    lit.program.set(u.specular, m.specular);
    static_cast<const gl::GlMesh&>(*item.mesh).draw();
    ++stats_.drawCalls;
    stats_.triangles += item.mesh->indexCount() / 3;
  }
  if (!culling) glEnable(GL_CULL_FACE);
}

void GlRenderer::drawSky(const FrameDesc& frame, const Mat4& projection, const Mat4& view) {
  // Clearing the translation keeps the sky centred on the camera, so it turns with the view but
  // never comes nearer as the camera moves.
  Mat4 rotationOnly = view;
  rotationOnly.m[12] = rotationOnly.m[13] = rotationOnly.m[14] = 0;
  const SkyDesc& sky = frame.sky;
  sky_.use();
  sky_.set(sky_.location("u_inverseViewProjection"), (projection * rotationOnly).inverse());
  sky_.set(sky_.location("u_zenith"), rgb(sky.zenith));
  sky_.set(sky_.location("u_horizon"), rgb(sky.horizon));
  sky_.set(sky_.location("u_ground"), rgb(sky.ground));
  sky_.set(sky_.location("u_exponent"), std::max(sky.gradientExponent, 0.05f));
  sky_.set(sky_.location("u_toSun"), normalize(-frame.sun.direction));
  sky_.set(sky_.location("u_sunColor"), rgb(sky.sunDiscColor));
  // Cosines shrink as angles grow, so the inner edge has the larger value: a size of 2 degrees
  // gives about 0.99939 outside and 0.99970 at 1.4 degrees inside.
  const float outer = std::cos(sky.sunDiscSize * kDegToRad);
  const float inner = std::cos(sky.sunDiscSize * 0.7f * kDegToRad);
  // No cosine reaches 2 or 3, so these limits switch the disc off, and the zero removes the glow.
  sky_.set(sky_.location("u_sun"), sky.sunDisc ? Vec3{outer, inner, sky.sunGlow} : Vec3{2, 3, 0});
  const Rgba fog = frame.fog.color;
  sky_.set(sky_.location("u_fogColor"), fog.r, fog.g, fog.b, frame.fog.enabled ? 0.6f : 0.0f);
  // The sky writes no depth, so the blended items that follow are tested against the opaque ones
  // alone. Culling and depth writes are switched on afterwards whatever they were before.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

}  // namespace

// Needs the window's context to be current. On failure it returns null with the reason in error.
std::unique_ptr<Renderer> createGlRenderer(Window& window, std::string& error) {
  gl::ContextRef context = window.native().lifetime;
#ifndef __EMSCRIPTEN__  // WebGL2 has every entry point linked in
  // Has to be set before glewInit, so that GLEW also loads functions the driver does not list
  // among its extensions.
  glewExperimental = GL_TRUE;
  const GLenum glewStatus = glewInit();
  // GLEW built for GLX reports "no GLX display" under EGL although every entry point loaded.
  if (glewStatus != GLEW_OK && glewStatus != 4 /* GLEW_ERROR_NO_GLX_DISPLAY */) {
    error = std::string("cannot load OpenGL functions: ") + reinterpret_cast<const char*>(glewGetErrorString(glewStatus));
    return nullptr;
  }
  // glewInit can leave an error flag behind; draining it keeps endFrame from reporting it as a
  // drawing error.
  while (glGetError() != GL_NO_ERROR) {
  }
  // Under GLEW these names are function pointers, null when the driver did not supply them.
  if (!glBlitFramebuffer || !glGenVertexArrays) {
    error = "the OpenGL context lacks version 3.3 functions";
    return nullptr;
  }
#endif
  // Unlike the programs built on first use, a sky that does not compile stops the renderer from
  // being created.
  auto sky = gl::ShaderProgram::build(context, gl::shaders::kSkyVertex, gl::shaders::kSkyFragment, "", error);
  if (!sky) return nullptr;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string deviceName = gl::deviceName();
  log::info(std::string("OpenGL ") + (version ? version : "?") + " on " + deviceName);
  // Software rasterisers are recognised by name. The flag selects their quality presets and turns
  // anisotropic filtering off.
  const bool software = deviceName.find("llvmpipe") != std::string::npos ||
                        deviceName.find("softpipe") != std::string::npos ||
                        deviceName.find("SwiftShader") != std::string::npos;
  return std::make_unique<GlRenderer>(context, std::move(*sky), software);
}

}  // namespace engine
