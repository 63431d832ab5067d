#pragma once
// The script fuzzer's game: two scenes small enough that a script costs microseconds a frame.
// "Controls" has one of each thing a script acts on (the button "Button", the slider "Slider",
// the input field "Field", the text "Label", the trigger "Trigger" and the player car "Car")
// and answers them by writing "Label", pausing time and scheduling named calls; "Empty" is
// somewhere else to load.
#include "engine/core/scene_list.h"

namespace fuzz {

// The tag of the car that "enter" and "exit" move.
inline constexpr const char* kCarTag = "Player";

engine::SceneList scriptFuzzScenes();

}  // namespace fuzz
