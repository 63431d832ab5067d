#pragma once
// A client of the in-app review service, made anew for every review request. Without a review
// service (no store on the device) every operation fails with review_error::kStoreNotFound.
#include <memory>

#include "platform/review/review_operation.h"

namespace platform {

class ReviewService;

class ReviewManager {
 public:
  // service may be null; the client keeps only a weak reference.
  explicit ReviewManager(ReviewService* service);

  std::shared_ptr<ReviewOperation<ReviewInfo>> requestReviewFlow();
  std::shared_ptr<ReviewOperation<ReviewFlowDone>> launchReviewFlow(const ReviewInfo& info);

 private:
  std::weak_ptr<ReviewService> service_;
};

}  // namespace platform
