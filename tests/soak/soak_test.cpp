// The soak run: one process plays all 15 racing levels, all 15 stunt levels and free drive, in
// turn and round after round, through the menus as a player would, with the autopilot at the
// wheel. Every level must reach its complete panel, nothing may log an error, and from one round
// to the next the heap and the live scene objects must not grow: a scene that leaves something
// behind each time it is played shows here long before a player's phone runs out of memory.
//
// The simulated ad networks leave some requests unfilled, as real ones do; that answer is an
// info line, so any error line fails the run.
//
// Under AddressSanitizer one round is played and LeakSanitizer checks the exit instead; the heap
// figures mean nothing there.
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli_options.h"
#include "app/game_app.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "scenes/autoplay.h"
#include "scenes/game_scenes.h"
#include "support/menu_player.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_SANITIZED 1
#endif
#endif
#ifndef SOAK_SANITIZED
#define SOAK_SANITIZED 0
#endif

namespace {

using menu_player::Family;

constexpr int kLevels = 15;
constexpr int kRounds = SOAK_SANITIZED ? 1 : 3;

// What the game holds while it sits on the main screen.
struct Footprint {
  long long heapBytes = 0;  // malloc'd and in use, mmap'd blocks included
  long long objects = 0;
  long long components = 0;
  long long bodies = 0;  // physics bodies and triggers
  long long invokes = 0;
};

Footprint measure(engine::Harness& h) {
  Footprint f;
  const struct mallinfo2 m = mallinfo2();
  f.heapBytes = static_cast<long long>(m.uordblks + m.hblkhd);
  for (const engine::SceneObject* o : h.world().objects()) {
    ++f.objects;
    f.components += static_cast<long long>(o->components().size());
  }
  if (const auto* physics = h.world().service<engine::PhysicsWorld>()) f.bodies = physics->bodyCount();
  f.invokes = static_cast<long long>(h.invokes().size());
  return f;
}

void print(const char* label, const Footprint& f, double seconds) {
  // The sanitizer's allocator does not report through mallinfo2.
  const std::string heap = SOAK_SANITIZED ? std::string("n/a")
                                          : std::to_string(f.heapBytes / 1024) + " KiB (" +
                                                std::to_string(f.heapBytes) + " bytes)";
  std::printf("[  soak    ] %s: %.1f s, heap %s, %lld objects, %lld components, %lld bodies, %lld pending calls\n",
              label, seconds, heap.c_str(), f.objects, f.components, f.bodies, f.invokes);
  std::fflush(stdout);
}

class SoakTest : public testing::Test {
 protected:
  SoakTest() : harness_(scenes::gameScenes()), player_(harness_) {
    // The services the game installs before its first scene, for a fresh profile kept in memory.
    app::CliOptions options;
    options.headless = true;
    options.profile = std::string(engine::PrefStore::kInMemory);
    app::installDeviceServices(harness_.runtime(), options);
  }
  ~SoakTest() override { scenes::enableAutoplay(false); }

  // Every error line the game logged since the last call, each under what was being played.
  void collectErrors(const std::string& during) {
    for (const engine::log::Line& line : harness_.takeLog()) {
      if (line.error) errors_.push_back(during + ": " + line.text);
    }
  }

  // One round: every level of both families in order, then free drive; main screen to main screen.
  void playRound(int round) {
    for (const Family family : {Family::Racing, Family::Stunt})
      for (int i = 0; i < kLevels; ++i) {
        const std::string what =
            "round " + std::to_string(round) + ", " + menu_player::familyName(family) + " level " + std::to_string(i + 1);
        menu_player::LevelResult result;
        const testing::AssertionResult played = player_.playLevel(family, i, &result);
        collectErrors(what);
        // A level left unfinished keeps the next one locked: the round cannot go on.
        ASSERT_TRUE(played) << what;
        times_.push_back(what + " in " + result.finishTime);
      }
    const testing::AssertionResult drove = player_.freeDrive();
    collectErrors("round " + std::to_string(round) + ", free drive");
    ASSERT_TRUE(drove) << "round " << round;
  }

  // The main screen, once every ad has closed and the screen's own starts have run.
  Footprint settledFootprint() {
    EXPECT_TRUE(player_.until([this] { return !player_.fullScreenAdShown(); }, menu_player::Player::kScreenLimit));
    harness_.waitReal(2);
    return measure(harness_);
  }

  engine::Harness harness_;
  menu_player::Player player_;
  std::vector<std::string> errors_;
  std::vector<std::string> times_;
};

TEST_F(SoakTest, EveryLevelAndFreeDriveRoundAfterRoundThroughTheMenus) {
  scenes::enableAutoplay(true);
  ASSERT_TRUE(player_.boot());
  collectErrors("boot");

  std::vector<Footprint> rounds;
  for (int round = 1; round <= kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    playRound(round);
    if (HasFatalFailure()) break;
    rounds.push_back(settledFootprint());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    print(("round " + std::to_string(round)).c_str(), rounds.back(), took.count());
  }
  for (const std::string& t : times_) std::printf("[  soak    ] %s\n", t.c_str());

  std::string errorList;
  for (const std::string& e : errors_) errorList += "\n  " + e;
  EXPECT_TRUE(errors_.empty()) << errors_.size() << " error lines:" << errorList;

  if (SOAK_SANITIZED || HasFatalFailure() || rounds.size() < 2) return;
  // Round 1 builds every scene once and sets up what lasts the run (the kept-alive services,
  // the ad slots, the games service's records); from there a round must give back all it takes.
  // The main screen is rebuilt from the same data each time, so the counts come back exactly.
  const Footprint& first = rounds.front();
  const Footprint& last = rounds.back();
  EXPECT_EQ(last.objects, first.objects);
  EXPECT_EQ(last.components, first.components);
  EXPECT_EQ(last.bodies, first.bodies);
  EXPECT_EQ(last.invokes, first.invokes);
  // Beyond that the heap repeats to within a few KiB (the physics system's table of collider
  // objects sweeps its dead entries whenever it doubles, which moves it by tens of KiB).
  // 256 KiB over the 62 level runs of rounds 2 and 3 fails a scene that leaves even 4 KiB
  // behind each time it is played.
  constexpr long long kHeapSlack = 256 << 10;
  EXPECT_LE(last.heapBytes - first.heapBytes, kHeapSlack)
      << "the heap grew from " << first.heapBytes << " to " << last.heapBytes << " bytes";
}

}  // namespace
