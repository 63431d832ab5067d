/*
 * Answers audio calls without producing sound: calls that change something go to the shared
 * VoiceMixer and are then written to a bounded event log that callers can read back. Time moves
 * only through advance(), which steps the mixer and then logs the voices that ran out. The setters
 * for volume and pitch log what the mixer holds afterwards, not what was asked for.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

AudioEvent deviceEvent(std::string action, float volume = 0.0f, AudioGroup group = AudioGroup::Effects) {
  AudioEvent event;
  event.action = std::move(action);
  event.volume = volume;
  event.group = group;
  return event;
}

}  // namespace

void NullAudioDevice::record(AudioEvent event) {
  if (events_.size() >= kMaxEvents) events_.pop_front();
  events_.push_back(std::move(event));
}

// An id that is not playing still yields an event, with action and id set and the other fields at
// their AudioEvent defaults.
AudioEvent NullAudioDevice::voiceEvent(std::string_view action, VoiceId voice) const {
  AudioEvent event;
  event.action = std::string(action);
  event.voice = voice;
  if (const auto info = mixer_.info(voice)) {
    event.clip = info->clip->name();
    event.volume = info->volume;
    event.pitch = info->pitch;
    event.loop = info->loop;
    event.group = info->group;
  }
  return event;
}

void NullAudioDevice::recordEnded() {
  for (const auto& ended : mixer_.reap()) {
    AudioEvent event;
    event.action = "ended";
    event.clip = ended.clip->name();
    event.voice = ended.id;
    record(std::move(event));
  }
}

VoiceId NullAudioDevice::play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) {
  // Reaping comes first because a full mixer discards finished voices to make room, and their
  // "ended" events would be lost.
  recordEnded();
  const VoiceId voice = mixer_.play(clip, params);
  AudioEvent event = voiceEvent("play", voice);
  if (!voice) {  // refused: still say what was asked for
    event.clip = clip ? clip->name() : std::string();
    event.volume = params.volume;
    event.pitch = params.pitch;
    event.loop = params.loop;
    event.group = params.group;
  }
  record(std::move(event));
  return voice;
}

void NullAudioDevice::stop(VoiceId voice) {
  // Built before the stop, because info() finds only playing voices and the clip and levels would
  // be missing afterwards.
  AudioEvent event = voiceEvent("stop", voice);
  mixer_.stop(voice);
  record(std::move(event));
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
  mixer_.setVolume(voice, volume);
  record(voiceEvent("volume", voice));
}

void NullAudioDevice::setPitch(VoiceId voice, float pitch) {
  mixer_.setPitch(voice, pitch);
  record(voiceEvent("pitch", voice));
}

void NullAudioDevice::setMuted(VoiceId voice, bool muted) {
  mixer_.setMuted(voice, muted);
  record(voiceEvent(muted ? "mute" : "unmute", voice));
}

void NullAudioDevice::stopAll() {
  mixer_.stopAll();
  record(deviceEvent("stopAll"));
}

void NullAudioDevice::setPaused(bool paused) {
  mixer_.setPaused(paused);
  record(deviceEvent(paused ? "pause" : "resume"));
}

void NullAudioDevice::setMasterVolume(float volume) {
  mixer_.setMasterVolume(volume);
  // Reads the value back from the mixer, so 1.5 is logged as 1 and NaN as the unchanged old
  // volume.
  record(deviceEvent("masterVolume", mixer_.masterVolume()));
}

void NullAudioDevice::setGroupVolume(AudioGroup group, float volume) {
  mixer_.setGroupVolume(group, volume);
  record(deviceEvent("groupVolume", mixer_.groupVolume(group), group));
}

void NullAudioDevice::advance(float realSeconds) {
  // Zero, negative and NaN steps leave the clock alone; finished voices are still collected.
  if (realSeconds > 0.0f) mixer_.advance(realSeconds);
  recordEnded();
}

// Refused plays count too, as play() logs them under the same action with the clip's name.
int NullAudioDevice::playCount(std::string_view clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [clip](const AudioEvent& e) {
    return e.action == "play" && e.clip == clip;
  }));
}

}  // namespace engine
