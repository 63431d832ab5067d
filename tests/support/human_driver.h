#pragma once
// A human model of an average, attentive player who has not learnt the level by heart, for
// the level sessions. It is slow where a person is slow and coarse where a thumb is coarse:
//
// - It looks only every `reactionSeconds` (0.25 s for a typical player, 0.1 s for a sharp one).
//   At each look it reads the car (where it is, where it points, how fast it goes) and the road
//   up to `sightMetres` ahead, and decides. Until the next look its hands carry out that
//   decision; nothing it sees in between changes them.
// - The sight is a fixed 60 m: what the chase camera shows of the road clearly enough to judge a
//   bend or a plank on a phone screen. It does not grow with speed, so a fast player reads the
//   road no further ahead than a slow one; past it the road is unknown, and the driver never
//   goes faster than it could still brake to a moderate bend's speed at the edge of what it sees.
// - It steers in taps of the digital Left/Right buttons (the car's steering ramps at its own
//   rate), held for a share of the interval that grows with the wanted correction; it knows how
//   far a tap turns its car at each speed, as a player has a feel for the car. A correction
//   below a short tap waits until the small ones add up to one. It looks where it wants to go:
//   the middle of the road about a second of travel ahead (nearer on a narrow way), and leads
//   the car by where it will be, and where it will point, half an interval on.
// - Gas and brake are buttons too, held for a share of the interval. It slows for the bends,
//   planks and hurdles it sees with a grip and braking it trusts (well below what the tyres
//   give), eases off the brake while it steers hard, and steers for the gap the hurdles' arms
//   leave. It takes a jump it sees at the jump's speed, presses nitro only on a straight it can
//   see is clear, and in the air presses the air brake when the car is plainly going to
//   overshoot the landing. A recovery or revive puts the car elsewhere: it finds the road again
//   and carries on.
//
// Deterministic: no randomness, so a result is the level's and not luck.
//
//   level_session::Session run(level_session::Map::Racing, 4);
//   const level_session::Outcome o = run.drive(human_driver::HumanDriver{0.25}, 120);
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/track/hurdle_spec.h"
#include "scenes/track/track_path.h"
#include "support/level_session.h"

namespace human_driver {

using engine::Vec3;

struct Style {
  double reactionSeconds = 0.25;
  float sightMetres = 60;
  float aimSeconds = 1.0f;       // how far ahead it looks where it wants to go, in travel time
  float trustedGrip = 8.5f;      // m/s^2 of sideways pull it is at ease with in a level bend
  float trustedBraking = 8.0f;   // m/s^2 it counts on when braking
  float blindBendSpeed = 24.0f;  // m/s it keeps able to reach at the edge of its sight
  float shortestTap = 0.04f;     // seconds: a thumb's shortest deliberate press
};

class HumanDriver {
 public:
  explicit HumanDriver(double reactionSeconds) { style_.reactionSeconds = reactionSeconds; }
  explicit HumanDriver(const Style& style) : style_(style) {}

  level_session::Hands operator()(engine::World& world, double time) {
    if (time >= nextLook_) {
      look(world);
      lookedAt_ = time;
      nextLook_ = time + style_.reactionSeconds;
    }
    const double since = time - lookedAt_;
    const double interval = style_.reactionSeconds;
    level_session::Hands h;
    h.left = plan_.steer < 0 && since < -plan_.steer * interval;
    h.right = plan_.steer > 0 && since < plan_.steer * interval;
    h.gas = plan_.pedal > 0 && since < plan_.pedal * interval;
    h.brake = plan_.pedal < 0 && since < -plan_.pedal * interval;
    h.nitro = plan_.nitro;
    h.airBrake = plan_.airBrake && since < 0.5 * interval;  // a tap: held, it would hang the car in the air
    return h;
  }

 private:
  // What the hands do until the next look: shares of the interval, negative left or brake.
  struct Plan {
    float steer = 0;
    float pedal = 0;
    bool nitro = false;
    bool airBrake = false;
  };

