/*
 * Sets up shadow drawing from the sun: sunViewProjection() gives the matrix that maps the world
 * into the map's square, and ShadowMap owns the depth texture and the framebuffer that fills it.
 * prepare() must have made the texture before bindForWriting() directs drawing into it.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/gl_api.h"

#include <cmath>

namespace engine::gl {

Mat4 sunViewProjection(Vec3 toSun, Vec3 center, float radius, int mapSize) {
  const Vec3 dir = normalize(-toSun);
  // Within about 8 degrees of vertical the usual up vector is nearly parallel to the view
  // direction and gives no stable sideways axis.
  const Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3::forward() : Vec3::up();
  Mat4 view = Mat4::lookAt(Vec3::zero(), dir, up);
  const float texel = 2 * radius / static_cast<float>(mapSize > 0 ? mapSize : 1);
  Vec3 c = view.transformPoint(center);
  // With radius 32 and a 1024 map a texel is 0.0625 units, so 1.1 snaps to 1.0625. floor also
  // steps evenly through negative values, where truncation would make a double-width step at zero.
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  // The view was built at the origin, so its translation can simply be replaced to put the snapped
  // centre at the middle of the square.
  view.m[12] = -c.x;
  view.m[13] = -c.y;
  view.m[14] = -c.z;
  // Depth reaches well beyond the square so tall casters outside it still throw their shadow in.
  return Mat4::ortho(-radius, radius, -radius, radius, -4 * radius, 4 * radius) * view;
}

void ShadowMap::prepare(int size) {
  if (size == size_) return;
  size_ = size;
  fbo_ = {};
  texture_ = {};
  if (size == 0) return;
  GLuint name = 0;
  glGenTextures(1, &name);
  texture_ = TextureName(context_, name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // The default minifying filter expects mipmaps, and only level 0 exists here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &name);
  fbo_ = Framebuffer(context_, name);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.get(), 0);
  // With no colour attachment, desktop GL needs drawing and reading of colour switched off for the
  // framebuffer to be complete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::bindForWriting() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_.get());
  glViewport(0, 0, size_, size_);
}

}  // namespace engine::gl
