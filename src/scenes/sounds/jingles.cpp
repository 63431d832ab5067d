/*
 * Renders the two end-of-level style jingles from small tables of notes. Each table row gives a
 * start, a pitch and a length; the recipe renders the note with a pluck, brass, wah or plain tone
 * and mixes it at its start time. Tails may overlap the next note because mixing adds. A closing
 * fade and normalisation come after all layers are in, since both depend on the finished mix.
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

struct Note {
  float start;  // seconds
  int midi;
  // Seconds before the tail: the recipes add a release or extra ringing time on top, so a note
  // sounds longer than this.
  float length;
};

// A brassy held note for the jingles' last chord.
Buffer brass(float hz, float held) {
  Buffer note = synth::tone(Waveform::Saw, hz, held, synth::Adsr{0.02f, 0.3f, 0.6f, 0.6f});
  synth::lowPass(note, 2500.0f);
  return note;
}

// A trombone-like note whose brightness follows its loudness, with optional vibrato.
Buffer wah(float hz, float held, float vibratoDepth) {
  const synth::Adsr envelope{0.03f, 0.1f, 0.8f, 0.08f};
  Buffer out(1, synth::framesFor(envelope.lengthSeconds(held)));
  synth::Oscillator osc(Waveform::Saw, hz);
  synth::LowPass filter(400.0f);
  for (std::size_t i = 0; i < out.frames(); ++i) {
    const float t = static_cast<float>(i) / synth::kSampleRate;
    const float level = envelope.level(t, held);
    if (i % 32 == 0) {
      // The cutoff follows the envelope from 350 Hz in silence to 2150 Hz at full level.
      filter.setCutoff(350.0f + 1800.0f * level);
      // The vibrato swings five times a second and grows to full depth over the first third of a
      // second. A depth of 0.012 bends the pitch by about 20 cents each way; 0 leaves it steady.
      osc.setFrequency(hz *
                       (1.0f + vibratoDepth * std::sin(6.2831853f * 5.0f * t) * std::min(1.0f, t * 3.0f)));
    }
    out.samples[i] = filter.process(osc.next()) * level;
  }
  return out;
}

}  // namespace

ClipPtr makeCompleteSound() {
  // A rising C-major run into a held chord over the bass, with a cymbal on the landing.
  Buffer out = Buffer::seconds(2.3f);
  constexpr Note kRun[] = {{0.0f, 67, 0.1f}, {0.1f, 72, 0.1f}, {0.2f, 76, 0.1f},
                           {0.3f, 79, 0.2f}, {0.5f, 76, 0.1f}, {0.6f, 79, 0.12f}};
  for (const Note& n : kRun) {
    const float hz = synth::noteHz(static_cast<float>(n.midi));
    synth::mixInto(out, instruments::pluck(Waveform::Square, hz, n.length + 0.15f, 0.12f, 4500.0f),
                   at(n.start), 0.35f);
    // Doubling the frequency puts a quieter triangle an octave above the square.
    synth::mixInto(out, instruments::pluck(Waveform::Triangle, hz * 2, n.length + 0.1f, 0.1f, 8000.0f),
                   at(n.start), 0.2f);
  }
  // The chord, bell, cymbal and last bass note share this moment. The brass lasts 0.85 s plus 0.6
  // s release and so ends at 2.17 s, inside the 2.3 s buffer.
  constexpr float kChordAt = 0.72f;
  for (const int midi : {72, 76, 79, 84})
    synth::mixInto(out, brass(synth::noteHz(static_cast<float>(midi)), 0.85f), at(kChordAt), 0.22f);
  synth::mixInto(out, instruments::bell(synth::noteHz(96), 1.2f, 0.3f), at(kChordAt), 0.2f);
  constexpr Note kBass[] = {{0.0f, 48, 0.28f}, {0.3f, 43, 0.38f}, {kChordAt, 48, 0.95f}};
  for (const Note& n : kBass)
    synth::mixInto(out,
                   synth::tone(Waveform::Triangle, synth::noteHz(static_cast<float>(n.midi)), n.length,
                               synth::Adsr{0.005f, 0.1f, 0.8f, 0.3f}),
                   at(n.start), 0.5f);
  // At 1.2 s the hat's half-life stretches to 0.24 s, long enough to pass for a cymbal.
  synth::mixInto(out, instruments::hat(41, 1.2f), at(kChordAt), 0.2f);
  synth::fadeOut(out, 0.2f);
  synth::normalize(out, 0.8f);
  return synth::toClip("complete", out);
}

ClipPtr makeFailSound() {
  // Three falling steps and a long, wobbling last note.
  Buffer out = Buffer::seconds(1.45f);
  // Starts are 0.26 s apart while each short note lasts 0.28 s with its release, so neighbours
  // overlap by 20 ms. The last one ends at 1.41 s.
  constexpr Note kNotes[] = {{0.0f, 67, 0.2f}, {0.26f, 66, 0.2f}, {0.52f, 65, 0.2f}, {0.78f, 64, 0.55f}};
  for (std::size_t i = 0; i < std::size(kNotes); ++i) {
    const Note& n = kNotes[i];
    // Only the last row gets vibrato, whatever the length of the table.
    const float vibrato = i + 1 == std::size(kNotes) ? 0.012f : 0.0f;
    // The table is written an octave above what sounds: 67 is played as 55.
    synth::mixInto(out, wah(synth::noteHz(static_cast<float>(n.midi - 12)), n.length, vibrato), at(n.start),
                   0.6f);
  }
  synth::fadeOut(out, 0.1f);
  synth::normalize(out, 0.75f);
  return synth::toClip("fail", out);
}

}  // namespace scenes
