#pragma once
// The simulated store's in-app review service: issues review tokens, shows the rating sheet as
// an overlay state the UI draws (sheetOpen(), then rate() or dismissSheet()), and fails by
// setting. Operations finish later on the frame loop, through the poster handed in (normally
// World::mainThread().post), never inside the call that started them. Register it as a World
// service; clients (ReviewManager) reach it through a weak reference.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "platform/review/review_operation.h"
#include "platform/review/review_settings.h"

namespace platform {

class ReviewService : public std::enable_shared_from_this<ReviewService> {
 public:
  using Poster = std::function<void(std::function<void()>)>;

  // poster null: operations finish at once (plain unit tests).
  ReviewService(ReviewSettings settings, Poster poster);

  const ReviewSettings& settings() const { return settings_; }
  void setSettings(const ReviewSettings& settings) { settings_ = settings; }

  bool sheetOpen() const { return sheet_ != nullptr; }
  // The player picks 1..5 stars (clamped) and the sheet closes; or closes it without rating.
  void rate(int stars);
  void dismissSheet();
  int sheetsShown() const { return sheetsShown_; }
  int lastRating() const { return lastRating_; }  // 0: never rated

  void startRequest(std::shared_ptr<ReviewOperation<ReviewInfo>> operation);
  void startLaunch(ReviewInfo info, std::shared_ptr<ReviewOperation<ReviewFlowDone>> operation);

 private:
  void later(std::function<void()> work);
  void closeSheet();

  ReviewSettings settings_;
  Poster poster_;
  std::set<unsigned long long> issued_;  // tokens not launched yet
  unsigned long long nextToken_ = 1;
  std::shared_ptr<ReviewOperation<ReviewFlowDone>> sheet_;  // the launch waiting for the sheet
  int sheetsShown_ = 0;
  int lastRating_ = 0;
};

}  // namespace platform
