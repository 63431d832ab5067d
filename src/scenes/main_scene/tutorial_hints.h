#pragma once
// The first-run tutorial's hint images "TutStates0".."TutStates8", each hidden at start. Hints
// that wait for the player to act elsewhere (tap Play, the next button, Upgrade, the speed
// upgrade) let touches through to the screen below; the others carry an OK button "StateOK".
// The Play hint belongs to the main screen and the next-button hint to the garage, so each
// shows only with its screen; the others sit on their own canvas above everything.
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace scenes {

struct TutorialHints {
  std::vector<engine::Handle<engine::Image>> TutStates;
  std::vector<engine::Handle<engine::Button>> okButtons;
};

TutorialHints buildTutorialHints(engine::SceneObject& canvas, engine::SceneObject& mainScreen,
                                 engine::SceneObject& garageScreen);

}  // namespace scenes
