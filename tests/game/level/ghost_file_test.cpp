// The ghost file and the store that keeps one per level: a round trip, the faster-run rule, and
// broken, cut-short, stale or missing files read as no ghost with one log line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "game/level/ghost_file.h"
#include "game/level/ghost_store.h"

namespace {

using game::GhostRun;
using game::GhostStore;
using Family = game::profile::LevelFamily;
// Stands for the version of the level a ghost was recorded on. A load that asks with another
// value, such as kHash + 1, must find no ghost.
constexpr std::uint64_t kHash = 0x1234abcdULL;

// Builds a run whose samples all differ: sample i is at (i, 1, -0.5i) with a yaw of 3i, so sample
// 7 has x 7 and z -3.5, and a swapped or lost sample would show.
GhostRun runOf(float seconds, int samples = 30) {
  GhostRun run;
  run.finishSeconds = seconds;
  for (int i = 0; i < samples; ++i)
    run.track.add({engine::Vec3{static_cast<float>(i), 1, -0.5f * static_cast<float>(i)},
                   engine::Quat::euler(0, static_cast<float>(i) * 3, 0)});
  return run;
}

// Must be built inside a running test, since the folder takes its name from the current test. Two
// alive in one test would share a path and the second would wipe the first, so the loops build one
// per pass.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("ghost_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

TEST(GhostFile, ARunSavedAndLoadedReplaysTheSamePoses) {
  for (const bool inFolder : {false, true}) {
    TempFolder folder;
    // An empty path makes the store keep its ghosts in memory, so both kinds go through the same
    // checks.
    GhostStore store(inFolder ? folder.path : std::filesystem::path{});
    const GhostRun run = runOf(42.5f);
    ASSERT_TRUE(store.offer(Family::Stunt, 4, kHash, run));
    if (inFolder) {
      // The file name counts levels from one in two digits: index 4 becomes 05.
      EXPECT_TRUE(std::filesystem::exists(folder.path / "ghost_stunt_05.bin"));
    }
    // This store was never offered the run, so what it loads has come from the disk. The memory
    // case must ask the first store again.
    GhostStore reopened(folder.path);
    const auto loaded = (inFolder ? reopened : store).load(Family::Stunt, 4, kHash);
    ASSERT_TRUE(loaded) << inFolder;
    EXPECT_FLOAT_EQ(loaded->finishSeconds, 42.5f);
    ASSERT_EQ(loaded->track.samples().size(), run.track.samples().size());
    // At ten samples a second, 0 and 2.9 fall on the first and last of the 30 samples. 0.73 lies
    // between samples 7 and 8, so the blending is compared as well.
    for (const float t : {0.0f, 0.73f, 1.55f, 2.9f}) {
      const engine::Pose a = run.track.at(t), b = loaded->track.at(t);
      EXPECT_NEAR(a.position.x, b.position.x, 1e-5) << t;
      EXPECT_NEAR(a.position.z, b.position.z, 1e-5) << t;
      EXPECT_NEAR(a.rotation.y, b.rotation.y, 1e-5) << t;
      EXPECT_NEAR(a.rotation.w, b.rotation.w, 1e-5) << t;
    }
    EXPECT_FALSE(store.load(Family::Racing, 4, kHash)) << "families keep their own ghosts";
  }
}

TEST(GhostFile, OnlyAFasterRunReplacesTheSavedGhost) {
  for (const bool inFolder : {false, true}) {
    TempFolder folder;
    GhostStore store(inFolder ? folder.path : std::filesystem::path{});
    EXPECT_TRUE(store.offer(Family::Racing, 0, kHash, runOf(40, 10)));
    EXPECT_FALSE(store.offer(Family::Racing, 0, kHash, runOf(45, 20))) << "slower";
    EXPECT_FALSE(store.offer(Family::Racing, 0, kHash, runOf(40, 20))) << "as fast";
    // The sample count tells the runs apart: 10 means the first track is still there, while the
    // finish time alone could not rule out the equal 40 s run.
    EXPECT_EQ(store.load(Family::Racing, 0, kHash)->track.samples().size(), 10u);
    EXPECT_TRUE(store.offer(Family::Racing, 0, kHash, runOf(38, 30))) << "faster";
    EXPECT_FLOAT_EQ(store.load(Family::Racing, 0, kHash)->finishSeconds, 38);
    // A ghost of an older version of the level is beaten by any run on this one.
    EXPECT_TRUE(store.offer(Family::Racing, 0, kHash + 1, runOf(60, 5)));
  }
}

TEST(GhostFile, SplitsComeBackWithTheRunAndAFirstVersionFileReadsWithoutThem) {
  GhostRun run = runOf(52.5f, 12);
  run.splits = {12.25f, 30.5f, 44.75f};
  std::string problem;
  const auto loaded = game::decodeGhost(game::encodeGhost(run, kHash), kHash, problem);
  ASSERT_TRUE(loaded) << problem;
  EXPECT_EQ(loaded->splits, run.splits);

  // A first-version file is this one's samples without the split count.
  GhostRun plain = runOf(52.5f, 12);
  std::string first = game::encodeGhost(plain, kHash);
  // With no splits the file ends in a four-byte count, so dropping four bytes leaves just the
  // samples. A run with splits would need more cut off. Byte 4, set next, is the low byte of the
  // format version.
  first.resize(first.size() - 4);
  first[4] = 1;
  const auto old = game::decodeGhost(first, kHash, problem);
  ASSERT_TRUE(old) << problem;
  EXPECT_TRUE(old->splits.empty());
  EXPECT_FLOAT_EQ(old->finishSeconds, 52.5f);
  EXPECT_EQ(old->track.samples().size(), 12u);
}

// A run faster than any real one is never kept, so it cannot stand in the way of real runs.
TEST(GhostFile, ARunFasterThanTheShortcutRuleIsNotKept) {
  TempFolder folder;
  GhostStore store(folder.path);
  GhostStore memory{std::filesystem::path{}};
  for (GhostStore* s : {&store, &memory}) {
    EXPECT_FALSE(s->offer(Family::Racing, 0, kHash, runOf(0, 8)));
    EXPECT_FALSE(s->offer(Family::Racing, 0, kHash, runOf(9.99f, 8)));
    EXPECT_TRUE(s->offer(Family::Racing, 0, kHash, runOf(10, 8)));
    EXPECT_FLOAT_EQ(s->load(Family::Racing, 0, kHash)->finishSeconds, 10);
  }
}

TEST(GhostFile, BrokenMissingOrStaleFilesAreIgnoredWithOneLogLine) {
  const std::string good = game::encodeGhost(runOf(30, 8), kHash);
  std::string otherVersion = good;
  otherVersion[4] = 3;
  GhostRun withSplits = runOf(30, 8);
  withSplits.splits = {9.5f, 21.25f};
  const std::string split = game::encodeGhost(withSplits, kHash);
  std::string otherMagic = good;
  otherMagic[0] = 'X';
  std::string notANumber = good;
  // Four 0xff bytes make a float that is not a number; offset 28 is where the first sample starts.
  for (int i = 0; i < 4; ++i) notANumber[28 + i] = static_cast<char>(0xff);
  // Finite but far off: replaying between such samples overflows to "not a number".
  auto withFloat = [&good](std::size_t at, float f) {
    std::string bytes = good;
    std::memcpy(bytes.data() + at, &f, 4);
    return bytes;
  };
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nullopt: no file
    // The level version asked for in the load, not the one written to the file.
    std::uint64_t hash;
    const char* problem;
  };
  // Cutting 5 bytes takes the 4-byte split count and one byte of the last sample, which leaves 7
  // whole samples of 8. Cutting 2 from the file with splits damages only the last split time.
  const Case cases[] = {
      {"missing", std::nullopt, kHash, "no ghost"},
      {"empty", std::string(), kHash, "too short for its header"},
      {"header cut short", good.substr(0, 20), kHash, "too short for its header"},
      {"samples cut short", good.substr(0, good.size() - 5), kHash, "cut short: 7 of 8 samples"},
      {"other format version", otherVersion, kHash, "format version 3, expected 1 to 2"},
      {"splits cut short", split.substr(0, split.size() - 2), kHash, "cut short: splits missing"},
      {"other level version", good, kHash + 1, "another version of the level"},
      {"not a ghost file", otherMagic, kHash, "wrong magic"},
      {"not a number", notANumber, kHash, "not a number"},
      {"position far off", withFloat(28 + 28, -3e38f), kHash, "sample 1 is out of range"},
      {"rotation far off", withFloat(28 + 12, 5e33f), kHash, "sample 0 is out of range"},
      {"interval of ages", withFloat(20, 1e38f), kHash, "bad sample interval"},
      {"finish of ages", withFloat(16, 1e30f), kHash, "bad finish time"},
      {"finish time 0", game::encodeGhost(runOf(0, 8), kHash), kHash, "0 s is below the shortest possible 10 s"},
      {"finish time -0", game::encodeGhost(runOf(-0.0f, 8), kHash), kHash, "below the shortest possible 10 s"},
      {"finish time 1e-30", game::encodeGhost(runOf(1e-30f, 8), kHash), kHash, "1e-30 s is below"},
      {"finish time 9.9", game::encodeGhost(runOf(9.9f, 8), kHash), kHash, "9.9 s is below"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the store reads them.
    if (c.bytes) std::ofstream(folder.path / GhostStore::fileName(Family::Racing, 2), std::ios::binary) << *c.bytes;
    engine::log::CaptureSink log;
    GhostStore store(folder.path);
    EXPECT_FALSE(store.load(Family::Racing, 2, c.hash)) << c.name;
    ASSERT_EQ(log.lines().size(), 1u) << c.name;
    EXPECT_NE(log.lines()[0].text.find(c.problem), std::string::npos) << c.name << ": " << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("ghost"), std::string::npos) << c.name;
  }
}

}  // namespace
