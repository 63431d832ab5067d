#pragma once
// Engine-internal: receives every raw SDL event the window polls (the SDL input backend and the
// UI's platform backend listen this way). Not a game header.
union SDL_Event;

namespace engine {

class SdlEventSink {
 public:
  virtual ~SdlEventSink() = default;
  virtual void onSdlEvent(const SDL_Event& event) = 0;
};

}  // namespace engine
