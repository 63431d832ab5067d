#pragma once
// The platform's modal yes/no dialog. show() creates a scene object (kept across scene loads,
// like a system dialog over the game) holding this component; the UI draws the topmost open one
// and calls answerYes() or answerNo(). Yes opens the handed address through the device services
// (checked scheme, no shell); either answer raises the static completion event and destroys the
// dialog's object. Answers after the first are ignored.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "platform/dialog/message_state.h"

namespace engine {
class World;
}

namespace platform {

struct DialogRequest {
  std::string title;
  std::string message;
  std::string yesLabel = "Yes";
  std::string noLabel = "No";
  std::string url;  // opened by the yes button; empty: nothing to open
};

class NativeDialogBox : public engine::Component {
 public:
  // Raised on the frame loop once per answered dialog.
  static engine::UiEvent<MessageState> completed;

  explicit NativeDialogBox(DialogRequest request) : request_(std::move(request)) {}

  // Opens a dialog in world (object "NativeDialog").
  static NativeDialogBox& show(engine::World& world, DialogRequest request);
  // The dialog on top (the latest shown that is still open), or null.
  static NativeDialogBox* topmost(const engine::World& world);

  const DialogRequest& request() const { return request_; }
  bool answered() const { return answered_; }
  void answerYes();
  void answerNo();

 private:
  void finish(MessageState state);

  DialogRequest request_;
  bool answered_ = false;
};

}  // namespace platform
