/*
 * Synthesizes the game's whole sound bank and measures the samples themselves instead of comparing
 * them with stored audio. The fixture builds one bank for the suite, since the tests only read
 * from it. Lengths and loudness are held against a table of limits, while the checks on loop seams
 * and repeatability walk the recipe list, so a new recipe is covered there at once but also needs
 * a row in the table.
 */
#include "scenes/sounds/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace {

using scenes::ClipPtr;
using scenes::SoundBank;

struct Expected {
  const char* name;
  float minSeconds, maxSeconds;
};
// What the game needs of each sound's length; the music must be long enough not to grate.
constexpr Expected kExpected[] = {
    {"engine", 0.5f, 2.0f}, {"music", 16.0f, 30.0f},  {"nitro", 0.8f, 2.5f},    {"click", 0.02f, 0.15f},
    {"coin", 0.08f, 0.4f},  {"star", 0.4f, 1.5f},     {"complete", 1.5f, 3.0f}, {"fail", 0.6f, 2.0f},
    {"gift", 0.4f, 1.5f},   {"purchase", 0.3f, 1.2f}, {"impact", 0.2f, 0.6f},    {"landing", 0.15f, 0.5f},
    {"skid", 0.5f, 2.0f},   {"checkpoint", 0.3f, 0.9f}, {"finish", 0.6f, 1.6f},
};

// The peak is in raw 16-bit units, and the RMS level is in decibels relative to a full scale of
// 32768.
struct Levels {
  int peak = 0;
  double rmsDb = -200.0;
};

Levels levels(const engine::AudioClip& clip) {
  Levels out;
  double sum = 0.0;
  for (const std::int16_t s : clip.samples()) {
    out.peak = std::max(out.peak, std::abs(static_cast<int>(s)));
    sum += static_cast<double>(s) * s;
  }
  const double rms = std::sqrt(sum / static_cast<double>(clip.samples().size())) / 32768.0;
  // The floor keeps log10 away from zero: a silent clip gives 20 * log10(1e-10) = -200 dB.
  out.rmsDb = 20.0 * std::log10(std::max(rms, 1e-10));
  return out;
}

// Largest jump from one sample to the next, at the given quantile, over one channel.
int stepQuantile(const engine::AudioClip& clip, int channel, double quantile) {
  std::vector<int> steps;
  for (std::size_t i = 1; i < clip.frames(); ++i)
    steps.push_back(std::abs(clip.sample(i, channel) - clip.sample(i - 1, channel)));
  // Rounds down to an index: 5000 steps at 0.999 give 4994, leaving five larger or equal ones
  // above it. The clip needs at least two frames, or there is no step to pick.
  const auto k = static_cast<std::size_t>(quantile * static_cast<double>(steps.size() - 1));
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
  return steps[k];
}

class SoundBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bank = new SoundBank(SoundBank::synthesize()); }
  static void TearDownTestSuite() {
    delete bank;
    bank = nullptr;
  }
  static SoundBank* bank;
};
SoundBank* SoundBankTest::bank = nullptr;

TEST_F(SoundBankTest, EverySoundHasItsLengthAndSafeLevels) {
  // Equal counts catch a recipe that has no row in the table.
  ASSERT_EQ(scenes::soundRecipes().size(), std::size(kExpected));
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.name);
    const ClipPtr clip = bank->clip(e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), e.name);
    EXPECT_GE(clip->durationSeconds(), e.minSeconds);
    EXPECT_LE(clip->durationSeconds(), e.maxSeconds);
    const Levels l = levels(*clip);
    EXPECT_LT(l.peak, 32000) << "clips at full scale";  // headroom below 0 dBFS
    EXPECT_GT(l.peak, 16000) << "too quiet";
    EXPECT_GT(l.rmsDb, -30.0);
    EXPECT_LT(l.rmsDb, -6.0);
  }
}

TEST_F(SoundBankTest, LoopsHaveNoSeamAndOneShotsStartAndEndInSilence) {
  for (const scenes::SoundRecipe& recipe : scenes::soundRecipes()) {
    SCOPED_TRACE(std::string(recipe.name));
    const ClipPtr clip = bank->clip(recipe.name);
    ASSERT_NE(clip, nullptr);
    const std::size_t last = clip->frames() - 1;
    for (int c = 0; c < clip->channels(); ++c) {
      if (recipe.loops) {
        // The jump from the last sample back to the first is no bigger than the clip's own steps.
        const int seam = std::abs(clip->sample(0, c) - clip->sample(last, c));
        // The 0.999 quantile is used instead of the maximum, so a few sharp jumps inside the clip
        // cannot excuse an audible seam.
        EXPECT_LE(seam, stepQuantile(*clip, c, 0.999));
      } else {
        // 330 is about one percent of full scale.
        EXPECT_LT(std::abs(clip->sample(0, c)), 330);
        EXPECT_LT(std::abs(clip->sample(last, c)), 330);
      }
    }
  }
}

TEST_F(SoundBankTest, RecipesAreDeterministic) {
  for (const scenes::SoundRecipe& recipe : scenes::soundRecipes()) {
    SCOPED_TRACE(std::string(recipe.name));
    EXPECT_EQ(recipe.make()->samples(), bank->clip(recipe.name)->samples());
  }
}

TEST_F(SoundBankTest, UnknownNameGivesNullAndAnError) {
  engine::log::CaptureSink log;
  EXPECT_EQ(bank->clip("horn"), nullptr);
  EXPECT_FALSE(bank->contains("horn"));
  EXPECT_TRUE(bank->contains("music"));
  // Exactly one error: clip() reports the unknown name, while contains() must stay silent.
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_TRUE(log.contains("'horn'"));
}

}  // namespace
