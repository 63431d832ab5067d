#pragma once
// The free-coins panel's balance text (every frame) and the payout popup's close button.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class FreeCashScript : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> FreeCashPopup;
  engine::Handle<engine::Text> TotalCoinsText;
  engine::Handle<engine::Text> TotalScoreText;  // never written

  void CloseFreeCashPopup();

 protected:
  void Update() override;
};

}  // namespace game
