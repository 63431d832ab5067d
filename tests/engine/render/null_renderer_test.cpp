/*
 * Exercises the renderer that draws no pixels: the mesh data it keeps, the counts it reports, the
 * input it refuses with a log entry, and how quality and detail settings act on its render scale
 * governor. The fixture is built anew for each test, so error counts and settings do not carry
 * over. One test does without the fixture and compares neighbouring quality presets, for a GPU and
 * for a software rasteriser.
 */
#include "engine/render/null_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/quality_preset.h"

namespace engine {
namespace {

class NullRendererTest : public ::testing::Test {
 protected:
  NullRenderer renderer;
  log::CaptureSink log;

  // Fills in the mesh alone and leaves the other fields at their defaults; a null handle is let
  // through, which the refusal test relies on.
  DrawItem item(const MeshHandle& mesh) {
    DrawItem d;
    d.mesh = mesh;
    return d;
  }
};

TEST_F(NullRendererTest, KeepsMeshesAsCpuDataAndCountsFrames) {
  const MeshData box = mesh::box({1, 2, 3});
  const MeshHandle m = renderer.createMesh(box);
  ASSERT_TRUE(m);
  ASSERT_NE(m->cpuData(), nullptr);
  EXPECT_EQ(m->cpuData()->vertices.size(), box.vertices.size());
  // A box has 6 faces of 2 triangles with 3 indices each: 6 * 2 * 3 = 36.
  EXPECT_EQ(m->indexCount(), 36u);
  EXPECT_NEAR(m->bounds().size().y, 2.0f, 1e-5f);

  FrameDesc frame;
  frame.items = {item(m), item(m)};
  for (int i = 0; i < 3; ++i) {
    renderer.beginFrame(640, 360);
    EXPECT_TRUE(renderer.inFrame());
    renderer.render3D(frame);
    renderer.endFrame();
  }
  EXPECT_EQ(renderer.stats().frames, 3u);
  // The frame count adds up over the loop, but draw calls and triangles describe the last frame: 2
  // boxes of 12 triangles give 24, not 72.
  EXPECT_EQ(renderer.stats().drawCalls, 2);
  EXPECT_EQ(renderer.stats().triangles, 24u);
  EXPECT_EQ(renderer.meshesCreated(), 1);
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(NullRendererTest, RefusesBadItemsWithOneErrorEach) {
  NullRenderer other;
  const MeshHandle mine = renderer.createMesh(mesh::box({1, 1, 1}));
  const MeshHandle foreign = other.createMesh(mesh::box({1, 1, 1}));
  FrameDesc frame;
  frame.items = {item(mine), item(nullptr), item(foreign)};
  // No beginFrame comes between these calls, yet the counts below are those of a single call, 1
  // drawn and 2 refused, so render3D must start them afresh. The log works the other way: it
  // remembers what it has reported, and five calls leave 2 errors instead of 10.
  for (int i = 0; i < 5; ++i) renderer.render3D(frame);
  EXPECT_EQ(renderer.stats().drawCalls, 1);
  EXPECT_EQ(renderer.stats().refused, 2);
  EXPECT_EQ(log.errorCount(), 2) << "each kind once, not every frame";
  EXPECT_TRUE(log.contains("another renderer"));
}

TEST_F(NullRendererTest, RefusesUnusableDataWithAReason) {
  MeshData broken = mesh::box({1, 1, 1});
  // The index now points past the box's vertices, so createMesh must give back a null handle and
  // name the bad index in the log.
  broken.indices[0] = 1000;
  EXPECT_FALSE(renderer.createMesh(broken));
  EXPECT_FALSE(renderer.createTexture(Bitmap{}));
  EXPECT_TRUE(log.contains("mesh refused: index 0 points at vertex 1000"));
  EXPECT_TRUE(log.contains("texture refused"));
  EXPECT_TRUE(renderer.createTexture(Bitmap(4, 4)));
}

TEST_F(NullRendererTest, QualityIsClampedAndScreenshotsFailCleanly) {
  renderer.setQuality(3);
  EXPECT_EQ(renderer.quality(), 3);
  // A level within the range logs nothing. Below, 9 ends at 5 and -1 at 0, with one error apiece,
  // which makes the total of 2.
  EXPECT_EQ(log.errorCount(), 0);
  renderer.setQuality(9);
  EXPECT_EQ(renderer.quality(), 5);
  renderer.setQuality(-1);
  EXPECT_EQ(renderer.quality(), 0);
  EXPECT_EQ(log.errorCount(), 2);
  EXPECT_FALSE(renderer.writePng(::testing::TempDir() + "null.png"));
  EXPECT_TRUE(log.contains("draws no pixels"));
  renderer.setScreenSleepAllowed(true);
  EXPECT_TRUE(renderer.screenSleepAllowed());
}

TEST(QualityPresets, EveryFieldGrowsWithTheLevelAndKeyLevelsDiffer) {
  for (const bool software : {false, true}) {
    SCOPED_TRACE(software ? "software rasteriser" : "GPU");
    const auto presets = qualityPresets(software);
    ASSERT_EQ(presets.size(), static_cast<std::size_t>(kQualityLevels));
    for (std::size_t i = 0; i < presets.size(); ++i) {
      EXPECT_EQ(presets[i].level, static_cast<int>(i));
      // Level 0 has no lower neighbour to be compared with.
      if (i == 0) continue;
      const QualityPreset &a = presets[i - 1], &b = presets[i];
      EXPECT_LE(a.renderScale, b.renderScale);
      EXPECT_LE(a.msaaSamples, b.msaaSamples);
      // Draw distance must grow at every step, while the other fields may stay equal between
      // neighbours.
      EXPECT_LT(a.drawDistance, b.drawDistance);
      EXPECT_LE(a.shadowMapSize, b.shadowMapSize);
      EXPECT_LE(a.shadowFilterTaps, b.shadowFilterTaps);
      EXPECT_LE(a.shadowDistance, b.shadowDistance);
      EXPECT_LE(a.anisotropy, b.anisotropy);
    }
  }
  // 1, 3 and 5 are the levels the settings screen offers; each must change the picture.
  const QualityPreset &low = qualityPreset(1), &mid = qualityPreset(3), &high = qualityPreset(5);
  EXPECT_LT(low.renderScale, mid.renderScale);
  EXPECT_EQ(low.shadowMapSize, 0);
  EXPECT_GT(mid.shadowMapSize, 0);
  EXPECT_GT(high.msaaSamples, mid.msaaSamples);
  EXPECT_GT(high.shadowFilterTaps, mid.shadowFilterTaps);
  // A level past the end gives the top preset instead of reading outside the table.
  EXPECT_EQ(qualityPreset(42).level, 5);

  // On a software rasteriser the offered levels still differ, the middle one (a new player's)
  // without the two costliest features, and the finest keeps the GPU's look.
  const QualityPreset &softLow = qualityPreset(1, true), &softMid = qualityPreset(3, true),
                      &softHigh = qualityPreset(5, true);
  EXPECT_LT(softLow.renderScale, softMid.renderScale);
  // The middle software level keeps the GPU's resolution and gives up multisampling and shadows,
  // both shown as 0 below.
  EXPECT_EQ(softMid.renderScale, mid.renderScale);
  EXPECT_EQ(softMid.msaaSamples, 0);
  EXPECT_EQ(softMid.shadowMapSize, 0);
  EXPECT_LT(softMid.drawDistance, softHigh.drawDistance);
  EXPECT_EQ(softHigh.msaaSamples, high.msaaSamples);
  EXPECT_EQ(softHigh.shadowMapSize, high.shadowMapSize);
}

TEST_F(NullRendererTest, AChosenRenderScaleStopsTheScaleFromAdapting) {
  EXPECT_TRUE(renderer.renderScaleGovernor().enabled());
  DetailOverrides chosen;
  chosen.renderScale = 0.7f;
  renderer.setDetailOverrides(chosen);
  EXPECT_FALSE(renderer.renderScaleGovernor().enabled());
  // A new set of overrides replaces the earlier one as a whole. This one has no render scale, so
  // the 0.7 is gone and adapting resumes, although another detail is still overridden.
  DetailOverrides other;
  other.shadows = false;
  renderer.setDetailOverrides(other);
  EXPECT_TRUE(renderer.renderScaleGovernor().enabled());
}

// The game turns adapting off for a quality the player chose: changed details must not turn it
// back on, and only the game's own word does.
TEST_F(NullRendererTest, AdaptingTurnedOffStaysOffWhateverTheDetails) {
  renderer.setAdaptiveScale(false);
  EXPECT_FALSE(renderer.renderScaleGovernor().enabled());
  DetailOverrides details;
  details.shadows = false;
  renderer.setDetailOverrides(details);
  details.renderScale = 0.7f;
  renderer.setDetailOverrides(details);
  // Dropping a chosen scale is the step that turned the governor on again in the test above; here
  // the earlier setAdaptiveScale(false) must win.
  details.renderScale.reset();
  renderer.setDetailOverrides(details);
  EXPECT_FALSE(renderer.renderScaleGovernor().enabled());
  renderer.setAdaptiveScale(true);
  EXPECT_TRUE(renderer.renderScaleGovernor().enabled());
  EXPECT_FALSE(renderer.modestMachine()) << "headless never counts as a modest machine";
}

}  // namespace
}  // namespace engine
