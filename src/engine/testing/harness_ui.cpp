// The harness's UI operations. Placeholder until the UI toolkit lands: nothing is pressable.
#include "engine/testing/harness.h"

namespace engine {

bool Harness::press(std::string_view) { return false; }
bool Harness::hold(std::string_view) { return false; }
bool Harness::release(std::string_view) { return false; }
bool Harness::setSlider(std::string_view, float) { return false; }
bool Harness::typeInto(std::string_view, const std::string&) { return false; }
void Harness::touchDown(int, float, float) {}
void Harness::touchMove(int, float, float) {}
void Harness::touchUp(int, float, float) {}
std::optional<std::string> Harness::text(std::string_view) const { return std::nullopt; }
std::optional<float> Harness::fill(std::string_view) const { return std::nullopt; }

}  // namespace engine
