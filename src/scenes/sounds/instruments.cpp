/*
 * Builds single notes, chords and drum hits as new buffers that the sound recipes then mix. The
 * tonal instruments generate samples frame by frame, while snare and hat shape seeded noise with
 * highPass and decay, which change a buffer in place. Nothing here normalises its result, so
 * callers choose the level when mixing. Notes end in a fade or a release because an exponential
 * decay alone never reaches zero and would click where it is cut.
 */
#include "scenes/sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace scenes::instruments {

namespace synth = engine::synth;
using synth::Waveform;

namespace {

constexpr float kTwoPi = 6.2831853f;
// Cutoff sweeps refresh the filter this often: per sample would cost an exp() each.
constexpr std::size_t kSweepStep = 32;

// Per-frame multiplier whose product over one half-life is 0.5: at 44100 Hz a half-life of 0.1 s
// is 4410 frames, giving 2^(-1/4410).
float decayFactor(float halfLife) { return std::exp2(-1.0f / (halfLife * synth::kSampleRate)); }

}  // namespace

void decay(Buffer& buffer, float halfLife) {
  const float k = decayFactor(halfLife);
  float level = 1.0f;
  for (std::size_t i = 0; i < buffer.frames(); ++i, level *= k)
    for (int c = 0; c < buffer.channels; ++c) buffer.at(i, c) *= level;
}

void highPass(Buffer& buffer, float cutoffHz) {
  // lowPass works in place, so it needs a copy to leave the original for the subtraction.
  Buffer low = buffer;
  synth::lowPass(low, cutoffHz);
  for (std::size_t i = 0; i < buffer.samples.size(); ++i) buffer.samples[i] -= low.samples[i];
}

Buffer glide(float fromHz, float toHz, float seconds, float halfLife) {
  Buffer out = Buffer::seconds(seconds);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(out.frames());
    // Summing each frame's share of a cycle keeps the pitch right as it moves. Using
    // sin(2π·f(t)·t) instead would sweep twice as far: a glide from 120 to 40 Hz would pass
    // through zero to -40 Hz.
    phase += static_cast<double>(fromHz + (toHz - fromHz) * u) / synth::kSampleRate;
    out.samples[i] = static_cast<float>(std::sin(6.283185307179586 * phase));
  }
  decay(out, halfLife);
  synth::fadeIn(out, 0.002f);
  synth::fadeOut(out, seconds / 4);
  return out;
}

Buffer pluck(Waveform waveform, float hz, float seconds, float halfLife, float brightHz) {
  Buffer out = Buffer::seconds(seconds);
  synth::Oscillator osc(waveform, hz);
  synth::LowPass filter(brightHz);
  const float k = decayFactor(halfLife);
  const std::size_t attack = synth::framesFor(0.003f);
  float level = 1.0f;
  for (std::size_t i = 0; i < out.frames(); ++i, level *= k) {
    // The cutoff starts at brightHz and sinks towards the note's own pitch with the level: for hz
    // 200 and brightHz 2000 it is 1100 Hz after one half-life.
    if (i % kSweepStep == 0) filter.setCutoff(hz + (brightHz - hz) * level);
    // A 3 ms linear rise from zero avoids a click at the start; the decay is already running
    // underneath it.
    const float rise = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
    out.samples[i] = filter.process(osc.next()) * level * rise;
  }
  // The quarter-length cap keeps the fade in proportion on short notes: a 0.05 s note fades over
  // 12.5 ms, not 20 ms.
  synth::fadeOut(out, std::min(0.02f, seconds / 4));
  return out;
}

Buffer bell(float hz, float seconds, float halfLife) {
  struct Partial {
    float ratio, gain;
  };
  static constexpr Partial kPartials[] = {
      {1.0f, 1.0f}, {2.0f, 0.45f}, {2.76f, 0.3f}, {4.07f, 0.18f}, {5.43f, 0.1f}};
  Buffer out = Buffer::seconds(seconds);
  for (const Partial& p : kPartials) {
    // Partials close to half the sample rate are dropped, since beyond it they would fold back as
    // false tones. At 44100 Hz the limit is 19845 Hz, so a 4000 Hz bell loses its 5.43 partial
    // (21720 Hz) but keeps the 4.07 one.
    if (hz * p.ratio > synth::kSampleRate * 0.45f) continue;
    // Dividing by the square root makes the 4.07 partial die about twice as fast as the
    // fundamental.
    const float k = decayFactor(halfLife / std::sqrt(p.ratio));
    const double step = 6.283185307179586 * hz * p.ratio / synth::kSampleRate;
    float level = p.gain;
    for (std::size_t i = 0; i < out.frames(); ++i, level *= k)
      out.samples[i] += static_cast<float>(std::sin(step * static_cast<double>(i))) * level;
  }
  synth::fadeIn(out, 0.002f);
  synth::fadeOut(out, std::min(0.05f, seconds / 4));
  return out;
}

