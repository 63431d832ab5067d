/*
 * Checks the synthesiser by measuring the buffers it makes: tones are rendered, then filtered,
 * mixed or turned into clips, and the result is compared with numbers worked out by hand. Most
 * tests use an envelope with no attack, decay or release and full sustain, so that what is
 * measured belongs to the oscillator, filter or mix alone. Each test builds its own buffers and
 * shares no state with the others.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace {

namespace synth = engine::synth;
using synth::Buffer;
using synth::Waveform;

// Counts steps from below zero to zero or above, one per period of a plain wave. A wave that
// starts at zero has no sample before it, so its first rise is not counted; callers leave room for
// that. Neighbouring samples are compared directly, so the buffer must be mono.
int zeroCrossingsUp(const Buffer& b) {
  int n = 0;
  for (std::size_t i = 1; i < b.samples.size(); ++i) n += b.samples[i - 1] < 0.0f && b.samples[i] >= 0.0f;
  return n;
}

TEST(Synth, SameInputsGiveTheSameSamples) {
  const synth::Adsr env{0.01f, 0.1f, 0.6f, 0.2f};
  for (const Waveform w :
       {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square, Waveform::Noise}) {
    SCOPED_TRACE(static_cast<int>(w));
    EXPECT_EQ(synth::tone(w, 440.0f, 0.3f, env).samples, synth::tone(w, 440.0f, 0.3f, env).samples);
  }
  synth::Noise a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const float x = a.next();
    EXPECT_EQ(x, b.next());
    // Two seeds may agree on a single sample, so one difference in the hundred is enough.
    differs |= x != c.next();
    EXPECT_GE(x, -1.0f);
    EXPECT_LT(x, 1.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(Synth, OscillatorsRunAtTheirFrequencyWithinFullScale) {
  for (const Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square}) {
    SCOPED_TRACE(static_cast<int>(w));
    const Buffer one = synth::tone(w, 220.0f, 1.0f, synth::Adsr{0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(zeroCrossingsUp(one), 220, 2);
    EXPECT_LE(synth::peak(one), 1.1f);
    EXPECT_GT(synth::peak(one), 0.9f);
  }
}

TEST(Synth, EnvelopeFollowsItsStages) {
  const synth::Adsr env{0.1f, 0.2f, 0.5f, 0.4f};
  struct Case {
    float t, held, level;
  };
  // At 1.2 s the key has been up for 0.2 s of the 0.4 s release: half is left, and 0.5 * 0.5
  // squared gives 0.125. The last case lets go halfway up the attack, so the release starts from
  // 0.5, not from the sustain level.
  const Case cases[] = {
      {-0.1f, 1.0f, 0.0f}, {0.05f, 1.0f, 0.5f},  {0.1f, 1.0f, 1.0f}, {0.3f, 1.0f, 0.5f},
      {0.8f, 1.0f, 0.5f},  {1.2f, 1.0f, 0.125f}, {1.4f, 1.0f, 0.0f}, {0.25f, 0.05f, 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(env.level(c.t, c.held), c.level, 1e-4f);
  }
}

TEST(Synth, LowPassKeepsLowsAndCutsHighs) {
  const synth::Adsr flat{0.0f, 0.0f, 1.0f, 0.0f};
  Buffer low = synth::tone(Waveform::Sine, 100.0f, 0.5f, flat);
  Buffer high = synth::tone(Waveform::Sine, 8000.0f, 0.5f, flat);
  synth::lowPass(low, 500.0f);
  synth::lowPass(high, 500.0f);
  // A full-scale sine has an RMS of about 0.707, so the low tone must pass almost whole and the
  // high one drop to about a tenth.
  EXPECT_GT(synth::rms(low), 0.65f);
  EXPECT_LT(synth::rms(high), 0.07f);
}

TEST(Synth, WrappedMixAndCircularFilterLoopWithoutASeam) {
  Buffer loop(1, 1000);
  const Buffer note = synth::tone(Waveform::Sine, 441.0f, 0.01f, synth::Adsr{0.0f, 0.0f, 1.0f, 0.0f});
  synth::mixInto(loop, note, 800, 1.0f, 0.0f, true);  // 441 frames from 800: the tail lands at 0..240
  EXPECT_NE(loop.samples[100], 0.0f);
  EXPECT_EQ(loop.samples[500], 0.0f);
  // 1000 - 800 = 200 frames fit before the end, so loop frame 0 takes note frame 200.
  EXPECT_FLOAT_EQ(loop.samples[0], note.samples[200]);

  Buffer noise(1, 4410);
  synth::Noise gen(3);
  for (float& s : noise.samples) s = gen.next();
  synth::lowPassCircular(noise, 300.0f);
  // Played in a loop, the last sample is followed by the first, so that step may be no larger than
  // the steps inside.
  const float seam = std::abs(noise.samples.front() - noise.samples.back());
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < noise.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(noise.samples[i] - noise.samples[i - 1]));
  EXPECT_LE(seam, largestStep);
}

TEST(Synth, MonoPansIntoStereoWithEqualPower) {
  Buffer stereo(2, 10);
  Buffer one(1, 10);
  std::fill(one.samples.begin(), one.samples.end(), 1.0f);
  synth::mixInto(stereo, one, 0, 1.0f, -1.0f);
  EXPECT_NEAR(stereo.at(5, 0), 1.0f, 1e-6f);
  EXPECT_NEAR(stereo.at(5, 1), 0.0f, 1e-6f);
  // Mixing adds to what is there: the right channel still held 0, so it now shows the centre gain
  // alone.
  synth::mixInto(stereo, one, 0, 1.0f, 0.0f);
  EXPECT_NEAR(stereo.at(5, 1), std::sqrt(0.5f), 1e-6f);
  EXPECT_THROW(Buffer(3, 10), std::invalid_argument);
}

TEST(Synth, ClipConversionClampsAndKeepsChannels) {
  Buffer b(2, 2);
  b.samples = {0.5f, -2.0f, 2.0f, 0.0f};
  const auto clip = synth::toClip("x", b);
  EXPECT_EQ(clip->name(), "x");
  EXPECT_EQ(clip->channels(), 2);
  // 0.5 * 32767 is 16383.5, rounded to 16384. Values beyond full scale clamp to plus or minus
  // 32767, so -32768 is not used.
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{16384, -32767, 32767, 0}));
  synth::normalize(b, 0.5f);
  EXPECT_FLOAT_EQ(synth::peak(b), 0.5f);
}

}  // namespace
