#pragma once
// The few instruments the game's sounds are made of, built on the engine's synthesis kit.
#include <cstdint>
#include <span>

#include "engine/audio/synth.h"

namespace scenes::instruments {

using engine::synth::Buffer;

// Multiplies by a decay that halves every halfLife seconds.
void decay(Buffer& buffer, float halfLife);
// High-pass by taking away the low-passed signal (hats, cymbals, sparkle).
void highPass(Buffer& buffer, float cutoffHz);

// A plucked note: quick attack, exponential decay, and a low-pass that closes as the note dies.
Buffer pluck(engine::synth::Waveform waveform, float hz, float seconds, float halfLife, float brightHz);
// A sine that glides from one frequency to another while dying away (thumps, whumps).
Buffer glide(float fromHz, float toHz, float seconds, float halfLife);
// A struck bell: inharmonic sine partials, the higher ones dying sooner.
Buffer bell(float hz, float seconds, float halfLife);
// A soft pad chord in stereo: each note two slightly detuned saws, spread across the field.
Buffer padChord(std::span<const int> midiNotes, float held, float release);

// Drums, a single hit each.
Buffer kick();
Buffer snare(std::uint32_t seed);
Buffer hat(std::uint32_t seed, float seconds);

}  // namespace scenes::instruments
