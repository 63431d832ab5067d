/*
 * Settles each request or launch in two steps: errors are decided from the settings and issued
 * tokens when the call arrives, then delivered through the poster. A launch that opens the sheet
 * stays pending in sheet_ until rate() or dismissSheet() completes it.
 */
#include "platform/review/review_service.h"

#include <algorithm>

namespace platform {

ReviewService::ReviewService(ReviewSettings settings, Poster poster)
    : settings_(settings), poster_(std::move(poster)) {}

void ReviewService::later(std::function<void()> work) {
  if (poster_) {
    poster_(std::move(work));
  } else {
    work();
  }
}

void ReviewService::startRequest(std::shared_ptr<ReviewOperation<ReviewInfo>> operation) {
  const int error = settings_.requestError;
  // A failed request uses up no number; 0 stays free to mean no token.
  const unsigned long long token = error == review_error::kNone ? nextToken_++ : 0;
  if (token != 0) issued_.insert(token);
  later([operation = std::move(operation), error, token] {
    if (error != review_error::kNone) {
      operation->fail(error);
    } else {
      operation->succeed(ReviewInfo{token});
    }
  });
}

void ReviewService::startLaunch(ReviewInfo info, std::shared_ptr<ReviewOperation<ReviewFlowDone>> operation) {
  int error = settings_.launchError;
  // Erasing spends the token, so a second launch with it is invalid. When launchError is set, the
  // erase is skipped and the token survives.
  if (error == review_error::kNone && issued_.erase(info.token) == 0) error = review_error::kInvalidRequest;
  // Decided now, shown when the launch gets through: one sheet at a time, and only if the store wants to.
  const bool show = error == review_error::kNone && settings_.storeShowsSheet;
  const std::weak_ptr<ReviewService> self = weak_from_this();
  later([self, operation = std::move(operation), error, show] {
    if (error != review_error::kNone) {
      operation->fail(error);
      return;
    }
    const auto service = self.lock();
    // A launch without a sheet still succeeds.
    if (!show || !service || service->sheet_) {
      operation->succeed({});
      return;
    }
    service->sheetsShown_++;
    if (service->settings_.sheetClosesItself) {
      operation->succeed({});
      return;
    }
    service->sheet_ = operation;
  });
}

void ReviewService::rate(int stars) {
  if (!sheet_) return;
  lastRating_ = std::clamp(stars, 1, 5);
  closeSheet();
}

void ReviewService::dismissSheet() { closeSheet(); }

void ReviewService::closeSheet() {
  if (!sheet_) return;
  // Emptied before succeed(), so sheetOpen() is already false once the operation reads as done.
  const auto operation = std::move(sheet_);
  sheet_.reset();
  operation->succeed({});
}

}  // namespace platform
