/*
 * Opens the real mixer on SDL's dummy driver, so no sound card is needed while SDL's audio thread
 * still asks for sound. That thread keeps its own time, so the tests poll with eventually() rather
 * than sleep for a guessed time. One process can hold one open device, so a test lets go of its
 * device before it opens another successfully. The driver is read from the environment and must be
 * set before opening.
 */
#include "engine/audio/mixer_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/audio/test_clips.h"
#include "engine/core/log.h"

namespace {

using audio_test::constantClip;

// Waits for the sound card's thread; the deadline only guards against a hang, it measures nothing.
bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    // Tested only after the condition has failed, so a condition that already holds passes without
    // a wait.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The driver is set again before each test, so one that chooses another driver cannot pass it on
// to the next.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  engine::log::CaptureSink log;
};

TEST_F(MixerAudioDeviceTest, OpensOnTheDummyDriverAndMixesVoices) {
  auto device = engine::MixerAudioDevice::open();
  ASSERT_NE(device, nullptr) << (log.lines().empty() ? "" : log.lines().back().text);
  EXPECT_EQ(device->backendName(), "sdl_mixer");
  EXPECT_TRUE(eventually([&] { return device->mixedFrames() > 0; }));

  const auto shot = device->playOnce(constantClip("click", 0.05f));
  engine::VoiceParams loop;
  loop.loop = true;
  const auto hum = device->play(constantClip("engine", 0.2f), loop);
  device->setPitch(hum, 1.7f);
  device->setVolume(hum, 0.4f);
  EXPECT_TRUE(eventually([&] { return !device->isPlaying(shot); }));
  device->advance(0.0f);

  device->setPaused(true);
  EXPECT_TRUE(device->paused());
  // Frames are still mixed during a pause; only the voices hold. The first 4096 let a buffer
  // already under way at the pause go by before the position is read, and the next 4096 show that
  // it stays put.
  const std::uint64_t before = device->mixedFrames();
  ASSERT_TRUE(eventually([&] { return device->mixedFrames() > before + 4096; }));
  const float held = *device->playbackSeconds(hum);
  ASSERT_TRUE(eventually([&] { return device->mixedFrames() > before + 8192; }));
  EXPECT_FLOAT_EQ(*device->playbackSeconds(hum), held);

  device->setPaused(false);
  // Compared for difference, not for growth: the loop is 0.2 s long, so its position may have
  // wrapped to a smaller value.
  EXPECT_TRUE(eventually([&] { return *device->playbackSeconds(hum) != held; }));
  device->stop(hum);
  EXPECT_FALSE(device->isPlaying(hum));
  device->stopAll();
  // Closed before the count is read, so an error logged while closing would show too.
  device.reset();
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(MixerAudioDeviceTest, OnlyOneDeviceAtATime) {
  auto first = engine::MixerAudioDevice::open();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(engine::MixerAudioDevice::open(), nullptr);
  EXPECT_EQ(log.errorCount(), 1);
  first.reset();
  EXPECT_NE(engine::MixerAudioDevice::open(), nullptr);  // the first one let go of the card
}

TEST_F(MixerAudioDeviceTest, OpeningInTheBackgroundTakesVoicesAtOnceAndPlaysThemOnceTheCardIsOpen) {
  auto device = engine::MixerAudioDevice::openInBackground();
  ASSERT_NE(device, nullptr);
  engine::VoiceParams loop;
  loop.loop = true;
  const auto hum = device->play(constantClip("engine", 0.2f), loop);
  device->setPitch(hum, 1.5f);
  device->setGroupVolume(engine::AudioGroup::Music, 0.25f);
  EXPECT_TRUE(device->isPlaying(hum));
  EXPECT_FLOAT_EQ(device->groupVolume(engine::AudioGroup::Music), 0.25f);
  // The card asks for sound once it is open, and the voice started before moves on.
  EXPECT_TRUE(eventually([&] {
    // Zero seconds adds no time of its own, so a position above zero must come from the card's
    // mixing.
    device->advance(0.0f);
    return device->mixedFrames() > 0 && *device->playbackSeconds(hum) > 0.0f;
  }));
  EXPECT_EQ(device->backendName(), "sdl_mixer");
  EXPECT_EQ(engine::MixerAudioDevice::open(), nullptr);  // still the one device of the process
  device.reset();
  // The one error is from the refused second open; opening in the background logged none.
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(MixerAudioDeviceTest, ACardThatDoesNotOpenInTheBackgroundLeavesAClockedSilentDevice) {
  // SDL's file-writing driver starts, then cannot open its output in a folder that does not exist.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/sound.raw", 1);
  auto device = engine::MixerAudioDevice::openInBackground();
  ASSERT_NE(device, nullptr);
  const auto shot = device->playOnce(constantClip("click", 0.05f));
  const auto longer = device->playOnce(constantClip("horn", 0.5f));
  device->advance(0.03f);  // while the card opens: owed to the voices if it does not
  const bool settled = eventually([&] {
    // Polling with zero keeps the owed time at exactly 0.03 s, which is checked below.
    device->advance(0.0f);
    return device->backendName() == "null";
  });
  unsetenv("SDL_DISKAUDIOFILE");  // only once the worker is done with it
  ASSERT_TRUE(settled);
  EXPECT_TRUE(log.contains("did not open"));
  ASSERT_TRUE(device->playbackSeconds(longer).has_value());
  EXPECT_NEAR(*device->playbackSeconds(longer), 0.03f, 1e-3f);
  device->advance(0.03f);  // its own clock now, as on the null device
  // 0.03 + 0.03 = 0.06 s is past the 0.05 s click but well inside the 0.5 s horn.
  EXPECT_FALSE(device->isPlaying(shot));
  EXPECT_TRUE(device->isPlaying(longer));
  device.reset();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_NE(engine::MixerAudioDevice::open(), nullptr) << "the silent device let go of SDL's audio";
}

TEST_F(MixerAudioDeviceTest, WithoutASoundCardFallsBackToTheNullDeviceAfterOneErrorLine) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_EQ(engine::MixerAudioDevice::open(), nullptr);
  EXPECT_EQ(log.errorCount(), 1);
  // Empties the log, so the single error counted next belongs to createAudioDevice alone.
  log.take();

  const auto device = engine::createAudioDevice(false);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->backendName(), "null");
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_TRUE(log.contains("no sound"));
  EXPECT_TRUE(device->playOnce(constantClip("click", 0.05f)));

  EXPECT_EQ(engine::createAudioDevice(true)->backendName(), "null");
}

}  // namespace
