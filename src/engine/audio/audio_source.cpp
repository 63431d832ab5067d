/*
 * Turns the source's fields into calls on the World's AudioDevice. Play() restarts the single
 * voice_, while one-shots overlap and are kept in oneShots_ so that muting and disabling can reach
 * them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace engine {

AudioDevice* AudioSource::device() const { return world().service<AudioDevice>(); }

VoiceParams AudioSource::params(float volumeScale, bool looping) const {
  VoiceParams p;
  // The product is clamped, not its factors: volume 0.8 at scale 1.5 gives 1.2 and plays at 1.0.
  p.volume = std::clamp(volume * volumeScale, 0.0f, 1.0f);
  p.pitch = pitch;
  p.loop = looping;
  p.group = group;
  p.ignorePause = ignoreListenerPause;
  return p;
}

void AudioSource::Play() {
  AudioDevice* d = device();
  if (d == nullptr || !clip) return;
  // The old voice must stop before its id is overwritten, or nothing here could stop it later.
  d->stop(voice_);
  voice_ = d->play(clip, params(1.0f, loop));
  if (mute) d->setMuted(voice_, true);
}

void AudioSource::Stop() {
  AudioDevice* d = device();
  if (d == nullptr) return;
  d->stop(voice_);
  voice_ = {};
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  AudioDevice* d = device();
  if (d == nullptr || !oneShot) return;
  // Drops the ids of finished one-shots, so the list does not grow with every shot played.
  std::erase_if(oneShots_, [d](VoiceId v) { return !d->isPlaying(v); });
  const VoiceId v = d->play(oneShot, params(volumeScale, false));
  if (mute) d->setMuted(v, true);
  oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const {
  const AudioDevice* d = device();
  return d != nullptr && d->isPlaying(voice_);
}

// One-shots already playing keep the volume they started with.
void AudioSource::setVolume(float v) {
  volume = v;
  if (AudioDevice* d = device()) d->setVolume(voice_, std::clamp(v, 0.0f, 1.0f));
}

void AudioSource::setPitch(float p) {
  pitch = p;
  if (AudioDevice* d = device()) d->setPitch(voice_, p);
}

void AudioSource::setMute(bool m) {
  mute = m;
  if (AudioDevice* d = device()) {
    d->setMuted(voice_, m);
    for (VoiceId v : oneShots_) d->setMuted(v, m);
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  AudioDevice* d = device();
  if (d == nullptr) return;
  d->stop(voice_);
  for (VoiceId v : oneShots_) d->stop(v);
  voice_ = {};
  oneShots_.clear();
}

// Safe after an earlier OnDisable(), which leaves no voice ids behind.
void AudioSource::OnDestroy() { OnDisable(); }

}  // namespace engine
