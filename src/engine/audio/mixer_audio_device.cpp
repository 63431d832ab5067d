#include "engine/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// SDL_mixer is one global device per process.
std::atomic<bool> deviceOpen{false};

// SDL's subsystem counts are not thread-safe: its audio starts and stops on the game's thread.
bool startAudio() {
  if (deviceOpen.exchange(true)) {
    log::error("audio: no sound: a sound device is open already");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::error(fmt::format("audio: no sound: SDL audio did not start ({})", SDL_GetError()));
    deviceOpen = false;
    return false;
  }
  return true;
}

void stopAudio() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen = false;
}

}  // namespace

bool MixerAudioDevice::openCard() {
  // No allowed changes: SDL converts to whatever the card wants, so we always mix 44100 Hz stereo s16.
  if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
    log::error(fmt::format("audio: no sound: the sound device did not open ({})", Mix_GetError()));
    return false;
  }
  Mix_AllocateChannels(0);  // every voice is ours; SDL_mixer's own channels stay unused
  Mix_HookMusic(&MixerAudioDevice::fill, this);
  log::info(fmt::format("audio: sound device open ({}, {} Hz stereo)", SDL_GetCurrentAudioDriver(),
                        kAudioSampleRate));
  return true;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  if (!startAudio()) return nullptr;
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  device->opened_ = device->openCard() ? Card::Open : Card::Missing;
  if (device->opened_ == Card::Missing) return nullptr;  // its destructor lets go of SDL's audio
  device->card_ = Card::Open;
  return device;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::openInBackground() {
  if (!startAudio()) return nullptr;
  std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
  MixerAudioDevice* self = device.get();  // the device waits for the worker before it goes
#ifdef __EMSCRIPTEN__
  // The page's WebAudio context answers only on the page's thread: the card opens here.
  self->opened_ = self->openCard() ? Card::Open : Card::Missing;
#else
  device->opener_ = std::thread([self] {
    self->opened_ = self->openCard() ? Card::Open : Card::Missing;
    SDL_TLSCleanup();  // SDL keeps its error text per thread and frees it only when asked, off its own threads
  });
#endif
  return device;
}

void MixerAudioDevice::settleOpening() {
  if (card_ != Card::Opening) return;
  card_ = opened_.load();
  // SDL's audio stays up until the device goes: shutting it down here costs a frame (tens of ms).
  if (card_ == Card::Missing) log::info("audio: playing silently");
}

MixerAudioDevice::~MixerAudioDevice() {
  if (opener_.joinable()) opener_.join();
  if (opened_.load() == Card::Open) {
    Mix_HookMusic(nullptr, nullptr);  // returns only once the callback is out of our code
    Mix_CloseAudio();
  }
  stopAudio();
}

void MixerAudioDevice::fill(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<MixerAudioDevice*>(self);
  std::array<std::int16_t, static_cast<std::size_t>(kBufferFrames * kChannels)> block{};
  auto remaining = static_cast<std::size_t>(bytes);
  const std::lock_guard<std::mutex> lock(device.mutex_);
  while (remaining > 0) {
    const std::size_t chunk = std::min(remaining, sizeof(block)) & ~std::size_t{3};
    if (chunk == 0) {
      std::memset(stream, 0, remaining);
      break;
    }
    device.mixer_.mix(std::span<std::int16_t>(block.data(), chunk / sizeof(std::int16_t)));
    std::memcpy(stream, block.data(), chunk);
    stream += chunk;
    remaining -= chunk;
    device.mixedFrames_ += chunk / (sizeof(std::int16_t) * kChannels);
  }
}

VoiceId MixerAudioDevice::play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) {
  std::vector<VoiceMixer::EndedVoice> ended;  // destroyed after the lock is released
  const std::lock_guard<std::mutex> lock(mutex_);
  ended = mixer_.reap();
  return mixer_.play(clip, params);
}

void MixerAudioDevice::stop(VoiceId voice) {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.stop(voice);
}

void MixerAudioDevice::setVolume(VoiceId voice, float volume) {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.setVolume(voice, volume);
}

void MixerAudioDevice::setPitch(VoiceId voice, float pitch) {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.setPitch(voice, pitch);
}

void MixerAudioDevice::setMuted(VoiceId voice, bool muted) {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.setMuted(voice, muted);
}

bool MixerAudioDevice::isPlaying(VoiceId voice) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return mixer_.isPlaying(voice);
}

std::optional<float> MixerAudioDevice::playbackSeconds(VoiceId voice) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return mixer_.playbackSeconds(voice);
}

void MixerAudioDevice::stopAll() {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.stopAll();
}

void MixerAudioDevice::setPaused(bool paused) {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.setPaused(paused);
}

bool MixerAudioDevice::paused() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return mixer_.paused();
}

void MixerAudioDevice::setMasterVolume(float volume) {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.setMasterVolume(volume);
}

float MixerAudioDevice::masterVolume() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return mixer_.masterVolume();
}

void MixerAudioDevice::setGroupVolume(AudioGroup group, float volume) {
  const std::lock_guard<std::mutex> lock(mutex_);
  mixer_.setGroupVolume(group, volume);
}

float MixerAudioDevice::groupVolume(AudioGroup group) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return mixer_.groupVolume(group);
}

void MixerAudioDevice::advance(float realSeconds) {
  double seconds = realSeconds > 0.0f ? realSeconds : 0.0;
  if (card_ == Card::Opening) {
    secondsWhileOpening_ += seconds;
    settleOpening();
    seconds = secondsWhileOpening_;  // all owed to the voices if the card turned out missing
  }
  std::vector<VoiceMixer::EndedVoice> ended;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Without a card nothing mixes: the voices keep time here, as on the null device, catching
    // up on the time the open took, so they stand where the null device would have them.
    if (card_ == Card::Missing && seconds > 0) mixer_.advance(seconds);
    ended = mixer_.reap();
  }
  // `ended` lets go of its clips here, outside the lock.
}

}  // namespace engine
