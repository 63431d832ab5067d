#pragma once
// Signs the player in to the simulated games service of a running game (its GPGManager), as the
// fixtures of scenes that report achievements and scores need.
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "game/social/gpg_manager.h"
#include "platform/games_service/games_service_client.h"

namespace test_support {

inline void signInToGamesService(engine::Harness& h) {
  game::GPGManager* m = game::GPGManager::Instance(h.world());
  ASSERT_NE(m, nullptr);
  m->GPGSignIn();
  platform::GamesServiceClient& games = *h.world().service<platform::GamesServiceClient>();
  games.waitIdle();
  h.frames(2);
  ASSERT_TRUE(games.isSignedIn());
}

}  // namespace test_support
