/*
 * Keeps a dialog's texts and link until init() passes them to the platform in one request.
 * SetUrlString belongs before init(), which reads the address at that moment.
 */
#include "game/social/native_dialog.h"

#include "platform/dialog/native_dialog_box.h"

namespace game {

NativeDialog::NativeDialog(std::string titleText, std::string messageText)
    : NativeDialog(std::move(titleText), std::move(messageText), "Yes", "No") {}

NativeDialog::NativeDialog(std::string titleText, std::string messageText, std::string yesButtonText,
                           std::string noButtonText)
    : title(std::move(titleText)),
      message(std::move(messageText)),
      yesButton(std::move(yesButtonText)),
      noButton(std::move(noButtonText)) {}

void NativeDialog::SetUrlString(std::string url) { urlString = std::move(url); }

// Leaves the object unchanged, so it can be shown again; an address that was never set goes out as
// an empty string.
void NativeDialog::init(engine::World& world) const {
  platform::NativeDialogBox::show(world, platform::DialogRequest{title, message, yesButton, noButton, urlString});
}

}  // namespace game
