#pragma once
// The store's rating sheet on screen while the review service has it open, taking every touch:
// "Star1".."Star5" choose the stars, "Submit" rates with them (only once some are chosen),
// "NotNow" closes the sheet unrated. The choice belongs to one sheet; the next starts afresh.
#include <string>
#include <vector>

#include "platform/overlays/service_overlay.h"

namespace platform {

class ReviewService;

class ReviewOverlay final : public ServiceOverlay {
 public:
  // The world owns the overlays (through their system), so it outlives this one.
  explicit ReviewOverlay(engine::World& world) : world_(world) {}

  OverlayFrame paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const override;
  void press(const std::string& button) override;

 private:
  ReviewService* service() const;
  int starsFor(const ReviewService& service) const;

  engine::World& world_;
  int stars_ = 0;
  int starsOnSheet_ = -1;  // the sheet (by the service's count) the stars were chosen on
};

}  // namespace platform
