#include "game/social/review.h"

#include "engine/core/world.h"
#include "platform/review/review_manager.h"
#include "platform/review/review_service.h"

namespace game {

void Review::ShowInAppReview() { startRoutine(RequestReview()); }

engine::Routine Review::RequestReview() {
  // This routine keeps its own client: a second press replaces the field, not this one's flow.
  const auto manager = std::make_shared<platform::ReviewManager>(world().service<platform::ReviewService>());
  _reviewManager = manager;

  const auto request = manager->requestReviewFlow();
  while (!request->done()) co_await engine::NextFrame{};
  if (request->error() != platform::review_error::kNone || request->result().token == 0) co_return;

  const auto launch = manager->launchReviewFlow(request->result());
  while (!launch->done()) co_await engine::NextFrame{};
  if (launch->error() != platform::review_error::kNone) co_return;

  co_await engine::NextFrame{};
}

}  // namespace game
