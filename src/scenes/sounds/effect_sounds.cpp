/*
 * Renders six one-shot effects from oscillators, seeded noise and the shared instruments, taking
 * no input. Each maker layers its parts into one buffer, sets the final peak with normalize and
 * passes the result to toClip. Parts are placed by start time in seconds, so a start plus a part's
 * length has to fit the buffer for the tail to be heard whole. The name given to toClip must equal
 * the sound bank's row name, because a bank rendered up front searches by the clip's own name.
 */
#include <cmath>

#include "engine/audio/synth.h"
#include "scenes/sounds/instruments.h"
#include "scenes/sounds/sound_recipes.h"

namespace scenes {

namespace synth = engine::synth;
using synth::Buffer;
using synth::Waveform;

namespace {

std::size_t at(float seconds) { return synth::framesFor(seconds); }

}  // namespace

ClipPtr makeNitroSound() {
  // Noise through a filter that flings open, then slowly closes: the rush of the boost.
  Buffer out = Buffer::seconds(1.4f);
  synth::Noise gen(21);
  synth::LowPass first(300.0f), second(300.0f);
  // Held for 0.55 s and released over 0.85 s, the envelope ends at 1.4 s, exactly the buffer's
  // length; change these together.
  const synth::Adsr envelope{0.03f, 0.35f, 0.6f, 0.85f};
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const float t = static_cast<float>(i) / synth::kSampleRate;
    if (i % 32 == 0) {
      // Both branches give 7300 Hz at 0.12 s (300 + 7000 and 500 + 6800), so the sweep turns
      // without a jump; by the end it is down to about 780 Hz.
      const float cutoff =
          t < 0.12f ? 300.0f + 7000.0f * t / 0.12f : 500.0f + 6800.0f * std::exp(-(t - 0.12f) * 2.5f);
      first.setCutoff(cutoff);
      second.setCutoff(cutoff);
    }
    out.samples[i] = second.process(first.process(gen.next())) * envelope.level(t, 0.55f);
  }
  // Bringing the noise to a known peak first makes the thump's 0.7 a fixed proportion of it.
  synth::normalize(out, 1.0f);
  synth::mixInto(out, instruments::glide(120.0f, 40.0f, 0.5f, 0.12f), 0, 0.7f);
  synth::saturate(out, 1.3f);
  synth::normalize(out, 0.8f);
  return synth::toClip("nitro", out);
}

ClipPtr makeClickSound() {
  Buffer out = Buffer::seconds(0.06f);
  synth::Oscillator tick(Waveform::Sine, 2100.0f);
  synth::Oscillator body(Waveform::Triangle, 700.0f);
  synth::Noise gen(3);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const float t = static_cast<float>(i) / synth::kSampleRate;
    // The divisors are time constants, not half-lives: the noise is a 1.5 ms tap, while the body
    // has fallen to exp(-5), under 1%, at 60 ms.
    out.samples[i] = 0.7f * tick.next() * std::exp(-t / 0.006f) + 0.5f * body.next() * std::exp(-t / 0.012f) +
                     0.3f * gen.next() * std::exp(-t / 0.0015f);
  }
  synth::fadeIn(out, 0.0005f);
  synth::fadeOut(out, 0.01f);
  synth::normalize(out, 0.7f);
  return synth::toClip("click", out);
}

ClipPtr makeCoinSound() {
  // The classic two-note coin, kept short so a counter can tick it many times a second.
  Buffer out = Buffer::seconds(0.2f);
  synth::mixInto(out, instruments::pluck(Waveform::Square, synth::noteHz(83), 0.05f, 0.03f, 6000.0f), 0,
                 0.6f);
  // Starting at 0.045 s and lasting 0.155 s, this note ends with the 0.2 s buffer and overlaps the
  // first by 5 ms.
  synth::mixInto(out, instruments::pluck(Waveform::Square, synth::noteHz(88), 0.155f, 0.05f, 7000.0f),
                 at(0.045f), 0.6f);
  synth::mixInto(out, instruments::bell(synth::noteHz(100), 0.15f, 0.04f), at(0.045f), 0.15f);
  synth::normalize(out, 0.7f);
  return synth::toClip("coin", out);
}

ClipPtr makeStarSound() {
  Buffer out = Buffer::seconds(1.1f);
  synth::mixInto(out, instruments::bell(synth::noteHz(91), 1.0f, 0.22f), 0);
  synth::mixInto(out, instruments::bell(synth::noteHz(98), 0.95f, 0.18f), at(0.07f), 0.6f);
  // The echo comes before the fade, so that its repeats are faded as well and do not stop abruptly
  // at the buffer's end.
  synth::echo(out, 0.11f, 0.35f, 0.5f);
  synth::fadeOut(out, 0.15f);
  synth::normalize(out, 0.75f);
  return synth::toClip("star", out);
}

ClipPtr makeGiftSound() {
  // A quick rising sparkle.
  Buffer out = Buffer::seconds(0.85f);
  constexpr int kNotes[] = {84, 88, 91, 96};
  for (std::size_t n = 0; n < std::size(kNotes); ++n)
    synth::mixInto(out, instruments::bell(synth::noteHz(static_cast<float>(kNotes[n])), 0.6f, 0.13f),
                   at(0.06f * static_cast<float>(n)), 0.5f + 0.1f * static_cast<float>(n));
  Buffer shimmer = Buffer::seconds(0.6f);
  synth::Noise gen(17);
  for (float& s : shimmer.samples) s = gen.next();
  instruments::highPass(shimmer, 7000.0f);
  // 0.3 s held plus 0.3 s of release fills the 0.6 s shimmer; mixed in at 0.05 s, it peaks at 0.25
  // s, after the last bell has started at 0.18 s.
  const synth::Adsr swell{0.2f, 0.1f, 0.8f, 0.3f};
  for (std::size_t i = 0; i < shimmer.frames(); ++i)
    shimmer.samples[i] *= swell.level(static_cast<float>(i) / synth::kSampleRate, 0.3f);
  synth::mixInto(out, shimmer, at(0.05f), 0.25f);
  synth::fadeOut(out, 0.1f);
  synth::normalize(out, 0.75f);
  return synth::toClip("gift", out);
}

ClipPtr makePurchaseSound() {
  // "Ka-ching": a metallic rattle, then two bright bells.
  Buffer out = Buffer::seconds(0.75f);
  Buffer rattle = Buffer::seconds(0.09f);
  synth::Noise gen(29);
  for (float& s : rattle.samples) s = gen.next();
  instruments::highPass(rattle, 3000.0f);
  // With a 20 ms half-life the rattle is below a tenth of its level when the first bell enters at
  // 0.07 s.
  instruments::decay(rattle, 0.02f);
  synth::fadeIn(rattle, 0.001f);
  synth::fadeOut(rattle, 0.02f);
  synth::mixInto(out, rattle, 0, 0.8f);
  synth::mixInto(out, instruments::bell(synth::noteHz(88), 0.65f, 0.12f), at(0.07f), 0.7f);
  synth::mixInto(out, instruments::bell(synth::noteHz(93), 0.6f, 0.14f), at(0.1f), 0.7f);
  synth::mixInto(out, instruments::pluck(Waveform::Square, synth::noteHz(81), 0.06f, 0.03f, 5000.0f),
                 at(0.07f), 0.2f);
  synth::fadeOut(out, 0.1f);
  synth::normalize(out, 0.75f);
  return synth::toClip("purchase", out);
}

}  // namespace scenes
