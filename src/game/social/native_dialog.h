#pragma once
// A thin wrapper over the platform's modal yes/no dialog: holds the texts and the address, and
// init() shows it. The answer arrives through platform::NativeDialogBox::completed; the yes button
// opens urlString.
#include <string>

#include "platform/dialog/message_state.h"

namespace engine {
class World;
}

namespace game {

using MessageState = platform::MessageState;

class NativeDialog {
 public:
  std::string urlString;

  // Labels "Yes" and "No".
  NativeDialog(std::string titleText, std::string messageText);
  NativeDialog(std::string titleText, std::string messageText, std::string yesButtonText, std::string noButtonText);

  void SetUrlString(std::string url);
  // Asks the platform to show the dialog in world, handing it urlString.
  void init(engine::World& world) const;

 private:
  std::string title;
  std::string message;
  std::string yesButton;
  std::string noButton;
};

}  // namespace game
