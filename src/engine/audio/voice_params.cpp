/*
 * Looks up a group's lower-case name in a table ordered like the enum.
 */
#include "engine/audio/voice_params.h"

namespace engine {

const char* audioGroupName(AudioGroup group) {
  static constexpr const char* kNames[kAudioGroupCount] = {"effects", "music"};
  return kNames[static_cast<int>(group)];
}

}  // namespace engine
