// The floor the game's window figures are compared with: the least an SDL2 + GLEW + OpenGL 3.3
// program does on this machine. It opens a 1280x720 window with the game's context settings,
// clears and swaps once, and logs "first frame drawn N ms after start", counted as the game
// counts it (from the program's statics, before main). With --quad-frames N it then draws N
// frames of one full-screen textured quad, vsync off, and prints the median frame time and the
// process's CPU time a frame (the software renderer's threads included).
#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point processStart = Clock::now();

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

const char* const kVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 p = vec2((gl_VertexID & 1) * 2, (gl_VertexID >> 1) * 2);  // a triangle covering the screen
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";
const char* const kFragment = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv); })";

GLuint compile(GLenum type, const char* source) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

struct QuadTimes {
  double medianMs = 0;
  double cpuMs = 0;  // a frame, on average
};

// One textured full-screen frame, swap included.
QuadTimes quadFrames(SDL_Window* window, int frames) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragment));
  glLinkProgram(program);
  GLuint vao = 0, texture = 0;
  glGenVertexArrays(1, &vao);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  std::vector<unsigned char> pixels(256 * 256 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 37);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glUseProgram(program);
  glBindVertexArray(vao);
  SDL_GL_SetSwapInterval(0);
  std::vector<double> times;
  double cpuStart = 0;
  for (int i = 0; i < frames + 10; ++i) {
    if (i == 10) cpuStart = processCpuMs();
    const Clock::time_point start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    if (i >= 10) times.push_back(msSince(start));  // the first frames warm the driver up
  }
  const double cpu = processCpuMs() - cpuStart;
  std::sort(times.begin(), times.end());
  if (times.empty()) return {};
  return {times[times.size() / 2], cpu / static_cast<double>(times.size())};
}

}  // namespace

int main(int argc, char** argv) {
  int quad = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--quad-frames") == 0) quad = std::atoi(argv[i + 1]);

  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "gl_floor: no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("gl_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  glewExperimental = GL_TRUE;
  if (context == nullptr || glewInit() != GLEW_OK) {
    std::fprintf(stderr, "gl_floor: no OpenGL 3.3 core context: %s\n", SDL_GetError());
    return 1;
  }
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(0.1f, 0.2f, 0.3f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::fprintf(stderr, "first frame drawn %.0f ms after start\n", msSince(processStart));
  if (quad > 0) {
    const QuadTimes t = quadFrames(window, quad);
    std::printf("textured quad frame: %.3f ms, %.3f ms CPU\n", t.medianMs, t.cpuMs);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
