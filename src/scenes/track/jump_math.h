#pragma once
// The flight of a car over a gap: from the kicker lip, at a take-off speed and angle, down onto a
// landing deck lying below the lip. Shared by the loader (is the gap clearable at the speed the
// level asks for?), the track builder and the autopilot (what speed to take it at).
namespace scenes {

struct JumpShape {
  float angleDegrees = 14;  // of the kicker lip
  float lipHeight = 2;      // lip above the landing deck, metres
  float gap = 10;           // empty span, metres
  float landingLength = 40;
};

// Where the car comes down, in metres beyond the lip, for a take-off speed in m/s.
float landingDistance(const JumpShape& jump, float speed);

// The take-off speed (m/s) that puts the car down `beyond` metres past the lip.
float speedForLanding(const JumpShape& jump, float beyond);

// The take-off speed a gap is given when its level does not set one: the car comes down well
// past the deck's edge, inside its first half.
float defaultJumpSpeed(const JumpShape& jump);

// The window of touchdown points that count as a clean landing, metres past the lip.
struct LandingWindow {
  float nearest = 0;
  float farthest = 0;
};
LandingWindow landingWindow(const JumpShape& jump);

}  // namespace scenes
