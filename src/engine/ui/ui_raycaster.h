#pragma once
// Finds what a touch at a screen point lands on within one canvas: the topmost shown raycast
// target (later siblings over earlier ones, children over their parent), or null. Clipping
// parents cut off their children outside them, and a CanvasGroup that does not block raycasts
// lets touches through its whole subtree.
#include "engine/core/math.h"

namespace engine {

class Canvas;
class SceneObject;

SceneObject* raycastCanvas(const Canvas& canvas, Vec2 screenPx);

}  // namespace engine
