#include <array>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"
#include "scenes/sounds/instruments.h"
#include "scenes/sounds/sound_recipes.h"

namespace scenes {

namespace synth = engine::synth;
using synth::Buffer;
using synth::Waveform;

namespace {

constexpr float kBeat = 0.625f;  // 96 beats a minute
constexpr float kEighth = kBeat / 2;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 8;

struct Chord {
  int bass;                // root, low
  std::array<int, 3> pad;  // close voicing around middle C
  std::array<int, 4> arp;  // chord tones an octave up
};

constexpr Chord kC{36, {60, 64, 67}, {72, 76, 79, 84}};
constexpr Chord kG{43, {59, 62, 67}, {71, 74, 79, 83}};
constexpr Chord kAm{45, {60, 64, 69}, {69, 72, 76, 81}};
constexpr Chord kF{41, {60, 65, 69}, {69, 72, 77, 81}};
// The last bar's G leads back into the first bar's C.
constexpr const Chord* kProgression[kBars] = {&kC, &kG, &kAm, &kF, &kC, &kG, &kF, &kG};

// Bass hits within a bar: eighth index and octave jump.
struct BassHit {
  int eighth;
  int octave;
};
constexpr BassHit kBassPattern[] = {{0, 0}, {3, 0}, {4, 0}, {6, 12}};
constexpr int kArpPattern[8] = {0, 2, 1, 2, 3, 2, 1, 2};

// Most notes repeat; each distinct one is rendered once.
class NoteCache {
 public:
  template <typename Make>
  const Buffer& get(int key, Make make) {
    auto it = notes_.find(key);
    if (it == notes_.end()) it = notes_.emplace(key, make()).first;
    return it->second;
  }

 private:
  std::map<int, Buffer> notes_;
};

std::size_t at(float seconds) { return synth::framesFor(seconds); }

Buffer bassNote(int midi) {
  const float hz = synth::noteHz(static_cast<float>(midi));
  Buffer note = instruments::pluck(Waveform::Triangle, hz, 0.5f, 0.3f, 2000.0f);
  synth::mixInto(note, instruments::pluck(Waveform::Square, hz, 0.5f, 0.18f, 900.0f), 0, 0.35f);
  return note;
}

Buffer arpNote(int midi) {
  return instruments::pluck(Waveform::Triangle, synth::noteHz(static_cast<float>(midi)), 0.6f, 0.14f,
                            5000.0f);
}

Buffer mixMusicLoop() {
  // Every part is mixed with wrap, so tails at the end (pad release, echoes) sound at the start and
  // the loop has no seam.
  constexpr bool kWrap = true;
  Buffer out = Buffer::seconds(kBars * kBar, 2);
  Buffer arp = Buffer::seconds(kBars * kBar);
  NoteCache pads, basses, arps;
  const Buffer kick = instruments::kick();
  const Buffer snare = instruments::snare(7);
  const Buffer hat = instruments::hat(13, 0.06f);

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = *kProgression[bar];
    const float barStart = static_cast<float>(bar) * kBar;
    const Buffer& pad =
        pads.get(chord.bass, [&] { return instruments::padChord(chord.pad, kBar - 0.2f, 0.8f); });
    synth::mixInto(out, pad, at(barStart), 0.3f, 0.0f, kWrap);

    for (const BassHit& hit : kBassPattern) {
      const int midi = chord.bass + hit.octave;
      const Buffer& note = basses.get(midi, [&] { return bassNote(midi); });
      synth::mixInto(out, note, at(barStart + static_cast<float>(hit.eighth) * kEighth), 0.45f, 0.0f, kWrap);
    }

    // The arpeggio walks in quarters for the first half and fills in the eighths for the second.
    for (int step = 0; step < 8; ++step) {
      if (bar < kBars / 2 && step % 2 == 1) continue;
      const int midi = chord.arp[static_cast<std::size_t>(kArpPattern[step])];
      const Buffer& note = arps.get(midi, [&] { return arpNote(midi); });
      synth::mixInto(arp, note, at(barStart + static_cast<float>(step) * kEighth), 0.2f, 0.0f, kWrap);
    }

    for (int beat = 0; beat < 4; ++beat) {
      const float beatStart = barStart + static_cast<float>(beat) * kBeat;
      synth::mixInto(out, beat % 2 == 0 ? kick : snare, at(beatStart), beat % 2 == 0 ? 0.6f : 0.3f, 0.0f,
                     kWrap);
      synth::mixInto(out, hat, at(beatStart), 0.12f, 0.25f, kWrap);
      synth::mixInto(out, hat, at(beatStart + kEighth), 0.08f, 0.25f, kWrap);
    }
  }
  // A small snare fill in the last bar turns the loop around.
  for (const float beat : {3.25f, 3.5f, 3.75f})
    synth::mixInto(out, snare, at((kBars - 1) * kBar + beat * kBeat), 0.15f, 0.0f, kWrap);

  synth::echo(arp, 0.75f * kBeat, 0.3f, 0.4f, kWrap);
  synth::mixInto(out, arp, 0, 1.0f, 0.3f, kWrap);
  synth::normalize(out, 0.7f);
  return out;
}

}  // namespace

// The longest synthesis of all (its float buffers are most of the start-up's memory too): it is
// made on its own thread while the game starts, its length known at once.
ClipPtr makeMusicLoop() {
  return engine::AudioClip::deferred("music", 2, synth::framesFor(kBars * kBar),
                                     [] { return synth::toPcm(mixMusicLoop()); });
}

}  // namespace scenes
