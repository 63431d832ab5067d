/*
 * Keeps a list of voices and moves each through its clip, either by mixing samples in mix() or by
 * the clock alone in advance(). Control calls only change a voice's settings or state; the audible
 * effect comes in the next block, where the gain ramps from the last applied value to the new
 * target. A voice goes from Playing to Ended, by way of Stopping if it must fade, and stays in the
 * list until reap() or makeRoom() removes it. There is no locking here, so calls from several
 * threads must be serialised by the caller.
 */
#include "engine/audio/voice_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Must run before the clamps below, since std::clamp lets NaN through.
bool finite(float v, std::string_view what, std::string_view clipName) {
  if (std::isfinite(v)) return true;
  log::error(fmt::format("audio: {} {} for '{}' refused (kept the old value)", what, v, clipName));
  return false;
}

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }
float clampPitch(float p) { return std::clamp(p, kMinPitch, kMaxPitch); }
std::size_t groupIndex(AudioGroup group) { return static_cast<std::size_t>(group); }

}  // namespace

// Together with makeRoom() this means play() never reallocates the list.
VoiceMixer::VoiceMixer() { voices_.reserve(kMaxVoices); }

VoiceId VoiceMixer::play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  if (!clip) {
    log::error("audio: play refused: no clip given");
    return {};
  }
  if (clip->frames() == 0) {
    log::error(fmt::format("audio: play of '{}' refused: the clip has no samples", clip->name()));
    return {};
  }
  if (!finite(params.volume, "volume", clip->name()) || !finite(params.pitch, "pitch", clip->name()))
    return {};
  // Runs after the other checks, so a play refused for bad arguments never costs another voice its
  // place.
  if (!makeRoom()) {
    log::error(
        fmt::format("audio: play of '{}' refused: all {} voices are looping", clip->name(), kMaxVoices));
    return {};
  }
  Voice voice;
  voice.id = VoiceId{nextId_++};
  // When the counter overflows it restarts at 1, so no voice is numbered 0.
  if (nextId_ == 0) nextId_ = 1;
  voice.clip = std::move(clip);
  voice.params = params;
  voice.params.volume = clampVolume(params.volume);
  voice.params.pitch = clampPitch(params.pitch);
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

bool VoiceMixer::makeRoom() {
  if (voices_.size() < kMaxVoices) return true;
  // Voices that are fading or finished go first, before any playing one is sacrificed. Those
  // removed here do not show up in a later reap().
  std::erase_if(voices_, [](const Voice& v) { return v.state != State::Playing; });
  if (voices_.size() < kMaxVoices) return true;
  // Voices are kept in start order, so the first one-shot is the oldest.
  const auto oldest =
      std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.params.loop; });
  if (oldest == voices_.end()) return false;
  voices_.erase(oldest);
  return true;
}

// Only playing voices are found, so one that is fading out already counts as gone for the public
// calls, and stopping it again returns false.
VoiceMixer::Voice* VoiceMixer::find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice && v.state == State::Playing) return &v;
  return nullptr;
}

const VoiceMixer::Voice* VoiceMixer::find(VoiceId voice) const {
  for (const Voice& v : voices_)
    if (v.id == voice && v.state == State::Playing) return &v;
  return nullptr;
}

// Only the state changes and nothing is erased, which lets stopAll() call this while it walks the
// list. A voice last mixed at gain 0, such as a muted one, also ends at once.
bool VoiceMixer::stop(VoiceId voice) {
  Voice* v = find(voice);
  if (v == nullptr) return false;
  // A voice that is sounding fades out in the next block; one never mixed can go at once.
  v->state = v->appliedGain > 0.0f ? State::Stopping : State::Ended;
  return true;
}

bool VoiceMixer::setVolume(VoiceId voice, float volume) {
  Voice* v = find(voice);
  if (v == nullptr) return false;
  // A non-finite value is logged and dropped, yet the call returns true, because the result only
  // says whether the voice was playing.
  if (finite(volume, "volume", v->clip->name())) v->params.volume = clampVolume(volume);
  return true;
}

