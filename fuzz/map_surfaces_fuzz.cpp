// The free-drive map's surfaces file on any text: no crash, every problem names the file, and
// an accepted file gives every surface usable numbers (no negative grip or drag).
#include "fuzz_check.h"
#include "scenes/data/level_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto r = scenes::data::parseMapSurfaces(fuzz::asText(data, size), "free_drive.json");
  if (!r) {
    fuzz::checkProblems(r.error(), "free_drive.json");
    return 0;
  }
  for (const scenes::SurfaceName& entry : scenes::kSurfaceNames) {
    const scenes::SurfaceTraits& s = r.value().*entry.traits;
    fuzz::check(s.grip > 0 && s.rollingDrag >= 0 && s.slideFriction >= 0, "a surface with unusable numbers",
                std::string(entry.name));
  }
  return 0;
}
