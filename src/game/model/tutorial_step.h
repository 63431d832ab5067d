#pragma once
// The first-run tutorial's steps, saved as "TutStates" 0..16. The tutorial only moves forward,
// one step at a time, each at its own point of the game (named beside it); from Over on,
// banners, interstitials and the garage's buy-a-car prompt may show.
namespace game::model {

enum class TutorialStep : int {
  Welcome = 0,          // main screen: the welcome hint waits for OK
  WelcomeDone = 1,      // OK pressed; the Play hint follows
  PressPlay = 2,        // the Play hint
  InGarage = 3,         // Play pressed: the garage opened
  PressNext = 4,        // the garage's next-button hint; the mode selection shows its hint
  ChooseMode = 5,       // the mode selection's hint; the level selection shows its own
  ChooseLevel = 6,      // the level selection's hint; the first level starts
  Drive = 7,            // the level's drive hint, once the car answers
  PressClaim = 8,       // the finish's Claim hint
  Claimed = 9,          // Claim pressed; leaving the level moves on
  OpenUpgrade = 10,     // the garage's Upgrade hint
  BuySpeed = 11,        // the upgrade screen opened: the speed hint
  SpeedBought = 12,     // car 0's first speed step bought; OK moves on
  BuySteering = 13,     // the steering hint
  SteeringBought = 14,  // car 0's first steering step bought; OK moves on
  CloseUpgrade = 15,    // the close hint; closing the upgrade screen ends the tutorial
  Over = 16,
};

constexpr TutorialStep nextStep(TutorialStep s) { return static_cast<TutorialStep>(static_cast<int>(s) + 1); }

}  // namespace game::model