bool VoiceMixer::setPitch(VoiceId voice, float pitch) {
  Voice* v = find(voice);
  if (v == nullptr) return false;
  if (finite(pitch, "pitch", v->clip->name())) v->params.pitch = clampPitch(pitch);
  return true;
}

bool VoiceMixer::setMuted(VoiceId voice, bool muted) {
  Voice* v = find(voice);
  if (v == nullptr) return false;
  v->muted = muted;
  return true;
}

bool VoiceMixer::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

std::optional<float> VoiceMixer::playbackSeconds(VoiceId voice) const {
  const Voice* v = find(voice);
  if (v == nullptr) return std::nullopt;
  // This is the place in the clip, not elapsed time: at pitch 2 it advances two seconds per
  // second.
  return static_cast<float>(v->position / kAudioSampleRate);
}

std::optional<VoiceMixer::VoiceInfo> VoiceMixer::info(VoiceId voice) const {
  const Voice* v = find(voice);
  if (v == nullptr) return std::nullopt;
  return VoiceInfo{v->clip, v->params.volume, v->params.pitch, v->params.loop, v->muted, v->params.group};
}

void VoiceMixer::stopAll() {
  for (const Voice& v : voices_)
    if (v.state == State::Playing) stop(v.id);
}

std::size_t VoiceMixer::playingCount() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(),
                                                [](const Voice& v) { return v.state == State::Playing; }));
}

void VoiceMixer::setMasterVolume(float volume) {
  if (finite(volume, "master volume", "all")) master_ = clampVolume(volume);
}

void VoiceMixer::setGroupVolume(AudioGroup group, float volume) {
  if (finite(volume, "group volume", audioGroupName(group)))
    groupVolume_[groupIndex(group)] = clampVolume(volume);
}

float VoiceMixer::groupVolume(AudioGroup group) const { return groupVolume_[groupIndex(group)]; }

// Stopping, pausing and muting all come down to a target of 0, so they share the ramp used for
// volume changes. Otherwise the three factors each lie in 0..1, and so does their product.
float VoiceMixer::targetGain(const Voice& voice) const {
  const bool held = paused_ && !voice.params.ignorePause;
  if (voice.state != State::Playing || held || voice.muted) return 0.0f;
  return voice.params.volume * groupVolume_[groupIndex(voice.params.group)] * master_;
}

void VoiceMixer::moveOn(Voice& voice, double clipFrames) {
  const auto frames = static_cast<double>(voice.clip->frames());
  voice.position += clipFrames;
  if (voice.position < frames) return;
  if (voice.params.loop) {
    // The remainder copes with steps longer than the clip: in a 100-frame loop, 90 + 250 = 340
    // lands on 40.
    voice.position = std::fmod(voice.position, frames);
  } else {
    // A voice that reaches its end while fading out was stopped, so it is not reported as having
    // run out.
    voice.ranOut = voice.state == State::Playing;
    voice.state = State::Ended;
  }
}

void VoiceMixer::advance(double seconds) {
  for (Voice& v : voices_) {
    // No block will be mixed to carry the fade, so the voice ends here.
    if (v.state == State::Stopping) v.state = State::Ended;
    if (v.state == State::Ended || (paused_ && !v.params.ignorePause)) continue;
    moveOn(v, seconds * kAudioSampleRate * v.params.pitch);
  }
}

