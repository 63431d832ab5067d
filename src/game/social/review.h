#pragma once
// Asks the store's in-app review service to show its rating sheet. ShowInAppReview is bound to a
// button; every press runs its own routine with its own client, and any error ends that routine
// quietly.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace platform {
class ReviewManager;
}

namespace game {

class Review : public engine::Component {
 public:
  std::shared_ptr<platform::ReviewManager> _reviewManager;  // the latest request's client

  void ShowInAppReview();

 private:
  engine::Routine RequestReview();
};

}  // namespace game