Buffer padChord(std::span<const int> midiNotes, float held, float release) {
  const synth::Adsr envelope{0.35f, 0.5f, 0.8f, release};
  Buffer out(2, synth::framesFor(envelope.lengthSeconds(held)));
  struct Voice {
    synth::Oscillator low, high;
    float left, right;
  };
  std::vector<Voice> voices;
  // Three notes get pans of -0.4, 0 and 0.4. The size check avoids a division by zero for one note
  // and unsigned wrap-around for none; an empty chord gives silence.
  const float spread = midiNotes.size() > 1 ? 0.8f / static_cast<float>(midiNotes.size() - 1) : 0.0f;
  for (std::size_t n = 0; n < midiNotes.size(); ++n) {
    const float hz = synth::noteHz(static_cast<float>(midiNotes[n]));
    const float pan = -0.4f + spread * static_cast<float>(n);  // equal power, as synth::mixInto places notes
    // Maps pan -1..1 to an angle of 0..π/2, so the squares of the cosine and sine gains always sum
    // to the same power; pan 0 gives π/4, equal on both sides.
    const float angle = (pan + 1.0f) * kTwoPi / 8.0f;
    // The two saws lie 0.7% apart in pitch, so they beat slowly, about three times a second at 440
    // Hz.
    voices.push_back({synth::Oscillator(Waveform::Saw, hz * 0.9965f, 0.0f),
                      synth::Oscillator(Waveform::Saw, hz * 1.0035f, 0.37f), 0.5f * std::cos(angle),
                      0.5f * std::sin(angle)});
  }
  for (std::size_t i = 0; i < out.frames(); ++i) {
    float left = 0.0f, right = 0.0f;
    // By reference, because next() advances the oscillators; copies would repeat their first
    // sample.
    for (Voice& v : voices) {
      const float s = v.low.next() + v.high.next();
      left += s * v.left;
      right += s * v.right;
    }
    const float level = envelope.level(static_cast<float>(i) / synth::kSampleRate, held);
    out.at(i, 0) = left * level;
    out.at(i, 1) = right * level;
  }
  // The filters are linear, so one pass over the mixed chord equals one per note.
  synth::lowPass(out, 1400.0f);
  synth::lowPass(out, 2400.0f);
  return out;
}

Buffer kick() {
  Buffer out = Buffer::seconds(0.35f);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const float t = static_cast<float>(i) / synth::kSampleRate;
    // The pitch drops from 158 Hz towards 48 Hz and is near 53 Hz after 0.1 s, which gives the hit
    // its knock.
    const float hz = 48.0f + 110.0f * std::exp(-t * 30.0f);
    phase += static_cast<double>(hz) / synth::kSampleRate;
    // Only the fraction of the cycle count is narrowed to float, so precision does not shrink as
    // the phase grows.
    out.samples[i] = std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase))) * std::exp(-t * 9.0f);
  }
  synth::fadeIn(out, 0.001f);
  synth::fadeOut(out, 0.03f);
  return out;
}

Buffer snare(std::uint32_t seed) {
  Buffer noise = Buffer::seconds(0.22f);
  synth::Noise gen(seed);
  for (float& s : noise.samples) s = gen.next();
  highPass(noise, 900.0f);
  synth::lowPass(noise, 7000.0f);
  // The noise decays before the body is mixed in, leaving the body to its own envelope.
  decay(noise, 0.035f);
  Buffer body = synth::tone(Waveform::Triangle, 185.0f, 0.0f, synth::Adsr{0.001f, 0.0f, 1.0f, 0.12f});
  synth::mixInto(noise, body, 0, 0.6f);
  synth::fadeIn(noise, 0.001f);
  synth::fadeOut(noise, 0.03f);
  return noise;
}

Buffer hat(std::uint32_t seed, float seconds) {
  Buffer out = Buffer::seconds(seconds);
  synth::Noise gen(seed);
  for (float& s : out.samples) s = gen.next();
  highPass(out, 6000.0f);
  // Five half-lives fit the length, so a hat of any duration is down to 1/32 at its end before the
  // fade is counted.
  decay(out, seconds / 5);
  synth::fadeIn(out, 0.001f);
  synth::fadeOut(out, seconds / 4);
  return out;
}

}  // namespace scenes::instruments