void VoiceMixer::renderBlock(Voice& voice, float* accumulator, std::size_t frames) {
  if (voice.state == State::Ended) return;
  const bool held = paused_ && !voice.params.ignorePause;
  const float target = targetGain(voice);
  // The first block starts at its target gain, so a new sound keeps its attack instead of fading
  // in.
  const float start = voice.appliedGain < 0.0f ? target : voice.appliedGain;
  voice.appliedGain = target;
  // Silent at both ends of the block, so mixing is skipped. A held voice keeps its position here;
  // in the block where the pause begins, start is still above 0, so it fades and moves on once
  // more.
  if (start == 0.0f && target == 0.0f) {
    if (voice.state == State::Stopping) {
      voice.state = State::Ended;
    } else if (!held) {
      moveOn(voice, static_cast<double>(frames) * voice.params.pitch);  // muted: plays on silently
    }
    return;
  }

  const AudioClip& clip = *voice.clip;
  if (!clip.ready()) {  // its samples are still being made: it starts where it is once they are
    if (voice.state == State::Stopping) voice.state = State::Ended;
    return;
  }
  const std::size_t clipFrames = clip.frames();
  const int channels = clip.channels();
  const std::int16_t* data = clip.samples().data();
  const double step = voice.params.pitch;
  const bool loop = voice.params.loop;
  // The ramp reaches the target on the block's last frame, where i + 1 equals frames. From 1 to 0
  // over 256 frames, the first gain is 255/256 and the last 0, and the next block continues from
  // there.
  const float slope = (target - start) / static_cast<float>(frames);
  double pos = voice.position;
  for (std::size_t i = 0; i < frames; ++i) {
    const float gain = start + slope * static_cast<float>(i + 1);
    // Splits the position for linear interpolation: at 10.25 the output is frame 10 plus a quarter
    // of the way to frame 11.
    const auto at = static_cast<std::size_t>(pos);
    const auto frac = static_cast<float>(pos - static_cast<double>(at));
    const std::size_t next = at + 1 < clipFrames ? at + 1 : 0;
    // The last frame of a loop blends into frame 0, while that of a one-shot blends towards
    // silence.
    const bool hasNext = at + 1 < clipFrames || loop;
    for (int c = 0; c < 2; ++c) {
      // A mono clip feeds its single channel to both sides.
      const std::size_t ch = static_cast<std::size_t>(c < channels ? c : 0);
      const auto a = static_cast<float>(data[at * static_cast<std::size_t>(channels) + ch]);
      const float b =
          hasNext ? static_cast<float>(data[next * static_cast<std::size_t>(channels) + ch]) : 0.0f;
      accumulator[2 * i + static_cast<std::size_t>(c)] += gain * (a + (b - a) * frac);
    }
    pos += step;
    if (pos >= static_cast<double>(clipFrames)) {
      if (!loop) {
        voice.ranOut = voice.state == State::Playing;
        voice.state = State::Ended;
        // The rest of the accumulator keeps what other voices added, so this voice is simply
        // silent from here.
        return;
      }
      pos = std::fmod(pos, static_cast<double>(clipFrames));
    }
  }
  voice.position = pos;
  // One block completes the fade, as its last frame was mixed at gain 0.
  if (voice.state == State::Stopping) voice.state = State::Ended;
}

// Works in blocks of at most kRampFrames, each with its own gain ramp: 600 frames become 256, 256
// and 88. The accumulator is on the stack, so no memory is allocated.
void VoiceMixer::mix(std::span<std::int16_t> stereoOut) {
  std::array<float, 2 * kRampFrames> accumulator{};
  const std::size_t totalFrames = stereoOut.size() / 2;
  for (std::size_t done = 0; done < totalFrames; done += kRampFrames) {
    const std::size_t frames = std::min(kRampFrames, totalFrames - done);
    accumulator.fill(0.0f);
    for (Voice& v : voices_) renderBlock(v, accumulator.data(), frames);
    // Voices are summed as floats on the int16 scale and clamped only here, so a loud sum
    // saturates instead of wrapping round.
    for (std::size_t i = 0; i < 2 * frames; ++i)
      stereoOut[2 * done + i] =
          static_cast<std::int16_t>(std::lrint(std::clamp(accumulator[i], -32768.0f, 32767.0f)));
  }
}

// Stopped voices are removed without being reported. The returned entries share ownership of their
// clips, so a clip's name can still be read after its voice is gone.
std::vector<VoiceMixer::EndedVoice> VoiceMixer::reap() {
  std::vector<EndedVoice> ended;
  for (const Voice& v : voices_)
    if (v.state == State::Ended && v.ranOut) ended.push_back(EndedVoice{v.id, v.clip});
  std::erase_if(voices_, [](const Voice& v) { return v.state == State::Ended; });
  return ended;
}

}  // namespace engine
