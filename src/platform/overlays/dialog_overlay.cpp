/*
 * Shows the topmost open box and passes the answer to it. Both methods look the box up anew, so a
 * tap answers whichever is on top at that moment.
 */
#include "platform/overlays/dialog_overlay.h"

#include "platform/overlays/sheet_drawing.h"
#include "platform/dialog/native_dialog_box.h"

namespace platform {

OverlayFrame DialogOverlay::paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const {
  OverlayFrame frame;
  const NativeDialogBox* box = NativeDialogBox::topmost(world_);
  if (box == nullptr) return frame;
  const DialogRequest& r = box->request();
  frame.hits = paintDialog(out, screen, {r.title, r.message, r.yesLabel, r.noLabel});
  frame.modal = true;
  return frame;
}

void DialogOverlay::press(const std::string& button) {
  NativeDialogBox* box = NativeDialogBox::topmost(world_);
  if (box == nullptr) return;
  // The two names exclude each other, so the box is not used again after its answer.
  if (button == "Yes") box->answerYes();
  if (button == "No") box->answerNo();
}

}  // namespace platform
