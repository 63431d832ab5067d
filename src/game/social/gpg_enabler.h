#pragma once
// On a screen with a sign-in button: signs in by itself when the player has signed in before
// ("GPGLoggedIn" = 1) and hides the button; otherwise shows it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
}

namespace game {

class GPGEnabler : public engine::Component {
 public:
  engine::Handle<engine::Button> signin_btn;

  // Bound to signin_btn; the button stays visible afterwards.
  void signinbtn_click();

 protected:
  void Start() override;

 private:
  void signIn();
};

}  // namespace game
