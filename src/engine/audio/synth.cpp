/*
 * Builds sounds as float buffers and turns them into clips. Oscillator and Adsr produce single
 * notes through tone(), mixInto() layers them into a larger buffer, the effects then rewrite that
 * buffer in place, and toClip() converts it to 16-bit at the end. Values may go beyond -1..1 on
 * the way, since only toPcm() clamps. Oscillator, Noise and LowPass carry state from sample to
 * sample, so each signal or channel needs its own instance.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_clip.h"

namespace engine::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Smooths the jump of a saw or square edge over one sample either side (polynomial band-limited
// step), which removes most of the aliasing of naive edges at a tiny cost.
double edgeCorrection(double t, double dt) {
  // Here t is the phase since the edge and dt the phase step per sample. The result rises from -1
  // at the edge to 0 one sample later; the branch below mirrors it, from 0 up to 1 just before the
  // edge.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

std::size_t framesFor(float seconds) {
  return seconds <= 0.0f ? 0
                         : static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

// Twelve notes double the frequency, so 81 gives 880 Hz; fractional notes fall between the
// semitones.
float noteHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

// A zero state would stay zero through every shift and xor below, so seed 0 is replaced.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result runs from -1 up to just below 1.
  return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Only the fractional part of the start phase counts: -0.25 becomes 0.75.
Oscillator::Oscillator(Waveform waveform, float frequencyHz, float startPhase, std::uint32_t noiseSeed)
    : waveform_(waveform),
      phase_(startPhase - std::floor(startPhase)),
      increment_(static_cast<double>(frequencyHz) / kSampleRate),
      noise_(noiseSeed) {}

// The sample is taken before the phase advances, so the first one sits at the start phase. At
// phase 0 a sine starts at 0 but a triangle starts at its peak of 1.
float Oscillator::next() {
  const double p = phase_;
  const double dt = std::abs(increment_);
  double out = 0.0;
  switch (waveform_) {
    case Waveform::Sine:
      out = std::sin(kTwoPi * p);
      break;
    case Waveform::Triangle:
      out = 4.0 * std::abs(p - 0.5) - 1.0;
      break;
    case Waveform::Saw:
      // At p = 0 the naive saw is -1 and the correction is -1, giving 0, the middle of the jump.
      out = 2.0 * p - 1.0 - edgeCorrection(p, dt);
      break;
    case Waveform::Square: {
      // Shifts the phase by half a cycle so that the falling edge at 0.5 can use the same
      // correction as the rising edge at 0.
      const double half = p < 0.5 ? p + 0.5 : p - 0.5;
      out = (p < 0.5 ? 1.0 : -1.0) + edgeCorrection(p, dt) - edgeCorrection(half, dt);
      break;
    }
    case Waveform::Noise:
      out = noise_.next();
      break;
  }
  phase_ += increment_;
  // Taking the floor wraps both ways, which a negative frequency needs: -0.1 becomes 0.9.
  if (phase_ >= 1.0 || phase_ < 0.0) phase_ -= std::floor(phase_);
  return static_cast<float>(out);
}

// Zero-length stages are never divided by, because each comparison fails first. With sustain 0.7,
// halfway through the decay the level is 0.7 + 0.3 * 0.25 = 0.775.
float Adsr::level(float t, float held) const {
  const auto beforeRelease = [this](float u) {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) {
      const float k = 1.0f - u / decay;
      return sustain + (1.0f - sustain) * k * k;
    }
    return sustain;
  };
  if (t < 0.0f) return 0.0f;
  if (t < held) return beforeRelease(t);
  const float r = t - held;
  if (r >= release) return 0.0f;
  const float k = 1.0f - r / release;
  // The release starts from the level actually reached, so a note let go halfway through its
  // attack fades from 0.5 instead of jumping to the sustain level.
  return beforeRelease(held) * k * k;
}

LowPass::LowPass(float cutoffHz) { setCutoff(cutoffHz); }

// Only the coefficient changes and the filter state is kept, so a sweep causes no jump. The clamp
// keeps the coefficient between 0 and 1; a 1000 Hz cutoff gives about 0.133.
void LowPass::setCutoff(float hz) {
  const float clamped = std::clamp(hz, 1.0f, kSampleRate * 0.49f);
  coefficient_ = 1.0f - std::exp(-static_cast<float>(kTwoPi) * clamped / kSampleRate);
}

float LowPass::process(float x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

Buffer::Buffer(int channelCount, std::size_t frameCount) : channels(channelCount) {
  // Checked before the count is cast to an unsigned size below; frames() also divides by it.
  if (channels != 1 && channels != 2)
    throw std::invalid_argument("synth buffer: channels must be 1 or 2, got " + std::to_string(channels));
  samples.assign(frameCount * static_cast<std::size_t>(channels), 0.0f);
}

Buffer Buffer::seconds(float length, int channelCount) { return Buffer(channelCount, framesFor(length)); }

Buffer tone(Waveform waveform, float frequencyHz, float held, const Adsr& envelope, float gain) {
  Buffer out(1, framesFor(envelope.lengthSeconds(held)));
  Oscillator osc(waveform, frequencyHz);
  for (std::size_t i = 0; i < out.samples.size(); ++i) {
    // Time comes from the index rather than a running sum, so rounding errors do not build up over
    // a long note.
    const float t = static_cast<float>(i) / kSampleRate;
    out.samples[i] = osc.next() * envelope.level(t, held) * gain;
  }
  return out;
}

void mixInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain, float pan, bool wrap) {
  const std::size_t dstFrames = dst.frames();
  const std::size_t srcFrames = src.frames();
  // An empty destination would make the modulo below divide by zero.
  if (dstFrames == 0) return;
  // Maps pan -1..1 to an angle of 0 to a quarter turn; the centre gives about 0.707 on both sides.
  // Pan has no effect unless a mono source goes into a stereo buffer.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * static_cast<float>(kTwoPi) / 8.0f;
  const float left = std::cos(angle) * gain;
  const float right = std::sin(angle) * gain;
  // Runs of frames that are contiguous in both buffers; with wrap the next run starts at frame 0.
  std::size_t from = 0;
  std::size_t to = offset;
  while (from < srcFrames) {
    if (to >= dstFrames) {
      if (!wrap) return;
      to %= dstFrames;
    }
    // With wrap, 50 frames at offset 80 of a 100-frame buffer become a run of 20 and then a run of
    // 30 from frame 0. A source longer than the buffer goes round several times.
    const std::size_t run = std::min(srcFrames - from, dstFrames - to);
    const float* in = src.samples.data() + from * static_cast<std::size_t>(src.channels);
    float* out = dst.samples.data() + to * static_cast<std::size_t>(dst.channels);
    if (dst.channels == src.channels) {
      const std::size_t n = run * static_cast<std::size_t>(dst.channels);
      for (std::size_t i = 0; i < n; ++i) out[i] += in[i] * gain;
    } else if (src.channels == 1) {
      for (std::size_t i = 0; i < run; ++i) {
        out[2 * i] += in[i] * left;
        out[2 * i + 1] += in[i] * right;
      }
    } else {
      for (std::size_t i = 0; i < run; ++i) out[i] += 0.5f * (in[2 * i] + in[2 * i + 1]) * gain;
    }
    from += run;
    to += run;
  }
}

void lowPass(Buffer& buffer, float cutoffHz) {
  const std::size_t frames = buffer.frames();
  for (int c = 0; c < buffer.channels; ++c) {
    LowPass filter(cutoffHz);
    for (std::size_t i = 0; i < frames; ++i) buffer.at(i, c) = filter.process(buffer.at(i, c));
  }
}

void lowPassCircular(Buffer& buffer, float cutoffHz) {
  const std::size_t frames = buffer.frames();
  for (int c = 0; c < buffer.channels; ++c) {
    LowPass filter(cutoffHz);
    // This pass only warms up the filter state; the samples stay unchanged until the second pass.
    for (std::size_t i = 0; i < frames; ++i) filter.process(buffer.at(i, c));
    for (std::size_t i = 0; i < frames; ++i) buffer.at(i, c) = filter.process(buffer.at(i, c));
  }
}

void echo(Buffer& buffer, float delaySeconds, float feedback, float mix, bool wrap) {
  const std::size_t frames = buffer.frames();
  const std::size_t delay = framesFor(delaySeconds);
  // Feedback below 1 makes the echoes die out and keeps the tap count finite: 0.95 needs 135 taps,
  // 0.5 needs 10.
  const float fb = std::clamp(feedback, 0.0f, 0.95f);
  if (frames == 0 || delay == 0 || fb <= 0.0f) return;
  const auto taps = static_cast<std::size_t>(std::ceil(std::log(1e-3f) / std::log(fb)));
  const std::size_t extended = wrap ? frames + delay * taps : frames;
  std::vector<float> wet(extended, 0.0f);
  for (int c = 0; c < buffer.channels; ++c) {
    std::fill(wet.begin(), wet.end(), 0.0f);
    for (std::size_t i = delay; i < extended; ++i) {
      const std::size_t from = i - delay;
      const float dry = from < frames ? buffer.at(from, c) : 0.0f;
      // The wet signal feeds back into itself, so successive echoes scale by fb, fb squared and so
      // on. It is kept apart from the buffer so that dry reads see unprocessed samples.
      wet[i] = fb * (dry + wet[from]);
    }
    for (std::size_t i = 0; i < extended; ++i) buffer.at(i % frames, c) += mix * wet[i];
  }
}

void saturate(Buffer& buffer, float drive) {
  if (drive <= 0.0f) return;
  // Scales so that an input of 1 stays at 1. Quieter samples gain more: with drive 2, 0.5 becomes
  // about 0.79.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : buffer.samples) s = std::tanh(drive * s) * norm;
}

float peak(const Buffer& buffer) {
  float p = 0.0f;
  for (const float s : buffer.samples) p = std::max(p, std::abs(s));
  return p;
}

float rms(const Buffer& buffer) {
  if (buffer.samples.empty()) return 0.0f;
  // Summed in double so that small squares are not lost against a large total.
  double sum = 0.0;
  for (const float s : buffer.samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(buffer.samples.size())));
}

void normalize(Buffer& buffer, float targetPeak) {
  const float p = peak(buffer);
  if (p <= 0.0f) return;
  const float k = targetPeak / p;
  for (float& s : buffer.samples) s *= k;
}

void fadeIn(Buffer& buffer, float seconds) {
  // A fade longer than the buffer is shortened to fit. With n = 4 the factors are 0, 0.25, 0.5 and
  // 0.75.
  const std::size_t n = std::min(framesFor(seconds), buffer.frames());
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < buffer.channels; ++c)
      buffer.at(i, c) *= static_cast<float>(i) / static_cast<float>(n);
}

void fadeOut(Buffer& buffer, float seconds) {
  const std::size_t frames = buffer.frames();
  const std::size_t n = std::min(framesFor(seconds), frames);
  // Counts back from the end, so the last frame is exactly 0.
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < buffer.channels; ++c)
      buffer.at(frames - 1 - i, c) *= static_cast<float>(i) / static_cast<float>(n);
}

std::vector<std::int16_t> toPcm(const Buffer& buffer) {
  std::vector<std::int16_t> pcm(buffer.samples.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // Clamping first keeps the scaled value inside int16; full scale is symmetric at plus or minus
    // 32767.
    const float s = std::clamp(buffer.samples[i], -1.0f, 1.0f);
    pcm[i] = static_cast<std::int16_t>(std::lrint(s * 32767.0f));
  }
  return pcm;
}

std::shared_ptr<const AudioClip> toClip(std::string name, const Buffer& buffer) {
  return AudioClip::make(std::move(name), buffer.channels, toPcm(buffer));
}

}  // namespace engine::synth
