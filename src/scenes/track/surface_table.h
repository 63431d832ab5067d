#pragma once
// What each kind of surface of a map does to a car: the numbers of engine::SurfaceMaterial, per
// surface. Level files may give any of them ("surfaces": {"grass": {"grip": 0.6, ...}}); the
// ones a file leaves out keep these defaults. Off the road is slower: the ground has less grip
// and more rolling drag than the road, and a barrier scrubs the speed of a car that hits or
// scrapes along it: a glancing hit a little, a bend taken along it a lot, a head-on hit all.
#include <array>
#include <string_view>

namespace scenes {

struct SurfaceTraits {
  float grip = 1;         // times the tyres' own grip
  float rollingDrag = 0;  // share of the speed lost per second rolling on it
  float slideFriction = 0;  // speed lost along it per unit of speed it takes from a car hitting it
};

struct SurfaceTable {
  SurfaceTraits asphalt{1.0f, 0.0f, 0.0f};   // roads, kickers, landings, platforms
  SurfaceTraits wood{0.9f, 0.02f, 0.0f};     // planks
  SurfaceTraits concrete{0.8f, 0.6f, 0.0f};  // paved ground
  SurfaceTraits grass{0.55f, 1.0f, 0.0f};
  SurfaceTraits sand{0.5f, 1.2f, 0.0f};
  SurfaceTraits barrier{1.0f, 0.0f, 1.5f};
};

struct SurfaceName {
  std::string_view name;
  SurfaceTraits SurfaceTable::*traits;
};

// The names level files use, one row per surface.
inline constexpr std::array<SurfaceName, 6> kSurfaceNames{{{"asphalt", &SurfaceTable::asphalt},
                                                           {"wood", &SurfaceTable::wood},
                                                           {"concrete", &SurfaceTable::concrete},
                                                           {"grass", &SurfaceTable::grass},
                                                           {"sand", &SurfaceTable::sand},
                                                           {"barrier", &SurfaceTable::barrier}}};

}  // namespace scenes
