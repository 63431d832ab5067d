#pragma once
// What a caller says about one playing sound: its id, its group and how it plays.
#include <cstdint>

namespace engine {

// Names one playing voice. Ids are never reused, so a stale id simply reads "not playing".
struct VoiceId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const VoiceId&) const = default;
};

// Each group has its own volume, so the music and the effects settings act separately.
enum class AudioGroup { Effects, Music };
inline constexpr int kAudioGroupCount = 2;
const char* audioGroupName(AudioGroup group);

inline constexpr float kMinPitch = 0.1f;
inline constexpr float kMaxPitch = 4.0f;

struct VoiceParams {
  float volume = 1.0f;  // 0..1, kept within range
  bool loop = false;
  // Playback-rate factor (2 = an octave up and twice as fast), kMinPitch..kMaxPitch; settable while
  // playing so an engine note can follow a vehicle's speed.
  float pitch = 1.0f;
  AudioGroup group = AudioGroup::Effects;
  // Keeps playing through the global pause (e.g. clicks on the pause panel itself).
  bool ignorePause = false;
};

}  // namespace engine