  static constexpr float kWideHalfWidth = 5;  // metres: a road this wide or wider needs no extra care

  // Where hurdles stand across the road, the free span between their arms' reach: its middle
  // (metres right of the centreline) and half its width.
  struct Gate {
    float distance = 0;
    float middle = 0;
    float halfWidth = 0;
  };

  // The hurdles it can see ahead, nearest first, each gate the posts that stand together.
  static std::vector<Gate> gatesInSight(engine::World& world, const scenes::TrackPath& t, float from, float to) {
    std::vector<Gate> gates;
    for (const scenes::HurdleSpec* h : world.findComponents<scenes::HurdleSpec>()) {
      const Vec3 post = h->transform().position();
      const float d = t.project(post, from - 4, to);
      const scenes::TrackSample s = t.at(d);
      if (d < from - 3 || d > to || engine::distance(s.position, post) > s.halfWidth + 2) continue;
      const float side = engine::dot(post - s.position, s.right);
      auto same = std::find_if(gates.begin(), gates.end(), [d](const Gate& g) { return std::fabs(g.distance - d) < 3; });
      if (same == gates.end()) same = gates.insert(gates.end(), Gate{d, 0, s.halfWidth});
      float lo = same->middle - same->halfWidth, hi = same->middle + same->halfWidth;
      if (side < 0) lo = std::max(lo, side + h->armLength);
      else hi = std::min(hi, side - h->armLength);
      same->middle = 0.5f * (lo + hi);
      same->halfWidth = std::max(0.0f, 0.5f * (hi - lo));
    }
    std::sort(gates.begin(), gates.end(), [](const Gate& a, const Gate& b) { return a.distance < b.distance; });
    return gates;
  }

  // What it dares on a narrow way (a plank, between hurdle arms), by the room either side of the car.
  static float narrowSpeed(float halfWidth) { return 10.0f + (halfWidth - 1.3f) * 10.0f; }

  static float heading(Vec3 v) { return std::atan2(v.x, v.z); }
  static float wrap(float a) {
    while (a > engine::kPi) a -= 2 * engine::kPi;
    while (a < -engine::kPi) a += 2 * engine::kPi;
    return a;
  }
  static Vec3 flat(Vec3 v) { return engine::normalize(Vec3{v.x, 0, v.z}); }

  // How sharply the road turns around a distance, in radians per metre (its curvature).
  static float bendAt(const scenes::TrackPath& t, float d) {
    constexpr float kHalfWindow = 3;
    return std::fabs(wrap(heading(t.at(d + kHalfWindow).forward) - heading(t.at(d - kHalfWindow).forward))) /
           (2 * kHalfWindow);
  }

  static const scenes::TrackJump* jumpAround(const scenes::TrackPath& t, float from, float to) {
    for (const scenes::TrackJump& j : t.jumps)
      if (j.landingEnd >= from && j.kickerStart <= to) return &j;
    return nullptr;
  }

  // Where along the road the car is; a car put elsewhere (recovered, revived) is searched for.
  void locate(const scenes::TrackPath& t, Vec3 pos, float speed) {
    constexpr float kLost = 15;
    if (located_) progress_ = t.project(pos, progress_ - 8, progress_ + 20 + speed * 2 * static_cast<float>(style_.reactionSeconds));
    if (!located_ || engine::distance(t.at(progress_).position, pos) > kLost) progress_ = t.project(pos, 0, t.length());
    located_ = true;
  }

  // The fastest it is willing to go at a spot it can see, ignoring the braking to get there.
  float comfortableSpeed(const scenes::TrackPath& t, const scenes::TrackSample& s, float topSpeed) const {
    float v = topSpeed;
    const float k = bendAt(t, s.distance);
    if (k > 1e-4f) v = std::min(v, std::sqrt(style_.trustedGrip / k));
    if (s.plank) v = std::min(v, narrowSpeed(s.halfWidth));
    if (s.speedCap > 0) v = std::min(v, s.speedCap);
    return v;
  }

