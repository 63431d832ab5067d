#pragma once
// The progress bars of the navigation screens: a fill that grows with game time (the image keeps
// it within 0..1) and its percentage text. Empty references are skipped, as any field of scene
// data may be empty.
#include <string>

#include "engine/core/handle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game::nav {

// fill x 100 rounded to the nearest whole number, then "%": 0.224 -> "22%".
std::string progressText(float fill);

// Grows the fill by ratePerSecond x gameSeconds; returns the new fill (0 for no image).
float growFill(const engine::Handle<engine::Image>& bar, float ratePerSecond, float gameSeconds);
void setFill(const engine::Handle<engine::Image>& bar, float fill);
void setText(const engine::Handle<engine::Text>& text, std::string value);
void setShown(const engine::Handle<engine::SceneObject>& object, bool shown);

}  // namespace game::nav
