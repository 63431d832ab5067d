#pragma once
// The sound backend the engine's audio sources talk to. One device per process: the real one mixes
// into the sound card, the null one keeps the same bookkeeping on an explicit clock and records
// every call for tests.
//
// Time: advance(realSeconds) is called once per frame with real (unscaled) time. Game time scale does
// not touch sound; the global pause (setPaused) does: every voice holds its place and resumes where it
// was, except voices played with ignorePause.
//
// Bad values never throw: volumes are kept within 0..1, pitch within kMinPitch..kMaxPitch, and a
// non-finite value, a null or an empty clip is refused with one error line, keeping what was there.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/voice_params.h"

namespace engine {

class AudioClip;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Starts a voice; returns an empty id when the clip is null or no voice can be had.
  virtual VoiceId play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) = 0;
  // A fire-and-forget effect: no loop, normal pitch.
  VoiceId playOnce(const std::shared_ptr<const AudioClip>& clip, float volume = 1.0f,
                   AudioGroup group = AudioGroup::Effects);

  // Calls on an id that is no longer playing are harmless no-ops.
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;
  // A muted voice goes on playing silently and keeps its volume for when it is unmuted.
  virtual void setMuted(VoiceId voice, bool muted) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Position within the clip in seconds; empty when the voice is not playing.
  virtual std::optional<float> playbackSeconds(VoiceId voice) const = 0;
  virtual void stopAll() = 0;

  virtual void setPaused(bool paused) = 0;
  virtual bool paused() const = 0;

  virtual void setMasterVolume(float volume) = 0;
  virtual float masterVolume() const = 0;
  virtual void setGroupVolume(AudioGroup group, float volume) = 0;
  virtual float groupVolume(AudioGroup group) const = 0;

  // Once per frame, real seconds since the last call.
  virtual void advance(float realSeconds) = 0;
  // "null" or "sdl_mixer", for the log and the debug overlay.
  virtual std::string_view backendName() const = 0;
};

// Headless runs get the null device. Otherwise the SDL_mixer device, opened in the background, or,
// when SDL's audio does not start (as on build machines), the null device after one error line.
// Never returns null.
std::unique_ptr<AudioDevice> createAudioDevice(bool headless);

}  // namespace engine
