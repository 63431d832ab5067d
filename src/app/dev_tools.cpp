#include "app/dev_tools.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/system.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui_draw/debug_overlay.h"
#include "game/ads/ad_manager.h"
#include "game/ads/admob_handler.h"
#include "game/ads/tamsel_ads_handler.h"
#include "platform/vehicle/driving_bindings.h"

namespace app {
namespace {

// What the pause action (Esc, a gamepad's Start or Back by default), or B in a menu, presses:
// the first shown one a finger could tap wins. Resume a paused level, pause a running one, close
// the panel on top, go back from a screen, and on the main screen ask whether to quit.
constexpr std::array<const char*, 14> kEscapeButtons{
    "BindCancel", "Resume", "Paus",  "UpgradeExit", "CloseFreeCashPopup", "ControlsBack", "OptionsBack",
    "SettingExit", "UnlockNo", "GarageBack", "Back", "LockOk", "No", "Exit"};

class EscapeKeySystem final : public engine::System {
 public:
  void beginFrame(engine::World& world) override {
    const auto* input = world.service<engine::InputSystem>();
    if (input == nullptr) return;
    const engine::InputState& s = input->state();
    const auto* ui = world.system<engine::UiSystem>();
    if (ui != nullptr && ui->focusedField() != nullptr) return;
    const bool pause = platform::actions::drivingBindingsOf(world).pressed(s, platform::actions::kPause);
    const bool padBack = s.gamepadButtonDown(0, engine::GamepadButton::B) && ui != nullptr && ui->focus().active();
    if (!pause && !padBack) return;
    for (const char* name : kEscapeButtons) {
      // B may be the very button being bound.
      if (!pause && std::string_view(name) == "BindCancel") continue;
      engine::SceneObject* o = world.find(name);
      engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
      if (b != nullptr && reachable(world, *b) && b->click()) return;
    }
  }

 private:
  // Only what a finger could tap: a button under an open panel stays where it is (Esc never
  // pauses the drive under the gift hint).
  static bool reachable(engine::World& world, const engine::Button& button) {
    const auto* ui = world.system<engine::UiSystem>();
    const auto* rect = button.gameObject().getComponent<engine::RectTransform>();
    if (ui == nullptr || rect == nullptr) return true;
    const engine::SceneObject* hit = ui->hitTest(rect->screenRect().center());
    while (hit != nullptr && hit->getComponent<engine::Button>() == nullptr) hit = hit->transform().parent();
    return hit == &button.gameObject();
  }
};

std::string slotLine(const Ostrel::AdSlotDebug& s) {
  return s.name + ": " + (s.loaded ? "loaded" : "empty") + (s.showing ? ", showing" : "") +
         ", retries " + std::to_string(s.retryCounter) + ", waits " + std::to_string(s.pendingWaits);
}

}  // namespace

struct DevTools {
  engine::Registration adsSection;
};

std::shared_ptr<DevTools> installDevTools(engine::World& world) {
  world.addSystem(std::make_unique<EscapeKeySystem>());
  auto tools = std::make_shared<DevTools>();
  engine::World* w = &world;  // the tools live no longer than the world they are installed in
  tools->adsSection = engine::DebugOverlay::install(world).addSection("Ads", [w] {
    std::vector<std::string> lines;
    Ostrel::AdManager* ads = Ostrel::AdManager::Instance(*w).get();
    if (ads == nullptr) return std::vector<std::string>{"no ad facade"};
    if (auto* admob = ads->admobHandler.get())
      for (const auto& s : admob->debugSlots()) lines.push_back("ADMOB " + slotLine(s));
    if (auto* tamsel = ads->tamselAdsHandler.get())
      for (const auto& s : tamsel->debugSlots()) lines.push_back("TAMSEL " + slotLine(s));
    return lines;
  });
  return tools;
}

}  // namespace app
