/*
 * Opens dialogs as objects in the world and turns the player's answer into one completion event.
 * The open dialogs are found by searching the world, so no separate list has to be kept; both
 * answers go through finish.
 */
#include "platform/dialog/native_dialog_box.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "platform/device/device_services.h"

namespace platform {

engine::UiEvent<MessageState> NativeDialogBox::completed;

NativeDialogBox& NativeDialogBox::show(engine::World& world, DialogRequest request) {
  const engine::World::BuildScope scope(world);
  engine::SceneObject& object = world.createObject("NativeDialog");
  world.keepAlive(object);
  return object.addComponent<NativeDialogBox>(std::move(request));
}

NativeDialogBox* NativeDialogBox::topmost(const engine::World& world) {
  NativeDialogBox* top = nullptr;
  for (NativeDialogBox* box : world.findComponents<NativeDialogBox>())
    if (!box->answered_) top = box;  // creation order: the last one is on top
  return top;
}

void NativeDialogBox::answerYes() {
  if (answered_) return;
  if (!request_.url.empty()) {
    if (DeviceServices* device = world().service<DeviceServices>()) {
      device->openUrl(request_.url);  // a refused address is logged there
    } else {
      engine::log::error("native dialog: no device services to open " + request_.url);
    }
  }
  // YES reports the button pressed, even if the address was refused or no device service was
  // found.
  finish(MessageState::YES);
}

void NativeDialogBox::answerNo() {
  if (answered_) return;
  finish(MessageState::NO);
}

void NativeDialogBox::finish(MessageState state) {
  // Set before the event, so a handler that calls topmost or answers again no longer meets this
  // dialog as open. After destroy, only the static event and the parameter are used.
  answered_ = true;
  world().destroy(gameObject());
  completed.invoke(state);
}

}  // namespace platform
