#pragma once
// The simple car selection screen, an older garage of its own scene: the cars stand in the scene
// and are shown one at a time, browsed with two arrows. Vehicles 0..9, bought by the garage's
// one purchase rule (coins, and stars for the star cars); no refusal texts, no achievements, no
// ads. Choosing an owned car stores it and
// loads the scene at build position 2; Next loads that scene too, Back the one at position 0.
//
// Its sounds follow the int reading of "Music" and "Sound" (1 = on), while the main screen stores
// them as float volumes: only a full volume of 1.0 reads as 1.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite.h"

namespace engine {
class AudioSource;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class VehicalSelection : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> vehicalList;  // the cars, shown and hidden
  std::vector<engine::Handle<engine::SceneObject>> properties;   // each car's property panel
  std::vector<std::string> price;  // coin price as decimal text
  engine::Handle<engine::Text> priceText;
  engine::Handle<engine::Text> totalCoins;
  engine::Handle<engine::SceneObject> _lock;
  engine::Handle<engine::SceneObject> UnlockPanel;
  engine::Handle<engine::SceneObject> lockPanel;
  engine::Handle<engine::SceneObject> leftArrow;
  engine::Handle<engine::SceneObject> rightArow;
  engine::Handle<engine::AudioSource> SoundPlay;  // click sound
  engine::Handle<engine::SceneObject> priceLabel;
  // The choose/buy button and its two pictures, as in the garage: play for an owned car, buy
  // for a locked one. Optional: without them the button keeps the picture it was built with.
  engine::Handle<engine::SceneObject> nextbtn;
  engine::SpriteRef nextSprite;
  engine::SpriteRef buySprite;
  engine::Handle<engine::Text> buyCaption;  // "BUY" on the buy picture

  void right();
  void left();
  void BuyVehical();
  void UnlockYes();
  void UnlockNo();
  void LockOk();
  void Next();
  void Back();

 protected:
  void Start() override;

 private:
  void showCar();  // the car, panel, arrows, lock and price of count
  void showNextPicture(bool locked);
  void clickSound();
  bool owned(int v) const;

  int count = 0;
  bool isbool = false;
};

}  // namespace game
