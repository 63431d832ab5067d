/*
 * Maps sound names to the functions that make them and serves the clips in two ways. A bank from
 * synthesize() renders the whole table at once and then searches its own clips. The shared bank
 * holds only a flag; its lookups go to one process-wide LazyClips, which makes a clip on first
 * request and keeps it.
 */
#include "scenes/sounds/sound_bank.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <mutex>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace scenes {

namespace {

// Row order is also the slot order in LazyClips and the order of clips() in a rendered bank.
constexpr SoundRecipe kRecipes[] = {
    {"engine", &makeEngineSound, true},      {"music", &makeMusicLoop, true},
    {"nitro", &makeNitroSound, false},       {"click", &makeClickSound, false},
    {"coin", &makeCoinSound, false},         {"star", &makeStarSound, false},
    {"complete", &makeCompleteSound, false}, {"fail", &makeFailSound, false},
    {"gift", &makeGiftSound, false},         {"purchase", &makePurchaseSound, false},
    {"impact", &makeImpactSound, false},     {"landing", &makeLandingSound, false},
    {"skid", &makeSkidSound, true},          {"checkpoint", &makeCheckpointSound, false},
    {"finish", &makeFinishSound, false},
};

}  // namespace

std::span<const SoundRecipe> soundRecipes() { return kRecipes; }

namespace {

// The shared bank's clips, one slot per recipe, each made on first ask.
class LazyClips {
 public:
  // Returns null for an unknown name without taking the lock, as the table itself never changes.
  ClipPtr get(std::string_view name) {
    const std::span<const SoundRecipe> recipes = soundRecipes();
    const auto found = std::find_if(recipes.begin(), recipes.end(), [name](const SoundRecipe& r) { return r.name == name; });
    if (found == recipes.end()) return nullptr;
    // Held while the recipe runs, so two threads cannot make the same clip twice; a request for
    // another clip waits too. A recipe must not ask for a clip through here, since the mutex is
    // not recursive.
    const std::lock_guard<std::mutex> lock(mutex_);
    ClipPtr& slot = clips_[static_cast<std::size_t>(found - recipes.begin())];
    if (!slot) slot = found->make();
    return slot;
  }

 private:
  std::mutex mutex_;
  std::array<ClipPtr, std::size(kRecipes)> clips_;
};

LazyClips& lazyClips() {
  static LazyClips clips;
  return clips;
}

}  // namespace

SoundBank SoundBank::synthesize() {
  const auto start = std::chrono::steady_clock::now();
  // Recipes share nothing, so each gets its own thread (or runs here if none can be had); the longest
  // one sets the start-up cost.
  std::vector<std::future<ClipPtr>> pending;
  pending.reserve(std::size(kRecipes));
  for (const SoundRecipe& recipe : kRecipes)
    pending.push_back(std::async(std::launch::async | std::launch::deferred, recipe.make));
  SoundBank bank;
  bank.clips_.reserve(pending.size());
  // Collecting in table order keeps recipe order whichever thread finishes first; an exception
  // thrown in a recipe resurfaces here.
  for (auto& clip : pending) bank.clips_.push_back(clip.get());
  // "music" comes back as a deferred clip, so this time need not include its synthesis.
  bank.milliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  engine::log::info(
      fmt::format("sounds: {} clips synthesised in {:.0f} ms", bank.clips_.size(), bank.milliseconds_));
  return bank;
}

ClipPtr SoundBank::clip(std::string_view name) const {
  if (lazy_) {
    if (ClipPtr made = lazyClips().get(name)) return made;
    engine::log::error(fmt::format("sounds: no clip named '{}'", name));
    return nullptr;
  }
  const auto found =
      std::find_if(clips_.begin(), clips_.end(), [name](const ClipPtr& c) { return c->name() == name; });
  if (found != clips_.end()) return *found;
  engine::log::error(fmt::format("sounds: no clip named '{}'", name));
  return nullptr;
}

bool SoundBank::contains(std::string_view name) const {
  // Checks the table rather than the slots, so asking does not synthesise anything.
  if (lazy_)
    return std::any_of(kRecipes, std::end(kRecipes), [name](const SoundRecipe& r) { return r.name == name; });
  return std::any_of(clips_.begin(), clips_.end(), [name](const ClipPtr& c) { return c->name() == name; });
}


// The flag is set inside the initialiser because the bank is const afterwards; clip() can still
// create sounds, as they are stored in LazyClips.
const SoundBank& SoundBank::shared() {
  static const SoundBank bank = [] {
    SoundBank lazy;
    lazy.lazy_ = true;
    return lazy;
  }();
  return bank;
}

}  // namespace scenes
