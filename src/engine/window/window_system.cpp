/*
 * Runs the window's share of each frame: it drains the events through the sinks, latches a quit
 * request, then passes the events and the current size to the listeners in the order they were
 * added.
 */
#include "engine/window/window_system.h"

#include "engine/window/sdl_event_sink.h"

namespace engine {

WindowSystem::WindowSystem(std::unique_ptr<Window> window) : window_(std::move(window)) {}

WindowSystem::~WindowSystem() = default;

void WindowSystem::addEventSink(std::unique_ptr<SdlEventSink> sink) {
  // The raw pointer is taken first, because the move leaves sink null.
  sinks_.push_back(sink.get());
  ownedSinks_.push_back(std::move(sink));
}

void WindowSystem::resize(int width, int height) {
  window_->setSize(width, height);
  tell({});
}

void WindowSystem::beginFrame(World&) {
  const WindowEvents e = window_->pollEvents(sinks_);
  if (e.quitRequested) quitRequested_ = true;
  tell(e);
}

void WindowSystem::tell(const WindowEvents& events) {
  const WindowSize size = window_->size();
  for (const Listener& listener : listeners_) listener(events, size);
}

}  // namespace engine
