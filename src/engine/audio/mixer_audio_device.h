#pragma once
// The audio device on the sound card, through SDL_mixer: 44100 Hz stereo int16. SDL_mixer opens the
// device and calls us for every buffer; we mix all voices ourselves (VoiceMixer), which is what lets
// any voice change pitch while it plays. Calls from the game and the sound callback share the voices
// under one mutex; the callback never allocates.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the sound device; when none can be opened (or one is open already) logs one error line
  // and returns null.
  static std::unique_ptr<MixerAudioDevice> open();
  // The same, with the slow part of opening (a tenth of a second when a sound server does not
  // answer) on a worker thread. The device takes voices and settings at once; they wait in its
  // mixer until the card first asks for sound. A card that does not open logs one error line, and
  // the device then keeps time on advance() as the null device does. Null (after an error line)
  // when SDL's audio does not even start.
  static std::unique_ptr<MixerAudioDevice> openInBackground();
  ~MixerAudioDevice() override;  // waits for an open still under way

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
  // The sound card keeps its own time; this only clears away voices that have finished (and
  // moves them on itself when no card opened).
  void advance(float realSeconds) override;
  // "null" once the card turned out not to open.
  std::string_view backendName() const override { return card_ == Card::Missing ? "null" : "sdl_mixer"; }

  // Frames the sound card has taken from us so far: shows the mixing path is running.
  std::uint64_t mixedFrames() const { return mixedFrames_.load(); }

 private:
  enum class Card { Opening, Open, Missing };

  MixerAudioDevice() = default;
  static void fill(void* self, std::uint8_t* stream, int bytes);
  // Opens the card and hooks our mixing into it; false (after an error line) when it does not open.
  bool openCard();
  // Takes the result of a background open once it is there, never waiting.
  void settleOpening();

  // The background open: the worker only stores its outcome (its thread may take a while to
  // exit after that, so it is joined only when the device goes).
  std::thread opener_;
  std::atomic<Card> opened_{Card::Opening};
  Card card_ = Card::Opening;  // what the game's thread has seen of opened_
  double secondsWhileOpening_ = 0;  // real time the voices owe if the card turns out missing
  mutable std::mutex mutex_;
  VoiceMixer mixer_;
  std::atomic<std::uint64_t> mixedFrames_{0};
};

}  // namespace engine
