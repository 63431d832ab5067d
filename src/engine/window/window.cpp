/*
 * Opens an SDL window with an OpenGL context and turns SDL's event stream into the few flags a
 * frame loop needs. Window::create starts SDL video, sets the GL attributes, then makes the window
 * and the context, undoing the earlier steps when a later one fails. pollEvents hands each event
 * to the sinks and folds it into one WindowEvents, keeping focused_ up to date on the way. The
 * other methods ask SDL for the current state rather than store it, apart from what the config
 * fixed at creation.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/window/sdl_event_sink.h"
#include "engine/window/window_native.h"

namespace engine {

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// One variable being set is enough. Whether the display really answers shows only when create
// starts SDL video.
bool hasDisplayHint() {
  // SDL would otherwise try each video driver in turn; the message is clearer up front.
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}
#endif

// Shuts video down again; with nothing else of SDL in use, SDL releases what it holds
// process-wide as well.
void releaseVideo() {
  // SDL counts the starts of a subsystem, so this balances the one SDL_InitSubSystem in create and
  // leaves video running for another user of it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// These drivers start without a desktop window to show, so SDL_InitSubSystem succeeding does not
// prove there is a display.
bool isStandInDriver(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// The flags in out add up over one poll: losing and regaining focus sets both focusLost and
// focusGained, while focused keeps only the last state.
void applyWindowEvent(const SDL_WindowEvent& e, WindowEvents& out, bool& focused) {
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: out.quitRequested = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.focusLost = true; focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.focusGained = true; focused = true; break;
    // A window put away keeps its focus on some desktops: the game is in the background all the same.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: out.focusLost = true; focused = false; break;
    // Back on screen: in the foreground again, and its picture needs drawing.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: out.focusGained = true; focused = true; out.exposed = true; break;
    // SIZE_CHANGED also comes after a resize made by the program, such as setSize, where SDL's
    // RESIZED event would not.
    case SDL_WINDOWEVENT_SIZE_CHANGED: out.resized = true; break;
    case SDL_WINDOWEVENT_EXPOSED: out.exposed = true; break;
    default: break;
  }
}

void setIcon(SDL_Window* window, const WindowIcon& icon) {
  if (icon.empty()) return;
  // The size must match exactly, since SDL reads width * height * 4 bytes through a bare pointer:
  // a 64x64 icon needs 16384. The factors are widened first so that the product is not computed in
  // int.
  if (icon.width <= 0 || icon.height <= 0 ||
      icon.rgba.size() != static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height) * 4) {
    log::warning("window icon: " + std::to_string(icon.rgba.size()) + " bytes do not make a " +
                 std::to_string(icon.width) + "x" + std::to_string(icon.height) + " RGBA picture");
    return;
  }
  // SDL copies the pixels into the window's property; the surface only lends them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  // A missing icon is no reason to fail: the window simply goes without one.
  if (surface == nullptr) {
    log::warning(std::string("window icon: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

void Window::setProcessHints(const WindowConfig& config) {
  if (config.windowClass.empty()) return;
  // SDL reads these as video starts; a class the player set in the environment stays.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", config.windowClass.c_str(), 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", config.windowClass.c_str(), 0);
}

std::unique_ptr<Window> Window::create(const WindowConfig& config, std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
  if (!hasDisplayHint()) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
#endif
  // Must run before SDL_InitSubSystem, which is when the class variables are read.
  setProcessHints(config);
  // Once this has succeeded, every failure below has to call releaseVideo before returning.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on: ") + SDL_GetError();
    return nullptr;
  }
  // The driver's name is copied into a std::string because the message below still needs it after
  // releaseVideo has shut SDL's video down.
  if (const std::string driver = SDL_GetCurrentVideoDriver(); isStandInDriver(driver) && !SDL_getenv("SDL_VIDEODRIVER")) {
    // SDL falls back to an invisible stand-in when the display cannot be reached; only take one
    // when it was asked for by name.
    releaseVideo();
    error = "no display to open a window on (only SDL's '" + driver + "' stand-in driver answered)";
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  // Browsers refuse desktop core contexts: WebGL2 is OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  const char* const contextName = "OpenGL ES 3.0 (WebGL2)";
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  const char* const contextName = "OpenGL 3.3 core";
#endif
  // SDL applies these attributes when it creates the window and the context, so they must be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  // ALLOW_HIGHDPI is what lets drawableSize differ from size: a 1280x720 window may have a
  // 2560x1440 framebuffer.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  auto native = std::make_unique<Native>();
  native->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    config.width, config.height, flags);
  if (!native->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    releaseVideo();
    return nullptr;
  }
  native->glContext = SDL_GL_CreateContext(native->window);
  if (!native->glContext) {
    // The error text is taken before the clean-up, whose own SDL calls could replace it.
    error = std::string("no ") + contextName + " context: " + SDL_GetError();
    SDL_DestroyWindow(native->window);
    releaseVideo();
    return nullptr;
  }
  SDL_GL_MakeCurrent(native->window, native->glContext);
  setIcon(native->window, config.icon);
  auto made = std::unique_ptr<Window>(new Window(std::move(native), config));
  // The swap interval belongs to the current context, so this follows SDL_GL_MakeCurrent. The
  // result is ignored: a window without vsync is still usable.
  made->setVsync(config.vsync);
  return made;
}

Window::Window(std::unique_ptr<Native> native, const WindowConfig& config)
    : native_(std::move(native)), config_(config) {}

Window::~Window() {
  // lifetime, which UiDrawing::create passes to the GL renderer, is let go while the context still
  // exists. Context, window and video then go in the reverse order of their making.
  native_->lifetime.reset();
  SDL_GL_DeleteContext(native_->glContext);
  SDL_DestroyWindow(native_->window);
  releaseVideo();
}

WindowEvents Window::pollEvents(std::span<SdlEventSink* const> sinks) {
  WindowEvents out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Sinks get the event before the window acts on it, and nothing is held back from them: the
    // F11 that toggles fullscreen reaches them too.
    for (SdlEventSink* sink : sinks) sink->onSdlEvent(e);
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: out.quitRequested = true; break;
      case SDL_APP_WILLENTERBACKGROUND: out.focusLost = true; focused_ = false; break;
      case SDL_APP_DIDENTERFOREGROUND: out.focusGained = true; focused_ = true; break;
      case SDL_WINDOWEVENT: applyWindowEvent(e.window, out, focused_); break;
      case SDL_KEYDOWN:
        // Key repeats are skipped, or holding F11 would flip the mode back and forth.
        if (config_.fullscreenOnF11 && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
          setFullscreen(!fullscreen());
          out.fullscreenToggled = true;
        }
        break;
      default: break;
    }
  }
  return out;
}

void Window::swap() { SDL_GL_SwapWindow(native_->window); }

WindowSize Window::size() const {
  WindowSize s;
  SDL_GetWindowSize(native_->window, &s.width, &s.height);
  return s;
}

WindowSize Window::drawableSize() const {
  WindowSize s;
  SDL_GL_GetDrawableSize(native_->window, &s.width, &s.height);
  return s;
}

bool Window::fullscreen() const {
  // SDL's desktop flag contains the plain fullscreen bit, so this test is true for either kind of
  // fullscreen.
  return (SDL_GetWindowFlags(native_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(native_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::error(std::string("cannot switch fullscreen: ") + SDL_GetError());
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(native_->window, title.c_str()); }

bool Window::setVsync(bool on) {
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
  // Only a refused request to turn vsync on is logged; a refusal to turn it off shows in the
  // return value alone.
  if (on) log::info(std::string("vsync unavailable: ") + SDL_GetError());
  return false;
}

int Window::refreshHz() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(native_->window);
  // mode is filled in only when the second call succeeds, so each failure returns before it is
  // read.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool Window::visible() const {
  if (config_.hidden) return true;
  return (SDL_GetWindowFlags(native_->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::waitForEvents(double maxSeconds) {
  // The wait is kept within 0 to 10 seconds: 0.25 gives 250 ms, 60 gives 10000 and a negative time
  // 0. Fractions of a millisecond are cut off, so 0.0005 does not wait at all.
  const int ms = static_cast<int>(std::clamp(maxSeconds, 0.0, 10.0) * 1000.0);
  SDL_WaitEventTimeout(nullptr, ms);
}

void Window::setSize(int width, int height) {
  // Pumping only gathers events into the queue, so the next pollEvents still reports the resize.
  SDL_SetWindowSize(native_->window, width, height);
  // Let the window system settle the new size before the next frame reads it.
  SDL_PumpEvents();
}

}  // namespace engine
