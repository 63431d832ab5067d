#include "scenes/sounds/sound_bank.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace scenes {

namespace {

constexpr SoundRecipe kRecipes[] = {
    {"engine", &makeEngineSound, true},      {"music", &makeMusicLoop, true},
    {"nitro", &makeNitroSound, false},       {"click", &makeClickSound, false},
    {"coin", &makeCoinSound, false},         {"star", &makeStarSound, false},
    {"complete", &makeCompleteSound, false}, {"fail", &makeFailSound, false},
    {"gift", &makeGiftSound, false},         {"purchase", &makePurchaseSound, false},
};

}  // namespace

std::span<const SoundRecipe> soundRecipes() { return kRecipes; }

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
  for (auto& clip : pending) bank.clips_.push_back(clip.get());
  bank.milliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  engine::log::info(
      fmt::format("sounds: {} clips synthesised in {:.0f} ms", bank.clips_.size(), bank.milliseconds_));
  return bank;
}

ClipPtr SoundBank::clip(std::string_view name) const {
  const auto found =
      std::find_if(clips_.begin(), clips_.end(), [name](const ClipPtr& c) { return c->name() == name; });
  if (found != clips_.end()) return *found;
  engine::log::error(fmt::format("sounds: no clip named '{}'", name));
  return nullptr;
}

bool SoundBank::contains(std::string_view name) const {
  return std::any_of(clips_.begin(), clips_.end(), [name](const ClipPtr& c) { return c->name() == name; });
}

const SoundBank& SoundBank::shared() {
  static const SoundBank bank = synthesize();
  return bank;
}

}  // namespace scenes
