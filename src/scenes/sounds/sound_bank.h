#pragma once
// The game's sounds, synthesised at start-up (nothing is read from or cached on disk), looked up by
// the names audio sources use: "engine", "nitro", "click", "coin", "star", "complete", "fail",
// "music", "gift", "purchase", "impact", "landing", "skid", "checkpoint", "finish".
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "scenes/sounds/sound_recipes.h"

namespace scenes {

struct SoundRecipe {
  std::string_view name;
  ClipPtr (*make)();
  bool loops;  // made to be played looped: its end runs seamlessly into its start
};

// Every sound the game has, one row each.
std::span<const SoundRecipe> soundRecipes();

class SoundBank {
 public:
  // Runs every recipe (side by side on worker threads) and logs how long it took.
  static SoundBank synthesize();
  // The process's one bank; clips are immutable and shared by every scene (and every test
  // world), so each is paid once. Each clip is synthesised when first asked for: the splash,
  // which only plays the music, waits for none of the others.
  static const SoundBank& shared();

  // Null, with an error line, for a name the bank does not hold.
  ClipPtr clip(std::string_view name) const;
  bool contains(std::string_view name) const;
  // In recipe order; empty for the shared bank, which holds none until asked.
  const std::vector<ClipPtr>& clips() const { return clips_; }
  double synthesisMilliseconds() const { return milliseconds_; }

 private:
  std::vector<ClipPtr> clips_;
  double milliseconds_ = 0.0;
  bool lazy_ = false;  // the shared bank: clips made on first ask
};

}  // namespace scenes
