#pragma once
// Binds a screen's buttons to its component through one table of object name -> action: each
// tap plays the click sound and runs the action named by the button's object name (exact match;
// a name not in the table only clicks). The component is reached through a handle, so a tap
// after it is gone does nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "scenes/sounds/sound_bank.h"

namespace scenes {

template <class C>
struct ButtonAction {
  std::string name;
  std::function<void(C&)> act;
};

template <class C>
void bindScreenButtons(engine::SceneObject& soundHolder, engine::Handle<C> target,
                       const std::vector<engine::Button*>& buttons, std::vector<ButtonAction<C>> actions) {
  auto& click = soundHolder.addComponent<engine::AudioSource>();
  click.clip = SoundBank::shared().clip("click");
  auto table = std::make_shared<const std::vector<ButtonAction<C>>>(std::move(actions));
  const engine::Handle<engine::AudioSource> sound = click.handle<engine::AudioSource>();
  for (engine::Button* button : buttons) {
    button->onClick.addListener([target, table, sound](engine::Button& b) {
      if (engine::AudioSource* s = sound.get()) s->PlayOneShot(s->clip);
      C* component = target.get();
      if (component == nullptr) return;
      for (const ButtonAction<C>& a : *table)
        if (a.name == b.gameObject().name()) a.act(*component);
    });
  }
}

}  // namespace scenes
