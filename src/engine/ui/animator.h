#pragma once
// A small entry animation for UI panels and hints. Each time it is enabled (or its object is
// shown) it plays over `duration` seconds of real time, so it runs on pause panels too: PopIn
// grows the object from 0.8 to full size while fading it in, Fade only fades. With `pulse` set
// it then keeps breathing (alpha and a slight scale) for blinking hints. Disabling it stops the
// animation where it is; the next enable plays it again from the start.
//
// The scale goes through the object's Transform localScale (relative to the scale it had when
// the animator woke); the alpha multiplies everything drawn in the object's subtree.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class AnimatorEntry { PopIn, Fade, None };

class Animator : public Component {
 public:
  AnimatorEntry entry() const { return entry_; }
  void setEntry(AnimatorEntry e) { entry_ = e; }
  float duration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
  bool pulse() const { return pulse_; }
  void setPulse(bool on) { pulse_ = on; }
  float pulsePeriod() const { return pulsePeriod_; }
  void setPulsePeriod(float seconds) { pulsePeriod_ = seconds > 0.05f ? seconds : 0.05f; }

  // The current animation alpha, 1 when idle.
  float alpha() const { return alpha_; }
  // True while the entry runs or the pulse loops.
  bool isPlaying() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void show();

  AnimatorEntry entry_ = AnimatorEntry::PopIn;
  float duration_ = 0.25f;
  bool pulse_ = false;
  float pulsePeriod_ = 1.0f;
  float elapsed_ = 0;
  float alpha_ = 1;
  bool settled_ = true;
  Vec3 baseScale_ = Vec3::one();
};

}  // namespace engine
