/*
 * Checks the silent device, whose voices move only when advance() is called, so positions and
 * endings can be worked out by hand without waiting. The device also records calls as events
 * holding the values it kept, and the tests read these to see what was clamped, refused or ended.
 * The last test puts an AudioSource over the same device in a World and steps it by frames.
 */
#include "engine/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include "engine/audio/test_clips.h"
#include "engine/core/log.h"

namespace {

using audio_test::constantClip;
using engine::AudioEvent;
using engine::AudioGroup;
using engine::NullAudioDevice;
using engine::VoiceParams;

VoiceParams looped(float volume = 1.0f) {
  VoiceParams p;
  p.loop = true;
  p.volume = volume;
  return p;
}

class NullAudioDeviceTest : public ::testing::Test {
 protected:
  // Advances in frame-sized steps, as the engine would.
  void run(float seconds, float step = 1.0f / 60.0f) {
    // Half a step of slack keeps rounding in the summed time from adding or losing a step: 5 s at
    // 1/60 s is 300 steps.
    for (float t = 0; t + step / 2 < seconds; t += step) device.advance(step);
  }
  // Declared before the device, so it is built first and destroyed last and catches what the
  // device logs at either end.
  engine::log::CaptureSink log;
  NullAudioDevice device;
  std::shared_ptr<const engine::AudioClip> click = constantClip("click", 0.5f);
  std::shared_ptr<const engine::AudioClip> engineNote = constantClip("engine", 1.0f);
};

TEST_F(NullAudioDeviceTest, PlayOnceEndsAfterTheClipDurationScaledByPitch) {
  const auto once = device.playOnce(click);
  VoiceParams fast;
  fast.pitch = 2.0f;
  const auto quick = device.play(click, fast);
  ASSERT_TRUE(once && quick);
  EXPECT_NE(once, quick);

  device.advance(0.2f);
  EXPECT_TRUE(device.isPlaying(once));
  EXPECT_TRUE(device.isPlaying(quick));
  // The position counts seconds of the clip, not of the clock: 0.2 s at pitch 2 is 0.4 s in.
  EXPECT_NEAR(*device.playbackSeconds(quick), 0.4f, 1e-4f);
  device.advance(0.1f);  // 0.3 s: the double-speed voice has run its 0.5 s clip
  EXPECT_TRUE(device.isPlaying(once));
  EXPECT_FALSE(device.isPlaying(quick));
  // 0.2 + 0.1 + 0.21 = 0.51 s, just past the end of the 0.5 s clip at normal speed. A voice that
  // has ended has no position at all, rather than zero.
  device.advance(0.21f);
  EXPECT_FALSE(device.isPlaying(once));
  EXPECT_FALSE(device.playbackSeconds(once).has_value());
  EXPECT_EQ(device.playingCount(), 0u);

  int ended = 0;
  // A voice that runs out is recorded as "ended", while one cut off by a call is recorded as
  // "stop". Each match adds 1, one for each of the two voices.
  for (const AudioEvent& e : device.events()) ended += e.action == "ended" && e.clip == "click";
  EXPECT_EQ(ended, 2);
}

TEST_F(NullAudioDeviceTest, LoopPlaysOnUntilStoppedAndWrapsItsPosition) {
  const auto voice = device.play(engineNote, looped());
  // Ten whole rounds of the 1 s clip and a quarter more. The tolerance is wider here because 615
  // small steps add up their rounding.
  run(10.25f);
  ASSERT_TRUE(device.isPlaying(voice));
  EXPECT_NEAR(*device.playbackSeconds(voice), 0.25f, 1e-2f);
  device.stop(voice);
  EXPECT_FALSE(device.isPlaying(voice));
  EXPECT_EQ(device.events().back().action, "stop");
  EXPECT_EQ(device.events().back().clip, "engine");
}

TEST_F(NullAudioDeviceTest, PauseHoldsEveryVoiceAndResumeContinuesWhereItWas) {
  const auto effect = device.playOnce(click);
  const auto music = device.play(engineNote, looped());
  device.advance(0.3f);
  device.setPaused(true);
  EXPECT_TRUE(device.paused());
  // Ten times the length of the click, so it would have ended long ago if the pause let any time
  // through.
  run(5.0f);
  EXPECT_TRUE(device.isPlaying(effect));
  EXPECT_NEAR(*device.playbackSeconds(effect), 0.3f, 1e-4f);
  EXPECT_NEAR(*device.playbackSeconds(music), 0.3f, 1e-4f);

  // A voice started during the pause waits too, unless it is meant for the pause panel itself.
  const auto waiting = device.playOnce(click);
  VoiceParams panelClick;
  panelClick.ignorePause = true;
  const auto heard = device.play(click, panelClick);
  // Longer than the 0.5 s clip: the voice that ignores the pause runs out, the waiting one has not
  // started to move.
  device.advance(0.6f);
  EXPECT_TRUE(device.isPlaying(waiting));
  EXPECT_FALSE(device.isPlaying(heard));

  device.setPaused(false);
  // 0.3 + 0.15 = 0.45 s, still short of the end, which shows that the paused time was not counted.
  device.advance(0.15f);
  EXPECT_TRUE(device.isPlaying(effect));
  device.advance(0.1f);
  EXPECT_FALSE(device.isPlaying(effect));  // 0.3 + 0.25 > 0.5
  EXPECT_TRUE(device.isPlaying(music));
}

TEST_F(NullAudioDeviceTest, RecordsEachCallWithClipAndTheVolumeKept) {
  const auto voice = device.play(engineNote, looped(0.8f));
  device.setVolume(voice, 0.25f);
  device.setVolume(voice, 7.0f);  // kept within range
  device.setPitch(voice, 1.5f);
  device.setMuted(voice, true);
  device.setPaused(true);
  device.setPaused(false);
  device.setGroupVolume(AudioGroup::Music, 0.5f);
  // Raised to 0, the lower end of the range, as the 7.0 above is lowered to 1.
  device.setMasterVolume(-1.0f);
  device.stopAll();

  struct Expected {
    const char* action;
    const char* clip;
    float volume;
  };
  // The volume is the one in force after the call, so the pitch and mute rows repeat the clamped
  // 1.0: muting does not overwrite the kept volume. Calls on the whole device name no clip, and
  // stopAll leaves one event, not one per voice.
  const Expected expected[] = {
      {"play", "engine", 0.8f},  {"volume", "engine", 0.25f}, {"volume", "engine", 1.0f},
      {"pitch", "engine", 1.0f}, {"mute", "engine", 1.0f},    {"pause", "", 0.0f},
      {"resume", "", 0.0f},      {"groupVolume", "", 0.5f},   {"masterVolume", "", 0.0f},
      {"stopAll", "", 0.0f},
  };
  // Stops the test on a mismatch, since the loop below indexes the events by the table's length.
  ASSERT_EQ(device.events().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(device.events()[i].action, expected[i].action);
    EXPECT_EQ(device.events()[i].clip, expected[i].clip);
    EXPECT_FLOAT_EQ(device.events()[i].volume, expected[i].volume);
  }
  EXPECT_TRUE(device.events()[0].loop);
  EXPECT_FLOAT_EQ(device.events()[3].pitch, 1.5f);
  EXPECT_EQ(device.events()[7].group, AudioGroup::Music);
  EXPECT_EQ(device.playCount("engine"), 1);
  EXPECT_FALSE(device.isPlaying(voice));
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(NullAudioDeviceTest, BadCallsAreRefusedWithAnErrorAndChangeNothing) {
  const auto voice = device.play(engineNote, looped(0.6f));
  EXPECT_FALSE(device.play(nullptr, VoiceParams{}));
  VoiceParams broken;
  broken.pitch = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(device.play(click, broken));
  // Infinity is refused, not clamped like 7.0, so the voice keeps its 0.6. With the missing clip
  // and the NaN pitch this makes three errors.
  device.setVolume(voice, std::numeric_limits<float>::infinity());
  EXPECT_EQ(log.errorCount(), 3);
  EXPECT_TRUE(log.contains("no clip"));

  EXPECT_FLOAT_EQ(device.events().back().volume, 0.6f);
  EXPECT_TRUE(device.isPlaying(voice));
  // Calls on a voice that has gone are harmless.
  device.stop(voice);
  device.stop(voice);
  device.setPitch(voice, 2.0f);
  // A call on a voice that has gone is still recorded, but with no clip to name, and it adds no
  // error.
  EXPECT_EQ(device.events().back().clip, "");
  EXPECT_EQ(log.errorCount(), 3);
}

TEST_F(NullAudioDeviceTest, EventRecordKeepsTheLatest) {
  const auto voice = device.play(engineNote, looped());
  // With the play before it, this makes 11 events more than the record holds. The oldest go first,
  // the play among them, so the front is a pitch event.
  for (std::size_t i = 0; i < NullAudioDevice::kMaxEvents + 10; ++i) device.setPitch(voice, 1.0f);
  EXPECT_EQ(device.events().size(), NullAudioDevice::kMaxEvents);
  EXPECT_EQ(device.events().front().action, "pitch");
  device.clearEvents();
  EXPECT_TRUE(device.events().empty());
}

}  // namespace

// The scene-side source over the null device, inside a world that pauses audio globally.
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/world.h"

namespace {

TEST(AudioSourceTest, PlaysFollowsTheGlobalPauseAndStopsWhenHidden) {
  engine::World world;
  auto device = std::make_shared<engine::NullAudioDevice>();
  // The test keeps its own pointer to the device, to see what reached it through the world.
  world.setService<engine::AudioDevice>(device);
  world.addSystem(std::make_unique<engine::AudioSystem>());
  auto clip = engine::AudioClip::make("music", 1, std::vector<int16_t>(44100, 100));
  engine::SceneObject& bg = world.createObject("bg");
  auto& source = bg.addComponent<engine::AudioSource>();
  source.clip = clip;
  source.loop = true;
  source.Play();
  world.frame(0.5);
  EXPECT_TRUE(source.isPlaying());
  world.setAudioPaused(true);
  // The pause is set on the world; the device is looked at after a frame has run.
  world.frame(0.5);
  EXPECT_TRUE(device->paused());
  world.setAudioPaused(false);
  world.frame(0.1);
  EXPECT_FALSE(device->paused());
  bg.setActive(false);
  // Hiding the object stops the source at once, with no frame in between.
  EXPECT_FALSE(source.isPlaying());
  // Still one play: resuming after the pause carried on the same voice instead of starting a new
  // one.
  EXPECT_EQ(device->playCount("music"), 1);
}

}  // namespace
