/*
 * Copies the wallet's coin balance into its label each frame, so no payout has to notify the
 * panel, and hides the popup on request.
 */
#include "game/rewards/free_cash_script.h"

#include <string>

#include "engine/core/world.h"
#include "game/garage/scene_refs.h"
#include "game/model/game_model.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

void FreeCashScript::CloseFreeCashPopup() { garage::show(FreeCashPopup, false); }

void FreeCashScript::Update() {
  garage::setText(TotalCoinsText, std::to_string(model::of(*this).wallet().coins()));
}

}  // namespace game
