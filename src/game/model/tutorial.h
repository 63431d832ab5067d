#pragma once
// The first-run tutorial as one state machine over the saved "TutStates" (an int, see
// tutorial_step.h). The step moves only from where it stands to the next one; every move tells
// the listeners.
#include "engine/prefs/pref_store.h"
#include "game/model/events.h"
#include "game/model/tutorial_step.h"

namespace game::model {

class Tutorial {
 public:
  Tutorial(engine::PrefStore& prefs, EventHub& events) : prefs_(prefs), events_(events) {}

  bool started() const;  // the profile holds a step at all
  bool at(TutorialStep s) const;
  bool over() const;  // at Over or past it
  // Writes Welcome on a profile that holds no step; false when it held one.
  bool begin();
  // Moves from `from` to the step after it when the tutorial stands at `from`; false otherwise.
  bool advance(TutorialStep from);

 private:
  int saved() const;

  engine::PrefStore& prefs_;
  EventHub& events_;
};

}  // namespace game::model
