#pragma once
// Keeps the audio device in step with the frame loop: follows the global pause flag and advances
// the device by real time once per frame.
#include "engine/core/system.h"

namespace engine {

class AudioSystem final : public System {
 public:
  void endFrame(World& world) override;
  // While the game is in the background (window without focus) everything is paused as well.
  void setBackground(bool background) { background_ = background; }

 private:
  bool background_ = false;
};

}  // namespace engine
