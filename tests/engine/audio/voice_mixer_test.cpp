/*
 * Drives the mixer by hand, with no audio device: voices are started on clips of known content, a
 * chosen number of stereo frames is mixed, and the samples are compared with values worked out
 * from gain and position. Constant clips show the gain, ramp clips show the position read. Time
 * passes for a voice only when a test calls mix or advance, so positions and fades can be checked
 * to the frame. Tests that expect a refusal install a log sink before calling play.
 */
#include "engine/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/test_clips.h"
#include "engine/core/log.h"

namespace {

using audio_test::constantClip;
using audio_test::rampClip;
using engine::VoiceMixer;
using engine::VoiceParams;

// Mixes `frames` stereo frames and returns them interleaved.
std::vector<std::int16_t> mixFrames(VoiceMixer& mixer, std::size_t frames) {
  // Filled with -1 so that a sample the mixer leaves unwritten shows up and does not pass for
  // silence.
  std::vector<std::int16_t> out(frames * 2, -1);
  mixer.mix(out);
  return out;
}

// Here from is an index into the interleaved samples, so callers pass twice the frame number.
// Widening to int first lets -32768 have a magnitude. A range with nothing in it gives 0.
int maxAbs(const std::vector<std::int16_t>& s, std::size_t from = 0) {
  int m = 0;
  for (std::size_t i = from; i < s.size(); ++i) m = std::max(m, std::abs(static_cast<int>(s[i])));
  return m;
}

TEST(VoiceMixer, ScalesByVoiceGroupAndMasterVolumeOnBothChannels) {
  VoiceMixer mixer;
  VoiceParams p;
  p.volume = 0.5f;
  p.loop = true;
  p.group = engine::AudioGroup::Music;
  mixer.play(constantClip("tone", 0.1f, 10000), p);
  mixer.setGroupVolume(engine::AudioGroup::Music, 0.5f);
  mixer.setMasterVolume(0.8f);
  const auto out = mixFrames(mixer, 512);
  // 10000 * 0.5 (voice) * 0.5 (group) * 0.8 (master) = 2000. The first sample is already at that
  // level: a new voice does not fade in.
  EXPECT_EQ(out[0], 2000);
  EXPECT_EQ(out[1], 2000);
  // The right channel of the last frame, 511.
  EXPECT_EQ(out[1023], 2000);
}

TEST(VoiceMixer, SumsVoicesAndClampsInsteadOfWrapping) {
  VoiceMixer mixer;
  for (int i = 0; i < 4; ++i) mixer.play(constantClip("loud", 0.1f, 30000), VoiceParams{});
  const auto out = mixFrames(mixer, 64);
  // The sum is 120000, which would wrap to a wrong value if it were cut to 16 bits without the
  // clamp.
  EXPECT_EQ(out[10], 32767);
}

TEST(VoiceMixer, PitchReadsTheClipFasterAndInterpolates) {
  VoiceMixer mixer;
  VoiceParams p;
  p.pitch = 1.5f;
  const auto voice = mixer.play(rampClip("ramp", 4000), p);
  const auto out = mixFrames(mixer, 100);
  EXPECT_EQ(out[2 * 0], 0);
  EXPECT_EQ(out[2 * 1], 2);  // position 1.5 reads halfway between 1 and 2
  EXPECT_EQ(out[2 * 10], 15);
  // The position is counted in clip time, not output time: 100 frames at pitch 1.5 read 150 clip
  // frames.
  EXPECT_NEAR(*mixer.playbackSeconds(voice), 150.0f / engine::kAudioSampleRate, 1e-6f);

  mixer.setPitch(voice, 100.0f);  // kept within range
  EXPECT_FLOAT_EQ(mixer.info(voice)->pitch, engine::kMaxPitch);
}

TEST(VoiceMixer, OneShotEndsAtTheClipEndAndLoopWraps) {
  VoiceMixer mixer;
  const auto once = mixer.play(rampClip("once", 300), VoiceParams{});
  VoiceParams loop;
  loop.loop = true;
  const auto looped = mixer.play(rampClip("loop", 300), loop);
  const auto out = mixFrames(mixer, 700);
  EXPECT_FALSE(mixer.isPlaying(once));
  EXPECT_TRUE(mixer.isPlaying(looped));
  // Frame 650: the one-shot is silent, the loop is on its third lap at 50.
  EXPECT_EQ(out[2 * 650], 50);
  // Reports voices that ran out by themselves. The one-shot had already stopped counting as
  // playing before this call, and the loop is not in the list.
  const auto ended = mixer.reap();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].id, once);
}