  void look(engine::World& world) {
    plan_ = {};
    const scenes::TrackPath* t = world.findComponent<scenes::TrackPath>();
    engine::SceneObject* player = world.findWithTag(platform::kPlayerTag);
    platform::VehicleController* car = player ? player->getComponent<platform::VehicleController>() : nullptr;
    if (t == nullptr || car == nullptr || t->samples.size() < 2) return;
    const engine::Transform& tr = car->transform();
    const float speed = car->currentSpeed() / 3.6f;
    const float reaction = static_cast<float>(style_.reactionSeconds);
    locate(*t, tr.position(), std::max(0.0f, speed));
    const scenes::TrackSample here = t->at(progress_);
    const bool airborne = !here.road || engine::dot(tr.position() - here.position, here.up) > 1.4f;
    const float topSpeed = car->maxSpeed / 3.6f;
    const float sightEnd = progress_ + style_.sightMetres;
    const scenes::TrackJump* jump = jumpAround(*t, progress_, sightEnd);
    const std::vector<Gate> gates = gatesInSight(world, *t, progress_, sightEnd);

    // Speed: what every spot in sight allows, worked back with the braking it trusts over the
    // road left once its hands act; the edge of sight is a bend it cannot see yet.
    auto reachable = [&](float limit, float ahead) {
      const float room = std::max(0.0f, ahead - speed * reaction);
      return std::sqrt(limit * limit + 2 * style_.trustedBraking * room);
    };
    float want = reachable(style_.blindBendSpeed, style_.sightMetres);
    bool straight = true;
    for (float d = progress_; d <= sightEnd; d += 2) {
      if (d > t->finish) break;  // past the line nothing matters
      const scenes::TrackSample s = t->at(d);
      const float v = comfortableSpeed(*t, s, topSpeed);
      straight = straight && v >= topSpeed && !s.plank;
      want = std::min(want, reachable(v, d - progress_));
    }
    for (const Gate& g : gates) {
      want = std::min(want, reachable(narrowSpeed(g.halfWidth), g.distance - progress_));
      straight = false;
    }
    bool exact = false;
    if (jump != nullptr && progress_ <= jump->lip) {
      // A jump it can see: the take-off speed, neither less (short) nor more (long).
      want = std::min(want, reachable(jump->speed, jump->kickerStart - progress_));
      if (progress_ >= jump->kickerStart - 30) {
        want = jump->speed;
        exact = true;
      }
      straight = false;
    }

    if (airborne) {
      plan_.pedal = 0;
      plan_.airBrake = jump != nullptr && overshoots(*t, *car, *jump);
      return;  // the wheels do nothing in the air: hands off the steering
    }

    // Pedals: full throttle well under the wanted speed, a share of it just under, off the gas
    // at it or a little over, and braking harder the more it is over. A jump's run-up is judged
    // finer: its speed has to be right.
    const float error = want - speed;
    const float band = exact ? 0.5f : 1.5f;
    if (error > band) plan_.pedal = 1;
    else if (error > 0) plan_.pedal = error / band;
    else if (error > -band) plan_.pedal = 0;
    else plan_.pedal = -engine::clampf(-error / (style_.trustedBraking * reaction), 0.25f, 1);
    plan_.nitro = straight && error > 3 && speed > 8;

    plan_.steer = tap(steerShare(*t, *car, speed, reaction, gates));
    // Hard braking and hard steering at once spins a car; a player eases off the brake to turn.
    if (plan_.pedal < 0) plan_.pedal *= 1 - 0.7f * std::fabs(plan_.steer);
  }

  // A thumb cannot press for less than its shortest tap. A smaller wish is not acted on at
  // once: it is owed, and the small corrections it keeps wanting the same way add up to a tap.
  float tap(float share) {
    const float reaction = static_cast<float>(style_.reactionSeconds);
    if (owedSteer_ * share < 0) owedSteer_ = 0;
    const float wish = share * reaction + owedSteer_;
    if (std::fabs(wish) < style_.shortestTap) {
      owedSteer_ = wish;
      return 0;
    }
    owedSteer_ = 0;
    return engine::clampf(wish / reaction, -1, 1);
  }

