#include "scenes/navigation/level_card_pictures.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/render/environment_presets.h"
#include "engine/ui/vector_picture.h"
#include "scenes/track/setting_style.h"

namespace scenes::art {
namespace {

using engine::Color;
using engine::Vec2;

// The card's picture frame (336x150 units on the card): a sky band over the ground the track
// is drawn on.
constexpr float kWidth = 224;
constexpr int kPixelsPer100 = 110;  // drawn a little under the card's size: cheaper, still sharp
constexpr float kSkyBottom = 26;
constexpr Vec2 kMapMin{14, 34};
constexpr Vec2 kMapMax{kWidth - 14, 92};
constexpr float kRoadRadius = 2.4f;
constexpr float kRimWidth = 1.4f;
constexpr size_t kMaxPointsPerRun = 24;  // enough for the shape; each point costs every pixel

Color color(engine::Rgba c, float alpha = 1) { return {c.r, c.g, c.b, alpha}; }
Color scaled(engine::Rgba c, float by) { return {c.r * by, c.g * by, c.b * by, 1}; }

// The centreline from above (x across, z ahead), split where the road stops over a gap.
std::vector<std::vector<Vec2>> roadRuns(const TrackLayout& layout) {
  std::vector<std::vector<Vec2>> runs(1);
  for (const TrackSample& s : layout.samples) {
    if (!s.road) {
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    runs.back().push_back({s.position.x, s.position.z});
  }
  std::erase_if(runs, [](const std::vector<Vec2>& run) { return run.size() < 2; });
  for (auto& run : runs) {
    if (run.size() <= kMaxPointsPerRun) continue;
    std::vector<Vec2> fewer;
    const size_t step = (run.size() + kMaxPointsPerRun - 1) / kMaxPointsPerRun;
    for (size_t i = 0; i < run.size(); i += step) fewer.push_back(run[i]);
    fewer.push_back(run.back());
    run = std::move(fewer);
  }
  return runs;
}

void bounds(const std::vector<std::vector<Vec2>>& runs, Vec2& lo, Vec2& hi) {
  constexpr float kInf = std::numeric_limits<float>::max();
  lo = {kInf, kInf};
  hi = {-kInf, -kInf};
  for (const auto& run : runs)
    for (const Vec2 p : run) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
}

// Fits the runs into the wide map frame, keeping the track's proportions: a track that runs
// mostly ahead is turned to run across, so it fills the frame.
void fitToFrame(std::vector<std::vector<Vec2>>& runs) {
  Vec2 lo, hi;
  bounds(runs, lo, hi);
  if (hi.y - lo.y > hi.x - lo.x) {
    for (auto& run : runs)
      for (Vec2& p : run) p = {p.y, -p.x};
    bounds(runs, lo, hi);
  }
  const Vec2 span{std::max(hi.x - lo.x, 1.0f), std::max(hi.y - lo.y, 1.0f)};
  const Vec2 frame{kMapMax.x - kMapMin.x, kMapMax.y - kMapMin.y};
  const float scale = std::min(frame.x / span.x, frame.y / span.y);
  const Vec2 offset{kMapMin.x + (frame.x - span.x * scale) / 2, kMapMin.y + (frame.y - span.y * scale) / 2};
  for (auto& run : runs)
    for (Vec2& p : run) p = {offset.x + (p.x - lo.x) * scale, offset.y + (hi.y - p.y) * scale};
}

engine::SpriteRef draw(const LaidOutLevel& level) {
  using namespace engine::shapes;
  const SettingStyle style = levelStyle(level.data);
  const engine::SkyDesc& sky = engine::environment(style.sky).sky;
  const LevelLook& look = level.data.look;
  const Color zenith = color(look.skyZenith.value_or(sky.zenith));
  const Color horizon = color(look.skyHorizon.value_or(sky.horizon));
  // Below a sky track lies the cloud sea, in the shade of the sky overhead, as the level shows it.
  const engine::Rgba ground =
      level.data.family == LevelFamily::Stunt
          ? engine::mix(look.skyHorizon.value_or(sky.horizon), look.skyZenith.value_or(sky.zenith), 0.45f)
          : look.ground.value_or(style.groundTint);
  std::vector<std::vector<Vec2>> runs = roadRuns(level.layout);
  if (!runs.empty()) fitToFrame(runs);
  const Color rim = style.edgeLights ? color(*style.edgeLights) : color(style.bodyTint);
  const Color road = color(style.road.surface);
  // Laid out when first shown: a headless run, or a screen that is never drawn, pays nothing.
  return engine::VectorPicture::makeWhenUsed(
      level.data.file, kWidth, kPixelsPer100,
      [zenith, horizon, ground, runs = std::move(runs), rim, road](engine::VectorPicture& picture) {
        picture.fill(box({kWidth / 2, 50}, {kWidth / 2, 50}), zenith, horizon, 0, kSkyBottom);
        picture.fill(box({kWidth / 2, 50 + kSkyBottom / 2}, {kWidth / 2, 50 - kSkyBottom / 2}),
                     scaled(ground, 0.9f), scaled(ground, 0.6f), kSkyBottom, 100);
        if (runs.empty()) return;
        for (const auto& run : runs) picture.fill(polyline(run, kRoadRadius + kRimWidth), rim);
        for (const auto& run : runs) picture.fill(polyline(run, kRoadRadius), road);
        picture.fill(circle(runs.front().front(), kRoadRadius * 1.3f), Color{0.2f, 0.85f, 0.35f, 1});
        picture.fill(circle(runs.back().back(), kRoadRadius * 1.3f), Color{1, 1, 1, 1});
      });
}

}  // namespace

engine::SpriteRef levelCardPicture(const LaidOutLevel& level) {
  static std::map<std::string, engine::SpriteRef> drawn;  // by level file
  auto [it, added] = drawn.try_emplace(level.data.file);
  if (added) it->second = draw(level);
  return it->second;
}

}  // namespace scenes::art
