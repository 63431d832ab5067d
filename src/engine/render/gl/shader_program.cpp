/*
 * Turns a pair of GLSL bodies into a linked program and passes uniform values to it. build()
 * compiles both stages through compile(), links them, and returns either a finished object or
 * nothing, with the reason in error. After that, callers make the program current with use(), get
 * locations by name, and hand those to the setters. Failures on the way release the GL objects
 * created so far.
 */
#include "engine/render/gl/shader_program.h"

#include "engine/render/gl/gl_api.h"

#include <array>
#include <vector>

namespace engine::gl {

#ifdef __EMSCRIPTEN__
// WebGL2 takes GLSL ES 3.00, which the shaders keep to; ES has no default float precision in
// fragment shaders and none at all for shadow samplers.
const char* const kGlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";
#else
const char* const kGlslHeader = "#version 330 core\n";
#endif

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminator and is 0 when there is no log; keeping at least
  // one zeroed byte makes the result a valid empty string in that case.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum stage, std::string_view body, std::string_view defines, std::string& error) {
  // GL joins the three pieces with nothing between them, so non-empty defines must end with their
  // own newline or they run into the body's first line.
  const std::array<const GLchar*, 3> parts{kGlslHeader, defines.data(), body.data()};
  // A length of -1 marks the header as null-terminated; the views carry explicit sizes because a
  // string_view need not be terminated.
  const std::array<GLint, 3> lengths{-1, static_cast<GLint>(defines.size()), static_cast<GLint>(body.size())};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 3, parts.data(), lengths.data());
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::build(ContextRef context, std::string_view vertexBody,
                                                  std::string_view fragmentBody, std::string_view defines,
                                                  std::string& error) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexBody, defines, error);
  if (!vs) return std::nullopt;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentBody, defines, error);
  if (!fs) {
    glDeleteShader(vs);
    return std::nullopt;
  }
  // The handle owns the program from creation, so the early return after a failed link needs no
  // delete of its own.
  ProgramName program(std::move(context), glCreateProgram());
  glAttachShader(program.get(), vs);
  glAttachShader(program.get(), fs);
  glLinkProgram(program.get());
  // Attached shaders are only marked for deletion here; GL frees them once the program that holds
  // them goes. This runs before the link check so both outcomes are covered.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "shader link: " + infoLog(program.get(), true);
    return std::nullopt;
  }
  return ShaderProgram(std::move(program));
}

void ShaderProgram::use() const { glUseProgram(name_.get()); }

// Locations are fixed once a program is linked, so each name is asked of GL once. A missing
// uniform's -1 is remembered too, which spares repeated queries for names the shader does not use.
int ShaderProgram::location(const char* name) {
  const auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  const int loc = glGetUniformLocation(name_.get(), name);
  locations_.emplace(name, loc);
  return loc;
}

// The setters write to whichever program is current, not necessarily this one, so use() must come
// first.
void ShaderProgram::set(int loc, float v) const { glUniform1f(loc, v); }
void ShaderProgram::set(int loc, Vec2 v) const { glUniform2f(loc, v.x, v.y); }
void ShaderProgram::set(int loc, Vec3 v) const { glUniform3f(loc, v.x, v.y, v.z); }
void ShaderProgram::set(int loc, float x, float y, float z, float w) const { glUniform4f(loc, x, y, z, w); }
// GL_FALSE means the 16 floats are taken as stored, column after column, with the translation in
// elements 12 to 14.
void ShaderProgram::set(int loc, const Mat4& m) const { glUniformMatrix4fv(loc, 1, GL_FALSE, m.m); }
void ShaderProgram::setMat3(int loc, const Mat4& c) const {
  // Takes the first three floats of each of the first three columns, skipping elements 3, 7 and 11
  // and dropping the translation column.
  const std::array<float, 9> m3{c.m[0], c.m[1], c.m[2], c.m[4], c.m[5], c.m[6], c.m[8], c.m[9], c.m[10]};
  glUniformMatrix3fv(loc, 1, GL_FALSE, m3.data());
}
void ShaderProgram::setInt(int loc, int v) const { glUniform1i(loc, v); }

}  // namespace engine::gl