// A clip whose samples are still being made has its length at once, so time counted on it
// (headless runs) is the same as on any clip; the mixer holds such a voice still and silent,
// and plays it from where it was once the samples are there.
TEST(VoiceMixer, ADeferredClipCountsTimeAtOnceAndSoundsOnceItsSamplesAreThere) {
  // The maker blocks until this promise is set, which makes the state without samples certain and
  // not a matter of timing. The maker must not run on this thread before then, or the test would
  // wait for itself.
  std::promise<void> go;
  std::shared_future<void> released = go.get_future().share();
  const auto clip = engine::AudioClip::deferred("later", 1, 300, [released] {
    released.wait();
    std::vector<std::int16_t> ramp(300);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
    return ramp;
  });
  EXPECT_EQ(clip->frames(), 300u);
  EXPECT_FALSE(clip->ready());

  VoiceMixer counting;  // as the headless device does: time alone
  const auto counted = counting.play(clip, VoiceParams{});
  counting.advance(200.0 / engine::kAudioSampleRate);
  EXPECT_TRUE(counting.isPlaying(counted));
  // 400 frames in all, past the clip's 300, so the voice ends although no sample exists yet.
  counting.advance(200.0 / engine::kAudioSampleRate);
  EXPECT_FALSE(counting.isPlaying(counted));

  VoiceMixer mixer;
  const auto voice = mixer.play(clip, VoiceParams{});
  EXPECT_EQ(maxAbs(mixFrames(mixer, 100)), 0);
  go.set_value();
  clip->samples();  // waits for them
  EXPECT_TRUE(clip->ready());
  const auto out = mixFrames(mixer, 100);
  EXPECT_EQ(out[2 * 10], 10);  // from the start: nothing was skipped while it waited
  EXPECT_TRUE(mixer.isPlaying(voice));
}

TEST(VoiceMixer, PauseFadesOutHoldsThePositionAndResumes) {
  VoiceMixer mixer;
  VoiceParams loop;
  loop.loop = true;
  const auto voice = mixer.play(constantClip("hum", 1.0f), loop);
  mixFrames(mixer, 1024);
  mixer.setPaused(true);
  const auto fading = mixFrames(mixer, 1024);
  // Read after the fade, because the position is compared from here on, while the mixer is fully
  // silent.
  const float heldAt = *mixer.playbackSeconds(voice);
  // The left sample of the ramp's last frame.
  EXPECT_LT(std::abs(fading[2 * VoiceMixer::kRampFrames - 2]), 100);  // faded within one ramp
  EXPECT_EQ(maxAbs(fading, 2 * VoiceMixer::kRampFrames), 0);
  EXPECT_EQ(maxAbs(mixFrames(mixer, 4096)), 0);
  EXPECT_FLOAT_EQ(*mixer.playbackSeconds(voice), heldAt);

  mixer.setPaused(false);
  const auto resumed = mixFrames(mixer, 1024);
  EXPECT_GT(resumed[2], 0);
  EXPECT_LT(resumed[2], 10000);  // ramps up instead of jumping
  EXPECT_EQ(resumed[2047], 10000);
  // The three mixes add up to far less than the clip's one second, so the position has not wrapped
  // and a larger value means it moved on.
  EXPECT_GT(*mixer.playbackSeconds(voice), heldAt);
}

