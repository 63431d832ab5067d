#include "game/level/game_play_controller.h"

namespace game {

engine::Handle<GamePlayController> GamePlayController::instance;
int GamePlayController::coins = 0;

void GamePlayController::Awake() { instance = handle<GamePlayController>(); }

void GamePlayController::Claim2() {
  // A one-bit left shift of the 32-bit value, wrapping like the original arithmetic.
  coins = static_cast<int>(static_cast<unsigned>(coins) << 1u);
  HideCliamPanel();
}

void GamePlayController::HideCliamPanel() {}

}  // namespace game
