// What the car itself sounds like when something happens to it: a knock, a landing, sliding
// tyres, and the chimes of a checkpoint and the finish line. Callers scale the volume by how hard
// it was, so each is made at one strength and kept short and soft-edged.
#include <cmath>

#include "engine/audio/synth.h"
#include "scenes/sounds/instruments.h"
#include "scenes/sounds/sound_recipes.h"

namespace scenes {

namespace synth = engine::synth;
using synth::Buffer;

namespace {

constexpr double kTwoPi = 6.283185307179586;

std::size_t at(float seconds) { return synth::framesFor(seconds); }

// A burst of noise through a low-pass, dying quickly: crunch, gravel, a puff of air.
Buffer burst(std::uint32_t seed, float seconds, float cutoffHz, float halfLife) {
  Buffer out = Buffer::seconds(seconds);
  synth::Noise gen(seed);
  for (float& s : out.samples) s = gen.next();
  synth::lowPass(out, cutoffHz);
  synth::lowPass(out, cutoffHz);
  instruments::decay(out, halfLife);
  synth::fadeIn(out, 0.001f);
  synth::fadeOut(out, seconds / 3);
  synth::normalize(out, 1.0f);
  return out;
}

}  // namespace

ClipPtr makeImpactSound() {
  // A dull body thud with a short crunch and one low panel clank on top.
  Buffer out = Buffer::seconds(0.45f);
  synth::mixInto(out, instruments::glide(120.0f, 45.0f, 0.4f, 0.07f), 0, 1.0f);
  synth::mixInto(out, burst(41, 0.25f, 1800.0f, 0.035f), 0, 0.55f);
  synth::mixInto(out, instruments::bell(310.0f, 0.3f, 0.05f), at(0.005f), 0.18f);
  synth::saturate(out, 1.4f);
  synth::fadeOut(out, 0.08f);
  synth::normalize(out, 0.75f);
  return synth::toClip("impact", out);
}

ClipPtr makeLandingSound() {
  // The springs taking the car's weight: a deep thump and a soft puff of grit.
  Buffer out = Buffer::seconds(0.35f);
  synth::mixInto(out, instruments::glide(85.0f, 38.0f, 0.33f, 0.08f), 0, 1.0f);
  synth::mixInto(out, burst(43, 0.2f, 700.0f, 0.04f), 0, 0.35f);
  synth::fadeOut(out, 0.06f);
  synth::normalize(out, 0.7f);
  return synth::toClip("landing", out);
}

ClipPtr makeSkidSound() {
  // One second of tyre squeal that loops: a band of noise and a wavering tone near 850 Hz. Every
  // wobble is a whole number of hertz, so the tone meets itself at the seam, and the noise is
  // filtered round the loop.
  const std::size_t frames = at(1.0f);
  Buffer noise(1, frames);
  synth::Noise gen(47);
  for (float& s : noise.samples) s = gen.next();
  Buffer low = noise;
  synth::lowPassCircular(noise, 2600.0f);
  synth::lowPassCircular(low, 900.0f);
  Buffer out(1, frames);
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / synth::kSampleRate;
    const double hz = 850.0 + 30.0 * std::sin(kTwoPi * 3.0 * t);
    phase += hz / synth::kSampleRate;
    const float tremble = 0.75f + 0.25f * static_cast<float>(std::sin(kTwoPi * 7.0 * t));
    const float band = noise.samples[i] - low.samples[i];
    out.samples[i] = tremble * (0.55f * static_cast<float>(std::sin(kTwoPi * phase)) +
                                0.25f * static_cast<float>(std::sin(2.0 * kTwoPi * phase)) + 2.2f * band);
  }
  // Rounded off on top, so a long slide does not hiss.
  synth::lowPassCircular(out, 2200.0f);
  synth::lowPassCircular(out, 2200.0f);
  synth::normalize(out, 0.55f);
  return synth::toClip("skid", out);
}

ClipPtr makeCheckpointSound() {
  // Two bright bells a fifth apart: through, on you go.
  Buffer out = Buffer::seconds(0.6f);
  synth::mixInto(out, instruments::bell(synth::noteHz(88), 0.5f, 0.1f), 0, 0.8f);
  synth::mixInto(out, instruments::bell(synth::noteHz(95), 0.5f, 0.12f), at(0.08f), 0.8f);
  synth::fadeOut(out, 0.1f);
  synth::normalize(out, 0.7f);
  return synth::toClip("checkpoint", out);
}

ClipPtr makeFinishSound() {
  // A rising major arpeggio over a soft low note, ringing out: the line is crossed.
  Buffer out = Buffer::seconds(1.2f);
  constexpr int kNotes[] = {79, 83, 86, 91};
  for (std::size_t n = 0; n < std::size(kNotes); ++n)
    synth::mixInto(out, instruments::bell(synth::noteHz(static_cast<float>(kNotes[n])), 0.9f, 0.2f),
                   at(0.07f * static_cast<float>(n)), 0.6f);
  synth::mixInto(out, instruments::pluck(synth::Waveform::Triangle, synth::noteHz(55), 1.0f, 0.3f, 1500.0f), 0,
                 0.5f);
  synth::echo(out, 0.12f, 0.3f, 0.35f);
  synth::fadeOut(out, 0.2f);
  synth::normalize(out, 0.75f);
  return synth::toClip("finish", out);
}

}  // namespace scenes
