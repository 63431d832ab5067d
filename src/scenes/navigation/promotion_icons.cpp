/*
 * Turns the promotion icon settings into buttons on a screen, each starting on the first picture
 * of its own set. The asset variant loads the JSON settings and passes them to the config variant,
 * which builds the buttons; when loading fails it logs the error and adds nothing. Settings,
 * picture sets and layouts are matched by index, so their order must agree.
 */
#include "scenes/navigation/promotion_icons.h"

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/navigation/sprite_changer.h"
#include "platform/device/device_services.h"
#include "scenes/data/assets_folder.h"
#include "scenes/navigation/navigation_pictures.h"
#include "scenes/ui_kit/screen_parts.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using ui::Layout;

void openAddress(engine::Button& button, const std::string& address) {
  // Looked up at each tap rather than when the icon is built, so the services may be registered
  // after the icons are placed.
  auto* device = button.world().service<platform::DeviceServices>();
  if (device == nullptr) {
    engine::log::error("promotion icon " + button.gameObject().name() + ": no device services to open " + address);
    return;
  }
  device->openUrl(address);
}

}  // namespace

void addPromotionIcons(engine::SceneObject& parent, const data::PromotionIcons& config,
                       const std::array<Layout, 2>& layouts) {
  const engine::World::BuildScope scope(parent.world());
  const std::array<const std::vector<engine::SpriteRef>*, 2> pictures{&art::firstPromotionPictures(),
                                                                      &art::secondPromotionPictures()};
  for (size_t i = 0; i < config.icons.size(); ++i) {
    const data::PromotionIcon& icon = config.icons[i];
    ui::ButtonStyle style;
    style.color = engine::Color::white();
    style.cornerRadius = 0;
    style.sprite = pictures[i]->front();
    engine::Button& button = ui::makeButton(parent, icon.name, layouts[i], "", style);
    auto& changer = button.gameObject().addComponent<game::SpriteChanger>();
    changer.sprites = *pictures[i];
    // Both changers get both configured names, whichever icon they sit on, so a rename in the
    // settings reaches the buttons and the changers together.
    changer.firstIconName = config.icons[0].name;
    changer.secondIconName = config.icons[1].name;
    if (!icon.title.empty())
      kit::label(button.gameObject(), icon.name + "Title", Layout{{0, 0}, {1, 0}, {0.5f, 1}, {0, -2}, {110, 28}},
                   icon.title, 18, kit::kSoft);
    // The address is captured by value because the settings may be gone by the time of a tap:
    // addPromotionIconsFromAssets keeps them only until it returns.
    button.onClick.addListener([address = icon.address](engine::Button& b) { openAddress(b, address); });
  }
}

void addPromotionIconsFromAssets(engine::SceneObject& parent, const std::array<Layout, 2>& layouts) {
  const auto loaded =
      data::loadPromotionIcons(data::assetsFolder() / "navigation" / "promotion_icons.json");
  if (!loaded) {
    engine::log::error(loaded.error());
    return;
  }
  addPromotionIcons(parent, loaded.value(), layouts);
}

}  // namespace scenes
