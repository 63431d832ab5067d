/*
 * Hands each request or launch to the service together with a fresh operation and returns that
 * operation for the caller to poll. If the service is gone, the operation comes back already
 * failed.
 */
#include "platform/review/review_manager.h"

#include "platform/review/review_service.h"

namespace platform {

ReviewManager::ReviewManager(ReviewService* service) {
  // weak_from_this() yields an empty reference unless a shared_ptr owns the service; every call
  // then ends in kStoreNotFound.
  if (service != nullptr) service_ = service->weak_from_this();
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewManager::requestReviewFlow() {
  auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
  if (const auto service = service_.lock()) {
    service->startRequest(operation);
  } else {
    operation->fail(review_error::kStoreNotFound);
  }
  return operation;
}

std::shared_ptr<ReviewOperation<ReviewFlowDone>> ReviewManager::launchReviewFlow(const ReviewInfo& info) {
  auto operation = std::make_shared<ReviewOperation<ReviewFlowDone>>();
  if (const auto service = service_.lock()) {
    service->startLaunch(info, operation);
  } else {
    operation->fail(review_error::kStoreNotFound);
  }
  return operation;
}

}  // namespace platform
