#pragma once
// The audio device on the sound card, through SDL_mixer: 44100 Hz stereo int16. SDL_mixer opens the
// device and calls us for every buffer; we mix all voices ourselves (VoiceMixer), which is what lets
// any voice change pitch while it plays. Calls from the game and the sound callback share the voices
// under one mutex; the callback never allocates.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the sound device; when none can be opened (or one is open already) logs one error line
  // and returns null.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;

  VoiceId play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;
  void setMuted(VoiceId voice, bool muted) override;
  bool isPlaying(VoiceId voice) const override;
  std::optional<float> playbackSeconds(VoiceId voice) const override;
  void stopAll() override;
  void setPaused(bool paused) override;
  bool paused() const override;
  void setMasterVolume(float volume) override;
  float masterVolume() const override;
  void setGroupVolume(AudioGroup group, float volume) override;
  float groupVolume(AudioGroup group) const override;
  // The sound card keeps its own time; this only clears away voices that have finished.
  void advance(float realSeconds) override;
  std::string_view backendName() const override { return "sdl_mixer"; }

  // Frames the sound card has taken from us so far: shows the mixing path is running.
  std::uint64_t mixedFrames() const { return mixedFrames_.load(); }

 private:
  MixerAudioDevice() = default;
  static void fill(void* self, std::uint8_t* stream, int bytes);

  mutable std::mutex mutex_;
  VoiceMixer mixer_;
  std::atomic<std::uint64_t> mixedFrames_{0};
};

}  // namespace engine
