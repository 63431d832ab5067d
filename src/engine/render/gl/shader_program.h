#pragma once
// Engine-internal: a linked GLSL program with its uniform locations looked up once.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/gl/gl_resource.h"

namespace engine::gl {

class ShaderProgram {
 public:
  // Sources are bodies without a #version line; `defines` goes right after the version header.
  static std::optional<ShaderProgram> build(ContextRef context, std::string_view vertexBody,
                                            std::string_view fragmentBody, std::string_view defines,
                                            std::string& error);

  void use() const;
  int location(const char* name);  // -1 when the shader has no such uniform (setters then do nothing)

  void set(int loc, float v) const;
  void set(int loc, Vec2 v) const;
  void set(int loc, Vec3 v) const;
  void set(int loc, float x, float y, float z, float w) const;
  void set(int loc, const Mat4& m) const;
  void setMat3(int loc, const Mat4& columns) const;  // upper 3x3 of the columns
  void setInt(int loc, int v) const;

 private:
  explicit ShaderProgram(ProgramName name) : name_(std::move(name)) {}
  ProgramName name_;
  std::unordered_map<std::string, int> locations_;
};

// The version line every shader starts with. GLES 3 builds swap it for "#version 300 es" plus
// default precisions; the bodies stay within what both accept.
extern const char* const kGlslHeader;

}  // namespace engine::gl
