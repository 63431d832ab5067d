#pragma once
// A small notice at the top of every screen while the profile cannot be saved: shown for a few
// seconds once when saving starts failing ("PROGRESS IS NOT BEING SAVED") and once when it works
// again ("PROGRESS SAVED"). Scripts read it as the text of the object "SaveNoticeText" while the
// object "SaveNotice" is active; the store's log lines say the same.
#include "engine/core/component.h"

namespace engine {

// How long the notice stays, in real time.
inline constexpr double SaveNoticeSeconds = 4.0;

class SaveNotice final : public Component {
 public:
  // Builds the notice on a canvas above every other one, kept across scene loads.
  static void install(World& world);

 protected:
  void Update() override;

 private:
  bool wasFailing_ = false;
  double hideAt_ = 0;
};

}  // namespace engine
