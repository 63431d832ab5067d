// Start-up cost of the game's synthesised sounds, and the cost of one sound-card buffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/log.h"
#include "scenes/sounds/sound_bank.h"

namespace {

// Every clip side by side; the music loop is still being made on its own thread when it returns.
void BM_SynthesizeSoundBank(benchmark::State& state) {
  const engine::log::CaptureSink quiet;
  for (auto _ : state) benchmark::DoNotOptimize(scenes::SoundBank::synthesize());
}
BENCHMARK(BM_SynthesizeSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SynthesizeRecipe(benchmark::State& state) {
  const scenes::SoundRecipe& recipe = scenes::soundRecipes()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(recipe.name));
  // samples() waits for a clip made on its own thread: this is the whole synthesis.
  for (auto _ : state) benchmark::DoNotOptimize(recipe.make()->samples().data());
}
BENCHMARK(BM_SynthesizeRecipe)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// One 1024-frame buffer with N voices playing at odd pitches (the engine note, music, effects).
void BM_MixBuffer(benchmark::State& state) {
  const engine::log::CaptureSink quiet;
  const scenes::SoundBank bank = scenes::SoundBank::synthesize();
  engine::VoiceMixer mixer;
  for (int i = 0; i < state.range(0); ++i) {
    engine::VoiceParams params;
    params.loop = true;
    params.pitch = 0.7f + 0.13f * static_cast<float>(i);
    params.volume = 0.5f;
    mixer.play(bank.clips()[static_cast<std::size_t>(i) % bank.clips().size()], params);
  }
  std::vector<std::int16_t> out(2 * 1024);
  for (auto _ : state) {
    mixer.mix(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32);

}  // namespace
