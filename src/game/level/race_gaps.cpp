/*
 * Shows a driver's lead or lag against the best run in two independent ways. Update polls the
 * player handler's list of checkpoint times and, when it has grown, puts up the newest split with
 * a time at which to hide it. LateUpdate asks the ghost replay for the current gap each frame,
 * fills the HUD row and pins the tag to the ghost car's projected screen position. Without a
 * replay in the scene the split times still appear, but with no comparison.
 */
#include "game/level/race_gaps.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/level/ghost_replay.h"
#include "game/scene_refs/object_toggles.h"
#include "game/level/playercontroller.h"
#include "game/navigation/race_time_text.h"

namespace game {

void RaceGaps::Start() {
  setShown(splitPanel, false);
  setShown(ghostPanel, false);
  setShown(ghostTag, false);
  if (GhostReplay* replay = world().findComponent<GhostReplay>()) ghost_ = replay->handle<GhostReplay>();
}

void RaceGaps::Update() {
  if (const playercontroller* handler = playercontroller::instance.get()) {
    const std::vector<float>& splits = handler->checkpointTimes;
    if (splits.size() < splitsShown_) splitsShown_ = 0;  // another car, another run
    if (splits.size() > splitsShown_) {
      // Jumps to the newest split: if the list grew from one entry to three since the last frame,
      // only index 2 is shown.
      splitsShown_ = splits.size();
      showSplit(splitsShown_ - 1, splits.back());
    }
  }
  // A negative time means no split is waiting to be hidden.
  if (splitHidesAt_ >= 0 && world().time().time >= splitHidesAt_) {
    splitHidesAt_ = -1;
    setShown(splitPanel, false);
  }

}

void RaceGaps::LateUpdate() {
  const GhostReplay* replay = ghost_.get();
  const std::optional<float> gap = replay != nullptr ? replay->gapToGhost() : std::nullopt;
  setShown(ghostPanel, gap.has_value());
  if (gap) {
    setLabel(ghostGapText, raceGapText(*gap));
    colorGap(ghostGapText, *gap);
  }
  const std::optional<engine::Vec2> at = gap ? ghostOnScreen() : std::nullopt;
  setShown(ghostTag, at.has_value());
  if (!at) return;
  if (engine::SceneObject* tag = ghostTag.get())
    if (auto* rect = tag->getComponent<engine::RectTransform>()) {
      // Both anchors on one point with a zero offset place the tag by screen fraction, whatever
      // the resolution.
      rect->setAnchors(*at, *at);
      rect->setAnchoredPosition({0, 0});
    }
  setLabel(ghostTagText, "BEST " + raceGapText(*gap));
  colorGap(ghostTagText, *gap);
}

std::optional<engine::Vec2> RaceGaps::ghostOnScreen() const {
  constexpr float kAboveRoof = 1.9f;  // metres over the ghost car's origin
  const GhostReplay* replay = ghost_.get();
  const engine::SceneObject* car = replay != nullptr ? replay->ghostCar.get() : nullptr;
  const engine::Camera* camera = engine::Camera::current(world());
  const engine::UiSystem* ui = world().system<engine::UiSystem>();
  if (car == nullptr || !car->activeInHierarchy() || camera == nullptr || ui == nullptr) return std::nullopt;
  const engine::Vec2 screen = ui->screenSize();
  if (screen.x <= 0 || screen.y <= 0) return std::nullopt;
  engine::CameraDesc desc;
  desc.position = camera->transform().position();
  desc.rotation = camera->transform().rotation();
  desc.fieldOfView = camera->fieldOfView;
  desc.nearClip = camera->nearClip;
  desc.farClip = camera->farClip;
  const engine::Mat4 viewProjection =
      engine::projectionMatrix(desc, screen.x / screen.y, desc.farClip) * engine::viewMatrix(desc);
  const engine::Vec3 p = car->transform().position() + engine::Vec3::up() * kAboveRoof;
  // Multiplies one matrix row by the point with an implied fourth coordinate of 1, giving one
  // clip-space coordinate.
  const auto row = [&](int r) {
    return viewProjection.at(r, 0) * p.x + viewProjection.at(r, 1) * p.y + viewProjection.at(r, 2) * p.z +
           viewProjection.at(r, 3);
  };
  const float w = row(3);
  // Must come before the division: a zero w would divide by zero, and a negative one would mirror
  // a ghost behind the camera into view.
  if (w <= desc.nearClip) return std::nullopt;  // behind the camera, or all but at it
  const engine::Vec2 ndc{row(0) / w, row(1) / w};
  if (std::fabs(ndc.x) > 1 || std::fabs(ndc.y) > 1) return std::nullopt;
  // Maps -1..1 to 0..1, so an ndc.x of 0.5 lands at 0.75 of the width.
  return engine::Vec2{(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f};
}

void RaceGaps::showSplit(std::size_t index, float seconds) {
  setLabel(splitTimeText, raceTimeText(seconds));
  const GhostReplay* replay = ghost_.get();
  const GhostRun* best = replay != nullptr ? replay->best() : nullptr;
  // The best run may hold fewer splits than this one, so the index is checked before it is read.
  const bool compared = best != nullptr && index < best->splits.size();
  if (engine::Text* t = splitGapText.get()) t->gameObject().setActive(compared);
  if (compared) {
    // Negative means faster: 21.34 s against a best of 21.86 s gives -0.52. A gap of exactly zero
    // takes the behind colour.
    const float gap = seconds - best->splits[index];
    setLabel(splitGapText, raceGapText(gap));
    colorGap(splitGapText, gap);
  }
  setShown(splitPanel, true);
  splitHidesAt_ = world().time().time + kSplitSeconds;
}

void RaceGaps::colorGap(const engine::Handle<engine::Text>& text, float gap) const {
  if (engine::Text* t = text.get()) t->setColor(gap < 0 ? aheadColor : behindColor);
}

}  // namespace game
