#pragma once
// The audio device without a sound card: headless runs, tests, and machines where none can be opened.
// Voices keep the real device's semantics on an explicit clock: a one-shot plays for its clip's
// duration (times its pitch), a loop forever, and while paused they hold their place. Every call is
// recorded as an AudioEvent; the record keeps the latest kMaxEvents.
#include <cstddef>
#include <deque>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_event.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  static constexpr std::size_t kMaxEvents = 4096;

  VoiceId play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;
  void setMuted(VoiceId voice, bool muted) override;
  bool isPlaying(VoiceId voice) const override { return mixer_.isPlaying(voice); }
  std::optional<float> playbackSeconds(VoiceId voice) const override { return mixer_.playbackSeconds(voice); }
  void stopAll() override;
  void setPaused(bool paused) override;
  bool paused() const override { return mixer_.paused(); }
  void setMasterVolume(float volume) override;
  float masterVolume() const override { return mixer_.masterVolume(); }
  void setGroupVolume(AudioGroup group, float volume) override;
  float groupVolume(AudioGroup group) const override { return mixer_.groupVolume(group); }
  void advance(float realSeconds) override;
  std::string_view backendName() const override { return "null"; }

  const std::deque<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // How many "play" events named this clip (within the kept record).
  int playCount(std::string_view clip) const;
  std::size_t playingCount() const { return mixer_.playingCount(); }

 private:
  void record(AudioEvent event);
  // The event for a call on one voice, filled from its current state when it is playing.
  AudioEvent voiceEvent(std::string_view action, VoiceId voice) const;
  void recordEnded();

  VoiceMixer mixer_;
  std::deque<AudioEvent> events_;
};

}  // namespace engine
