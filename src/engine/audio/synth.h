#pragma once
// Small, deterministic synthesis kit for making the game's sounds in code at start-up: oscillators,
// noise, an ADSR envelope, a one-pole low-pass, mixing into float buffers and the final conversion
// to an AudioClip. The same inputs give the same samples on every run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::synth {

inline constexpr float kSampleRate = 44100.0f;

std::size_t framesFor(float seconds);
// MIDI note number to frequency: 69 is A4 = 440 Hz, 60 is middle C.
float noteHz(float midiNote);

// White noise in -1..1 from an integer generator, so a seed gives the same sequence everywhere.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1);
  float next();

 private:
  std::uint32_t state_;
};

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

// Phase-accumulating oscillator. The frequency may change every sample (sweeps, vibrato) without
// clicks; saw and square are band-limited at the edges so high notes do not buzz.
class Oscillator {
 public:
  explicit Oscillator(Waveform waveform, float frequencyHz, float startPhase = 0.0f,
                      std::uint32_t noiseSeed = 1);
  void setFrequency(float hz) { increment_ = static_cast<double>(hz) / kSampleRate; }
  float next();

 private:
  Waveform waveform_;
  double phase_;
  double increment_;
  Noise noise_;
};

// Attack and release in seconds; decay falls from full to the sustain level; decay and release
// curves bend downwards like a natural fade and end at exactly zero.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
  // Level at time t of a note held for `held` seconds; the release starts when the hold ends.
  float level(float t, float held) const;
  float lengthSeconds(float held) const { return held + release; }
};

// One-pole low-pass; the cutoff may change every sample (filter sweeps).
class LowPass {
 public:
  explicit LowPass(float cutoffHz);
  void setCutoff(float hz);
  float process(float x);

 private:
  float coefficient_ = 1.0f;
  float state_ = 0.0f;
};

// Float samples, -1..1 nominal, mono or stereo interleaved.
struct Buffer {
  int channels = 1;
  std::vector<float> samples;

  Buffer() = default;
  Buffer(int channelCount, std::size_t frameCount);
  static Buffer seconds(float length, int channelCount = 1);
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  float& at(std::size_t frame, int channel) {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
  float at(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

// One note: the oscillator shaped by the envelope, `held` seconds plus the release, mono.
Buffer tone(Waveform waveform, float frequencyHz, float held, const Adsr& envelope, float gain = 1.0f);

// Adds src into dst from frame `offset`, scaled by gain. A mono source into a stereo buffer is
// placed by pan (-1 left, 0 centre, 1 right, equal power); a stereo source into a mono buffer is
// folded down. With wrap, frames that run past the end continue at the start, which makes a loop
// seamless; without it they are dropped.
void mixInto(Buffer& dst, const Buffer& src, std::size_t offset, float gain = 1.0f, float pan = 0.0f,
             bool wrap = false);

// Low-pass in place. The circular form runs the filter round the buffer twice so its state at the
// start matches the end: the result loops without a seam.
void lowPass(Buffer& buffer, float cutoffHz);
void lowPassCircular(Buffer& buffer, float cutoffHz);

// Feedback echo in place (taps die away below a thousandth); with wrap the tail folds into the start.
void echo(Buffer& buffer, float delaySeconds, float feedback, float mix, bool wrap = false);

// Soft saturation (tanh); adds harmonics and rounds peaks without hard clipping.
void saturate(Buffer& buffer, float drive);

float peak(const Buffer& buffer);
float rms(const Buffer& buffer);
// Scales so the highest peak is targetPeak (silence stays silent).
void normalize(Buffer& buffer, float targetPeak);
// Linear fades over the first / last `seconds`.
void fadeIn(Buffer& buffer, float seconds);
void fadeOut(Buffer& buffer, float seconds);

// Converts to int16 (clamped to full scale) and names the result.
std::vector<std::int16_t> toPcm(const Buffer& buffer);  // clamped to -1..1, then 16-bit
std::shared_ptr<const AudioClip> toClip(std::string name, const Buffer& buffer);

}  // namespace engine::synth
