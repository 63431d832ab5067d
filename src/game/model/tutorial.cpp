/*
 * Keeps the tutorial's position as one saved int, read afresh on each call. advance writes and
 * publishes only when that int equals the step it is given, so repeating a call changes nothing.
 */
#include "game/model/tutorial.h"

#include "game/profile/profile_keys.h"

namespace game::model {

int Tutorial::saved() const { return prefs_.getInt(profile::kTutStates); }

bool Tutorial::started() const { return prefs_.hasKey(profile::kTutStates); }

bool Tutorial::at(TutorialStep s) const { return saved() == static_cast<int>(s); }

bool Tutorial::over() const { return profile::tutorialOver(saved()); }

bool Tutorial::begin() {
  if (started()) return false;
  prefs_.setInt(profile::kTutStates, static_cast<int>(TutorialStep::Welcome));
  return true;
}

bool Tutorial::advance(TutorialStep from) {
  // Over has no step after it: without this test, advancing from 16 would save 17.
  if (from == TutorialStep::Over || !at(from)) return false;
  const TutorialStep to = nextStep(from);
  prefs_.setInt(profile::kTutStates, static_cast<int>(to));
  events_.publish(TutorialAdvanced{from, to});
  return true;
}

}  // namespace game::model
