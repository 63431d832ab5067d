/*
 * Turns elapsed real time into a scale and an alpha. Awake stores the scale that show()
 * multiplies, OnEnable rewinds the clock, and Update advances it until show() finds nothing left
 * to play and sets settled_.
 */
#include "engine/ui/animator.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

constexpr float kPopFrom = 0.8f;
constexpr float kPulseAlphaDip = 0.45f;  // alpha swings between 1 and 0.55
constexpr float kPulseGrow = 0.05f;      // scale swings between 1 and 1.05

float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void Animator::Awake() { baseScale_ = transform().localScale(); }

bool Animator::isPlaying() const { return pulse_ || (entry_ != AnimatorEntry::None && elapsed_ < duration_); }

void Animator::OnEnable() {
  elapsed_ = 0;
  settled_ = false;
  show();
}

void Animator::Update() {
  if (settled_) return;  // idle: leave the scale alone for the game
  elapsed_ += world().time().unscaledDeltaTime;
  show();
}

void Animator::show() {
  // A zero duration counts as finished at once, which also avoids dividing by zero.
  const float t = duration_ > 0 ? clamp01(elapsed_ / duration_) : 1.0f;
  const float eased = easeOut(t);
  float scale = entry_ == AnimatorEntry::PopIn ? lerpf(kPopFrom, 1, eased) : 1.0f;
  alpha_ = entry_ == AnimatorEntry::None ? 1.0f : eased;
  if (pulse_ && t >= 1) {
    // With duration 0.25, period 1 and 2.5 elapsed, this leaves 0.5: phase 0.25, wave 0.5, alpha
    // 0.775, scale 1.025.
    elapsed_ = duration_ + std::fmod(elapsed_ - duration_, pulsePeriod_);  // stays precise on long loops
    const float phase = (elapsed_ - duration_) / pulsePeriod_;
    const float wave = 0.5f - 0.5f * std::cos(phase * 2 * kPi);  // 0 -> 1 -> 0 over a period
    alpha_ = 1 - kPulseAlphaDip * wave;
    scale = 1 + kPulseGrow * wave;
  }
  transform().setLocalScale(baseScale_ * scale);
  // Decided after the scale is written, so the last frame lands exactly on full size.
  settled_ = !isPlaying();
}

}  // namespace engine
