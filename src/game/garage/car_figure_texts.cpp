/*
 * Formats a car's step figures as text, taking a current figure of zero or less as the sign that
 * there is none; both functions then return an empty string.
 */
#include "game/garage/car_figure_texts.h"

#include <fmt/format.h>

#include "game/model/driving_values.h"

namespace game::garage {
namespace {

using profile::Stat;

// Rounds to whole km/h: 249.6 shows as 250.
std::string kmh(float v) { return fmt::format("{:.0f}", v); }
std::string seconds(float v) { return fmt::format("{:.2f}", v); }  // accel steps gain hundredths

}  // namespace

std::string carFiguresText(const engine::PrefStore& prefs, int v) {
  const model::StepFigure top = model::stepFigure(prefs, Stat::Speed, v);
  const model::StepFigure sprint = model::stepFigure(prefs, Stat::Accel, v);
  // One missing figure drops the whole line, so half a line is never shown.
  if (top.now <= 0 || sprint.now <= 0) return {};
  return fmt::format("TOP SPEED {} km/h   0-100 {} s", kmh(top.now), seconds(sprint.now));
}

std::string stepFigureText(const engine::PrefStore& prefs, Stat s, int v) {
  if (s != Stat::Speed && s != Stat::Accel) return {};
  const model::StepFigure f = model::stepFigure(prefs, s, v);
  if (f.now <= 0) return {};
  const auto shown = s == Stat::Speed ? kmh : seconds;
  const std::string unit = s == Stat::Speed ? " km/h" : " s";
  if (!f.next) return shown(f.now) + unit;
  return shown(f.now) + " > " + shown(*f.next) + unit;
}

}  // namespace game::garage