  // Share of the interval to hold Left (negative) or Right: the arc through where the car will
  // be in half an interval to the middle of the road about a second ahead (or of the next
  // hurdles' gap), as a share of the lock the car has at this speed.
  float steerShare(const scenes::TrackPath& t, const platform::VehicleController& car, float speed, float reaction,
                   const std::vector<Gate>& gates) const {
    const engine::Transform& tr = car.transform();
    const platform::VehicleDescription& body = car.description;
    const float wheelbase = body.wheelPositions[0].z - body.wheelPositions[2].z;
    // Where the car will be, and where it will point, half an interval on: a player sees it
    // moving and turning and leads it.
    const Vec3 velocity = car.velocity();
    const Vec3 soon = tr.position() + Vec3{velocity.x, 0, velocity.z} * (reaction * 0.5f);
    const float turning = car.angularVelocityDeg().y * engine::kDegToRad * reaction * 0.5f;
    const float pointing = heading(tr.forward()) + turning;
    const Vec3 forward{std::sin(pointing), 0, std::cos(pointing)}, right{std::cos(pointing), 0, -std::sin(pointing)};
    const float ahead = std::max(0.0f, speed);
    // On a narrow way close ahead (a plank, a hurdles' gap) it looks nearer in front of the car.
    const float closeAhead = progress_ + std::max(15.0f, ahead * 0.8f);
    float room = kWideHalfWidth, offset = 0;
    for (float d = progress_; d <= closeAhead; d += 2) room = std::min(room, t.at(d).halfWidth);
    const Gate* gate = gates.empty() || gates.front().distance > closeAhead ? nullptr : &gates.front();
    if (gate != nullptr) {
      room = std::min(room, gate->halfWidth);
      offset = gate->middle;
    }
    const float narrow = engine::clampf(room / kWideHalfWidth, 0.4f, 1);
    const float aim = engine::clampf(ahead * style_.aimSeconds * narrow, std::max(8.0f, ahead * 0.5f), style_.sightMetres);
    const scenes::TrackSample target = t.at(progress_ + ahead * reaction * 0.5f + aim);
    const Vec3 to = target.position + target.right * offset - soon;
    const float x = engine::dot(to, right), z = engine::dot(to, forward);
    const float curvature = 2 * x / std::max(1.0f, x * x + z * z);
    const float wantedDeg = std::atan(curvature * wheelbase) * engine::kRadToDeg;
    const float r = std::fabs(speed) / body.handling.steerHalfSpeed;
    const float lockDeg = car.steerAngle / (1 + r * r);
    float share = lockDeg > 1e-3f ? engine::clampf(wantedDeg / lockDeg, -1, 1) : 0.0f;
    if (speed < -0.5f) share = -share;  // backing up turns the other way
    return share;
  }

  // The car flies past the landing deck on its present course (gravity only).
  static bool overshoots(const scenes::TrackPath& t, const platform::VehicleController& car, const scenes::TrackJump& j) {
    constexpr float kGravity = 9.81f;
    const Vec3 v = car.velocity();
    const float deckHeight = t.at(j.landing).position.y;
    const float drop = car.transform().position().y - deckHeight;
    if (drop <= 0) return false;
    const float fall = (v.y + std::sqrt(v.y * v.y + 2 * kGravity * drop)) / kGravity;
    const float along = engine::dot(Vec3{v.x, 0, v.z}, flat(t.at(j.landing).forward)) * fall;
    const float landsAt = t.project(car.transform().position(), j.kickerStart, j.landingEnd) + along;
    return landsAt > j.landingEnd - 4;
  }

  Style style_;
  Plan plan_;
  double nextLook_ = 0;
  double lookedAt_ = 0;
  float progress_ = 0;
  float owedSteer_ = 0;  // seconds of Left (negative) or Right wanted but too short to press yet
  bool located_ = false;
};

}  // namespace human_driver