TEST(VoiceMixer, StopFadesOutWithinOneRampAndMutedVoicesPlayOnSilently) {
  VoiceMixer mixer;
  const auto stopped = mixer.play(constantClip("a", 1.0f), VoiceParams{});
  const auto muted = mixer.play(constantClip("b", 1.0f), VoiceParams{});
  mixer.setMuted(muted, true);
  mixFrames(mixer, 512);
  mixer.stop(stopped);
  // A stopped voice counts as gone at once, though its fade is still to be mixed below.
  EXPECT_FALSE(mixer.isPlaying(stopped));
  const auto out = mixFrames(mixer, 1024);
  // The muted voice adds nothing, so this sample comes from the fade alone.
  EXPECT_GT(out[0], 0);
  EXPECT_EQ(maxAbs(out, 2 * VoiceMixer::kRampFrames), 0);
  EXPECT_TRUE(mixer.isPlaying(muted));
  // 512 + 1024 frames: muting does not hold the position.
  EXPECT_NEAR(*mixer.playbackSeconds(muted), 1536.0f / engine::kAudioSampleRate, 1e-6f);
  EXPECT_TRUE(mixer.reap().empty());  // stopped voices are not reported as having run out
  EXPECT_EQ(mixer.playingCount(), 1u);
}

TEST(VoiceMixer, FullMixerGivesTheOldestOneShotsPlaceButNeverALoop) {
  engine::log::CaptureSink log;
  VoiceMixer mixer;
  VoiceParams loop;
  loop.loop = true;
  const auto clip = constantClip("c", 1.0f);
  const auto firstLoop = mixer.play(clip, loop);
  const auto firstShot = mixer.play(clip, VoiceParams{});
  // Starts at 2 because the loop and the first one-shot already hold two places.
  for (std::size_t i = 2; i < VoiceMixer::kMaxVoices; ++i) mixer.play(clip, VoiceParams{});
  EXPECT_TRUE(mixer.play(clip, VoiceParams{}));
  // The loop is older still, but it is passed over and the oldest one-shot gives way.
  EXPECT_FALSE(mixer.isPlaying(firstShot));
  EXPECT_TRUE(mixer.isPlaying(firstLoop));

  mixer.stopAll();
  mixer.reap();
  // With loops in all the places there is no one-shot to give way, so the next play is refused.
  for (std::size_t i = 0; i < VoiceMixer::kMaxVoices; ++i) mixer.play(clip, loop);
  EXPECT_FALSE(mixer.play(clip, VoiceParams{}));
  // The sink has listened from the top of the test, so a count of 1 also shows that replacing a
  // one-shot is not logged as an error.
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_TRUE(log.contains("looping"));
}

TEST(VoiceMixer, RefusesEmptyClips) {
  engine::log::CaptureSink log;
  VoiceMixer mixer;
  // Making a clip with no frames is allowed; it is play that refuses it, and the log line names
  // the clip.
  EXPECT_FALSE(mixer.play(engine::AudioClip::make("empty", 1, {}), VoiceParams{}));
  EXPECT_TRUE(log.contains("'empty'"));
}

TEST(AudioClip, RejectsMalformedSampleData) {
  // Six samples divide evenly by three, so it is the channel count that is refused here. Below,
  // five samples do not fill whole stereo frames.
  EXPECT_THROW(engine::AudioClip("bad", 3, std::vector<std::int16_t>(6)), std::invalid_argument);
  EXPECT_THROW(engine::AudioClip("odd", 2, std::vector<std::int16_t>(5)), std::invalid_argument);
  const engine::AudioClip stereo("ok", 2, {1, 2, 3, 4});
  EXPECT_EQ(stereo.frames(), 2u);
  // Frame 1, channel 1 is interleaved index 1 * 2 + 1 = 3.
  EXPECT_EQ(stereo.sample(1, 1), 4);
}

}  // namespace
