#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth.h"
#include "scenes/sounds/sound_recipes.h"

namespace scenes {

namespace synth = engine::synth;

namespace {

constexpr double kTwoPi = 6.283185307179586;
// One second holds a whole number of every cycle below (30 Hz half-order, 60 Hz firing, whole-hertz
// wobbles), so the clip loops without a seam at any pitch.
constexpr std::size_t kLoopFrames = 44100;
constexpr std::size_t kHalfOrderCycle = 44100 / 30;
constexpr float kFiringHz = 60.0f;

float sq(float x) { return x * x; }

// One 30 Hz cycle of the exhaust tone: firing harmonics (every second partial), a little of the half
// orders in between (cylinders never fire quite evenly), and two body resonances.
std::vector<float> exhaustCycle() {
  std::vector<float> cycle(kHalfOrderCycle, 0.0f);
  synth::Noise phases(11);
  for (int k = 1; 30.0f * static_cast<float>(k) < 4000.0f; ++k) {
    const float hz = 30.0f * static_cast<float>(k);
    const bool firing = k % 2 == 0;
    const float order = static_cast<float>(k) / 2.0f;
    float gain = firing ? 1.0f / std::pow(order, 0.8f) : 0.3f / std::pow(order + 0.5f, 1.1f);
    gain *=
        1.0f + 1.8f * std::exp(-sq((hz - 450.0f) / 220.0f)) + 0.8f * std::exp(-sq((hz - 1250.0f) / 300.0f));
    const double phase = firing ? 0.0 : 0.5 * phases.next();
    for (std::size_t i = 0; i < kHalfOrderCycle; ++i) {
      const double x = static_cast<double>(k) * static_cast<double>(i) / kHalfOrderCycle + phase;
      cycle[i] += gain * static_cast<float>(std::sin(kTwoPi * x));
    }
  }
  return cycle;
}

}  // namespace

ClipPtr makeEngineSound() {
  const std::vector<float> cycle = exhaustCycle();
  synth::Buffer tone(1, kLoopFrames);
  for (std::size_t i = 0; i < kLoopFrames; ++i) {
    const double t = static_cast<double>(i) / synth::kSampleRate;
    const double wobble = 1.0 + 0.06 * std::sin(kTwoPi * 3.0 * t) + 0.04 * std::sin(kTwoPi * 7.0 * t + 1.0);
    tone.samples[i] = cycle[i % kHalfOrderCycle] * static_cast<float>(wobble);
  }
  synth::normalize(tone, 1.0f);

  // Combustion noise, puffing once per firing.
  synth::Buffer puffs(1, kLoopFrames);
  synth::Noise gen(5);
  for (float& s : puffs.samples) s = gen.next();
  synth::lowPassCircular(puffs, 900.0f);
  synth::lowPassCircular(puffs, 1800.0f);
  synth::normalize(puffs, 1.0f);
  for (std::size_t i = 0; i < kLoopFrames; ++i) {
    const double t = static_cast<double>(i) / synth::kSampleRate;
    const auto pulse = static_cast<float>(0.5 + 0.5 * std::cos(kTwoPi * kFiringHz * t));
    tone.samples[i] += 0.35f * puffs.samples[i] * pulse * pulse * pulse;
  }

  synth::saturate(tone, 1.6f);
  synth::lowPassCircular(tone, 3500.0f);
  synth::normalize(tone, 0.8f);
  // Start half a firing away from the pulse's steep edge, so the loop point sits in a calm stretch.
  std::rotate(tone.samples.begin(), tone.samples.begin() + kHalfOrderCycle / 4, tone.samples.end());
  return synth::toClip("engine", tone);
}

}  // namespace scenes
