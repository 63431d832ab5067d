#pragma once
// The Options screen ("OptionsPanel": a row button per setting, "OptionWindow" .. "OptionCameraKick",
// each with its value "<row>Value", "Controls", "OptionsBack") and the rebinding screen
// ("ControlsPanel": cells "Bind_<action>_key0/1" and "Bind_<action>_pad0/1", "ControlsReset",
// "ControlsMessage", "ControlsBack", and the wait for a key "BindPanel" with "BindPrompt" and
// "BindCancel"), over the main scene's panels; the settings panel's "Options" opens them.
namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace scenes {

void buildOptionsUi(engine::SceneObject& panels, engine::Button& openButton);

}  // namespace scenes
