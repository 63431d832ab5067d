#pragma once
// The immediate splash: a first scene that keeps the background music alive, loads "Main" at
// once and asks for an interstitial of sequence 0 on the way.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
}

namespace game {

class Splaash : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> music;
  static engine::Handle<Splaash> instance;

 protected:
  void Start() override;
};

}  // namespace game
