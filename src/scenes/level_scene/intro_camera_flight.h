#pragma once
// Flies the intro camera round the active level: along the level's IntroCameraPath (from the
// level data), point to point on a smooth curve, looking where each point looks, over `duration`
// seconds of game time. Without a path it circles the spawn point. It only moves its own object;
// SceneCameraRotator decides when the intro ends.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace scenes {

class IntroCameraPath;

class IntroCameraFlight : public engine::Component {
 public:
  float duration = 5;  // seconds for the whole path

 protected:
  void LateUpdate() override;

 private:
  engine::Handle<IntroCameraPath> path_;
  float elapsed_ = 0;
};

}  // namespace scenes
