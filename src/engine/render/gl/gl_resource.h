/*
 * Gives each GL name a single owner that deletes it at most once. The owner holds a weak
 * reference, so it does not keep the context alive, and once the context is gone it merely forgets
 * the name. Destruction and move assignment both go through reset, where the deleter type selects
 * the GL call.
 */
#pragma once
// Engine-internal: a GL object name freed through a deleter while its context is still alive.
#include <memory>
#include <utility>

#include "engine/window/window_native.h"

namespace engine::gl {

using ContextRef = std::weak_ptr<GlContextLifetime>;

// Move-only owner of one GL name; Deleter is a function object taking the name.
template <typename Deleter>
class Resource {
 public:
  Resource() = default;
  Resource(ContextRef context, unsigned name) : context_(std::move(context)), name_(name) {}
  ~Resource() { reset(); }
  // The source is left with 0, so its destructor deletes nothing.
  Resource(Resource&& other) noexcept : context_(std::move(other.context_)), name_(std::exchange(other.name_, 0u)) {}
  Resource& operator=(Resource&& other) noexcept {
    if (this != &other) {
      // The old name must go first, while its own context reference is still in place.
      reset();
      context_ = std::move(other.context_);
      name_ = std::exchange(other.name_, 0u);
    }
    return *this;
  }
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  unsigned get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }
  void reset() {
    // Zero means no object. A living context is not enough for the delete: it must also be current
    // on the calling thread.
    if (name_ != 0 && !context_.expired()) Deleter{}(name_);
    name_ = 0;
  }

 private:
  ContextRef context_;
  unsigned name_ = 0;
};

struct BufferDeleter { void operator()(unsigned name) const; };
struct VertexArrayDeleter { void operator()(unsigned name) const; };
struct TextureDeleter { void operator()(unsigned name) const; };
struct FramebufferDeleter { void operator()(unsigned name) const; };
struct RenderbufferDeleter { void operator()(unsigned name) const; };
struct ProgramDeleter { void operator()(unsigned name) const; };
struct SamplerDeleter { void operator()(unsigned name) const; };

using Buffer = Resource<BufferDeleter>;
using VertexArray = Resource<VertexArrayDeleter>;
using TextureName = Resource<TextureDeleter>;
using Framebuffer = Resource<FramebufferDeleter>;
using Renderbuffer = Resource<RenderbufferDeleter>;
using ProgramName = Resource<ProgramDeleter>;
using Sampler = Resource<SamplerDeleter>;

}  // namespace engine::gl
