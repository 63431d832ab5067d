/*
 * Gathers frame times, scene figures, pending invokes and registered sections as lines of text and
 * lays them out as a panel in the top left corner. sample feeds the frame history and works while
 * the overlay is hidden too. lines builds the text afresh on each call, and paint sizes the panel
 * to that text.
 */
#include "engine/ui_draw/debug_overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui_draw/paint_commands.h"

namespace engine {

namespace {

constexpr const char* kSource = "DebugOverlay";
constexpr Color kPanel{0.03f, 0.04f, 0.08f, 0.78f};
constexpr Color kText{0.92f, 0.96f, 1, 1};
constexpr Color kHeading{1, 0.82f, 0.3f, 1};

// Lists the calls soonest first after a heading with the full count, leaving out cancelled ones.
// With 11 pending, 8 are listed and the last line reads "... 3 more". An overdue call shows 0.00 s
// rather than a negative time.
void invokeLines(const World& world, std::vector<std::string>& out) {
  struct Due {
    double in;
    std::string text;
  };
  std::vector<Due> pending;
  for (const SceneObject* o : world.objects())
    for (const auto& c : o->components())
      for (const PendingInvoke& p : c->pendingInvokes())
        if (!p.cancelled) pending.push_back({p.dueIn(world.time()), p.name + " on " + o->name()});
  std::sort(pending.begin(), pending.end(), [](const Due& a, const Due& b) { return a.in < b.in; });
  out.push_back(fmt::format("invokes pending: {}", pending.size()));
  for (std::size_t i = 0; i < pending.size() && i < DebugOverlay::kMaxInvokesListed; ++i)
    out.push_back(fmt::format("  {} in {:.2f} s", pending[i].text, std::max(0.0, pending[i].in)));
  if (pending.size() > DebugOverlay::kMaxInvokesListed)
    out.push_back(fmt::format("  ... {} more", pending.size() - DebugOverlay::kMaxInvokesListed));
}

}  // namespace

DebugOverlay& DebugOverlay::install(World& world) {
  if (DebugOverlay* existing = world.service<DebugOverlay>()) return *existing;
  auto overlay = std::make_shared<DebugOverlay>();
  // Taken before the pointer is moved away; the object itself stays where it is.
  DebugOverlay& out = *overlay;
  world.setService(std::move(overlay));
  return out;
}

Registration DebugOverlay::addSection(std::string name, Lines lines) {
  // Every section gets order 0, so ties in the list keep them in the order added.
  return sections_.add(std::move(name), 0, std::move(lines));
}

void DebugOverlay::sample(const World& world) {
  const Time& t = world.time();
  // The stored frame starts at the largest 64-bit value, so frame 0 is recorded as well.
  if (t.frameCount == lastSampledFrame_) return;
  lastSampledFrame_ = t.frameCount;
  frames_.push_back(t.unscaledDeltaTime);
  while (frames_.size() > kFrameHistory) frames_.pop_front();
}

float DebugOverlay::averageFrameSeconds() const {
  // Zero stands for no samples yet; lines checks for it before dividing to get the rate.
  if (frames_.empty()) return 0;
  return std::accumulate(frames_.begin(), frames_.end(), 0.0f) / static_cast<float>(frames_.size());
}

float DebugOverlay::worstFrameSeconds() const {
  return frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end());
}

std::vector<std::string> DebugOverlay::lines(const World& world) const {
  std::vector<std::string> out;
  const float average = averageFrameSeconds();
  out.push_back(fmt::format("frame {:.1f} ms  ({:.0f} fps, worst {:.1f} ms)", average * 1000,
                            average > 0 ? 1.0f / average : 0.0f, worstFrameSeconds() * 1000));
  const std::string& scene = world.activeSceneName();
  out.push_back(fmt::format("scene {} (#{})  objects {}  time scale {:.2f}", scene.empty() ? "-" : scene,
                            world.activeSceneBuildIndex(), world.objectCount(), world.timeScale()));
  invokeLines(world, out);
  // Walks a copy, so a section's callback may add or drop sections while it runs.
  for (const auto& section : sections_.entries()) {
    out.push_back("[" + section.name + "]");
    if (!section.fn) continue;
    // The indent also keeps a section's own lines from starting with "[", which paint takes as the
    // mark of a heading.
    for (std::string& line : section.fn()) out.push_back("  " + std::move(line));
  }
  return out;
}

void DebugOverlay::paint(const World& world, std::vector<PaintCommand>& out, Vec2 screen) const {
  if (!visible_) return;
  const std::vector<std::string> text = lines(world);
  // Text grows with the screen height but stays at 12 or more: a height of 1080 gives size 23,
  // line height 30 and pad 14.
  const float size = std::max(12.0f, std::round(screen.y / 720.0f * 15.0f));
  const float lineHeight = std::round(size * 1.3f);
  const float pad = std::round(size * 0.6f);
  float longest = 0;
  for (const std::string& line : text) longest = std::max(longest, paint::estimatedWidth(line, size));
  const float width = std::min(screen.x - 2 * pad, longest + 2 * pad);
  const float height = std::min(screen.y - 2 * pad, static_cast<float>(text.size()) * lineHeight + 2 * pad);
  // y points up, so the panel hangs one pad below the top edge.
  const Rect panel{pad, screen.y - pad - height, width, height};
  paint::rect(out, kSource, panel, kPanel, pad * 0.8f);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const float top = panel.yMax() - pad - lineHeight * static_cast<float>(i);
    // Stops before a line would cross the panel's lower edge. On a screen 1080 high the panel is
    // at most 1052 high, which holds 34 lines.
    if (top - lineHeight < panel.y) break;
    const bool heading = text[i].starts_with("[");
    // As wide as the screen: a line never wraps, however the estimate went.
    paint::text(out, kSource, {pad * 2, top - lineHeight, screen.x, lineHeight}, text[i],
                {size, heading ? kHeading : kText, TextAlignment::MiddleLeft, heading});
  }
}

}  // namespace engine
