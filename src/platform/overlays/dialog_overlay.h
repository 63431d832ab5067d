#pragma once
// The native yes/no dialog on screen: the topmost open NativeDialogBox over a dimmed game,
// taking every touch; "Yes" and "No" answer it.
#include <string>
#include <vector>

#include "platform/overlays/service_overlay.h"

namespace platform {

class DialogOverlay final : public ServiceOverlay {
 public:
  // The world owns the overlays (through their system), so it outlives this one.
  explicit DialogOverlay(engine::World& world) : world_(world) {}

  OverlayFrame paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const override;
  void press(const std::string& button) override;

 private:
  engine::World& world_;
};

}  // namespace platform
