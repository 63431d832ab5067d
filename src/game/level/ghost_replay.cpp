/*
 * Records the player's drive and replays the saved best run beside it. Start picks the level and
 * loads its ghost; Update then waits until the car can be controlled, calls release once, and from
 * there records, moves the ghost car and measures the gap each frame. released_ and ended_ gate
 * these steps: endRun stops the recording and the gap, while the ghost plays on. The finished run
 * comes back through keep, which offers it to the store.
 */
#include "game/level/ghost_replay.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/pref_store.h"
#include "game/level/ghost_store.h"
#include "game/profile/ghost_setting.h"
#include "platform/services/services.h"
#include "platform/vehicle/player_tag.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {
namespace {

engine::Pose poseOf(const engine::SceneObject& o) { return {o.transform().position(), o.transform().rotation()}; }

void place(engine::SceneObject& o, const engine::Pose& pose) {
  o.transform().setPosition(pose.position);
  o.transform().setRotation(pose.rotation);
}

// A car without a rigid body counts as 0 every time, so it is not seen as put back.
int placementsOf(const engine::SceneObject& car) {
  const auto* body = car.getComponent<engine::RigidBody>();
  return body != nullptr ? body->placements() : 0;
}

}  // namespace

bool GhostReplay::shownIn(const engine::PrefStore& prefs) {
  return profile::ghostShown(prefs);
}

void GhostReplay::Start() {
  if (engine::SceneObject* g = ghostCar.get()) g->setActive(false);
  const engine::PrefStore& prefs = platform::prefs(*this);
  shown_ = shownIn(prefs);
  level_ = prefs.getInt(profile::levelFamilyKeys(family).selectedLevel);
  // The selected level comes from the saved preferences, so it is checked before it indexes the
  // hashes. With ended_ set before any release, Update goes no further than its waiting branch.
  if (level_ < 0 || level_ >= static_cast<int>(levelHashes.size())) {
    ended_ = true;  // a level this scene does not have: nothing to record or replay
    return;
  }
  hasLevel_ = true;
  levelHash_ = levelHashes[static_cast<std::size_t>(level_)];
  // Loaded even when the ghost is hidden, because best() hands it out either way.
  ghost_ = GhostStore::of(world()).load(family, level_, levelHash_);
}

void GhostReplay::release(engine::SceneObject& car) {
  released_ = true;
  // Taking the count now keeps teleports made before the release from being treated as a put-back
  // in the first recorded frame.
  carPlacements_ = placementsOf(car);
  recorder_.start(poseOf(car));
  playTime_ = 0;
  if (!playing()) return;
  if (engine::SceneObject* g = ghostCar.get()) {
    g->setActive(true);
    // Update returns straight after the release, so the ghost is set on its first pose here
    // instead of showing for a frame wherever it stood.
    place(*g, ghost_->track.at(0));
  }
}

engine::PoseTrack GhostReplay::endRun() {
  gap_.reset();
  // A second call also lands here and gets an empty track, since the first one set ended_.
  if (ended_ || !released_) {
    ended_ = true;
    return engine::PoseTrack(kSampleInterval);
  }
  ended_ = true;
  recorder_.stop();
  return recorder_.track();
}

bool GhostReplay::keep(const model::RunResult& run) {
  // ended_ cannot serve for this test: it is also true after every normal finish.
  if (!hasLevel_) return false;
  GhostRun ghost;
  ghost.finishSeconds = run.seconds;
  ghost.track = run.ghost;
  ghost.splits = run.splits;
  return GhostStore::of(world()).offer(family, level_, levelHash_, std::move(ghost));
}

void GhostReplay::Update() {
  engine::SceneObject* car = platform::playerCar(world(), car_);
  if (car == nullptr) return;
  if (!released_) {
    if (ended_) return;
    const auto* vc = car->getComponent<platform::VehicleController>();
    if (vc == nullptr || !vc->canControl) return;
    release(*car);
    return;
  }
  const float dt = world().time().deltaTime;
  if (!ended_) {
    // The put-back goes in before this frame's advance, so the recorder has the car's new spot
    // before it takes in more time.
    if (const int placements = placementsOf(*car); placements != carPlacements_) {
      carPlacements_ = placements;
      recorder_.putBack(poseOf(*car));
    }
    recorder_.advance(dt, poseOf(*car));
  }
  if (!playing()) return;
  playTime_ += dt;
  if (!ended_) measureGap(*car);
  if (engine::SceneObject* g = ghostCar.get()) {
    place(*g, ghost_->track.at(playTime_));
    // The ghost stays at its finish for a moment, then leaves the road to the player.
    if (playTime_ > ghost_->track.duration() + 1.0f) g->setActive(false);
  }
}

void GhostReplay::measureGap(const engine::SceneObject& car) {
  // The ghost's moment at the player's spot: the nearest of its samples, searched a little way
  // back and further ahead of the last one found, so a road that passes by itself is not mistaken.
  constexpr std::size_t kBack = 20, kAhead = 60;
  const std::vector<engine::Pose>& samples = ghost_->track.samples();
  if (samples.size() < 2) return;
  const engine::Vec3 at = car.transform().position();
  // The test avoids wrapping below zero, as the cursor is unsigned. With the cursor at 200 in a
  // track of 500 samples the search covers 180 to 260; at 10 it starts from 0.
  const std::size_t from = gapCursor_ > kBack ? gapCursor_ - kBack : 0;
  const std::size_t to = std::min(samples.size() - 1, gapCursor_ + kAhead);
  std::size_t nearest = from;
  float best = engine::distance(samples[from].position, at);
  for (std::size_t i = from + 1; i <= to; ++i)
    if (const float d = engine::distance(samples[i].position, at); d < best) {
      // Strictly nearer wins, so among equal samples, such as a ghost waiting in one place, the
      // earliest is taken.
      best = d;
      nearest = i;
    }
  gapCursor_ = nearest;
  // Between the nearest sample and the next one, by how far along that step the player is.
  const std::size_t next = std::min(nearest + 1, samples.size() - 1);
  const engine::Vec3 step = samples[next].position - samples[nearest].position;
  // This is the squared length, so dividing the dot product by it gives a fraction of the step. At
  // the last sample, or where the ghost stood still, the step is zero and the guard below avoids
  // dividing by it.
  const float stepLength = engine::dot(step, step);
  const float along =
      stepLength > 1e-6f ? std::clamp(engine::dot(at - samples[nearest].position, step) / stepLength, 0.0f, 1.0f) : 0.0f;
  // With samples 0.1 s apart, nearest 50 and along 0.5 give 5.05 s; a play time of 6 s then makes
  // the player 0.95 s behind.
  const float ghostTime = (static_cast<float>(nearest) + along) * ghost_->track.interval();
  gap_ = playTime_ - ghostTime;
}

}  // namespace game
