#pragma once
// What a rewarded ad pays inside a level. The level's controller registers itself on the World
// as this service, so the reward dispatcher hands the payout over without knowing the level.
namespace game {

class LevelRewards {
 public:
  virtual ~LevelRewards() = default;
  // Each is false when no level is there to pay.
  virtual bool payDoubledCoins() = 0;
  virtual bool payRevive() = 0;
};

}  // namespace game
