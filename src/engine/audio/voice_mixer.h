#pragma once
// The voices both devices share: who plays what, where each one is in its clip, and the software
// mix of them all into interleaved stereo int16. No SDL, no threads: the SDL device guards it with
// a mutex and calls mix() from the sound card's callback; the null device calls advance() instead.
//
// mix() never allocates or frees. Voices that end there are only marked; reap() removes them on the
// caller's thread, so the last reference to a clip is never dropped inside the sound callback.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/voice_params.h"

namespace engine {

class AudioClip;

class VoiceMixer {
 public:
  static constexpr std::size_t kMaxVoices = 64;
  // Volume changes, stops and the pause fade over this many frames (about 6 ms) instead of clicking.
  static constexpr std::size_t kRampFrames = 256;

  struct VoiceInfo {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;
    AudioGroup group = AudioGroup::Effects;
  };
  // A voice that ran to the end of its clip by itself (not stopped).
  struct EndedVoice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
  };

  VoiceMixer();

  // Refuses (error line, empty id) a null or empty clip or a non-finite volume or pitch. When all
  // voices are taken the oldest one-shot voice makes room; if every voice loops, the play is refused.
  VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
  // Each returns false when the voice is not playing (nothing changes then).
  bool stop(VoiceId voice);
  bool setVolume(VoiceId voice, float volume);
  bool setPitch(VoiceId voice, float pitch);
  bool setMuted(VoiceId voice, bool muted);
  bool isPlaying(VoiceId voice) const;
  std::optional<float> playbackSeconds(VoiceId voice) const;
  std::optional<VoiceInfo> info(VoiceId voice) const;
  void stopAll();
  std::size_t playingCount() const;

  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }
  void setGroupVolume(AudioGroup group, float volume);
  float groupVolume(AudioGroup group) const;

  // Moves every voice on by `seconds` without producing sound (the null device's clock); fades are
  // instant here.
  void advance(double seconds);
  // Renders stereoOut.size() / 2 frames, interleaved left/right, and moves the voices on as much.
  void mix(std::span<std::int16_t> stereoOut);
  // Drops finished voices; returns those that ran to their end since the last call.
  std::vector<EndedVoice> reap();

 private:
  enum class State { Playing, Stopping, Ended };
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in clip frames
    VoiceParams params;
    bool muted = false;
    State state = State::Playing;
    bool ranOut = false;
    float appliedGain = -1.0f;  // gain the last mixed block ended on; negative before the first block
  };

  Voice* find(VoiceId voice);
  const Voice* find(VoiceId voice) const;
  bool makeRoom();
  float targetGain(const Voice& voice) const;
  void renderBlock(Voice& voice, float* accumulator, std::size_t frames);
  void moveOn(Voice& voice, double clipFrames);

  std::vector<Voice> voices_;
  std::uint32_t nextId_ = 1;
  bool paused_ = false;
  float master_ = 1.0f;
  float groupVolume_[kAudioGroupCount] = {1.0f, 1.0f};
};

}  // namespace engine
