/*
 * Tests the in-app review flow: a request yields a token, a launch spends it, and the sheet then
 * waits for a rating or a dismissal. ReviewManager is the client side and ReviewService holds the
 * shared state, namely the sheet, the last rating and the count of sheets shown. Most tests put
 * the service's work in a queue and run it by hand, so they can look at an operation both before
 * and after it finishes. A frame is needed after each request and launch, but an answer to the
 * sheet completes the launch at once.
 */
#include "platform/review/review_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/review/review_manager.h"

namespace {

namespace review_error = platform::review_error;
using platform::ReviewManager;
using platform::ReviewService;
using platform::ReviewSettings;

// A service whose operations finish only when the test "runs a frame".
struct DeferredService {
  // The callback given to the service holds this object's address, so a DeferredService must stay
  // where it was built.
  explicit DeferredService(ReviewSettings settings = {})
      : service(std::make_shared<ReviewService>(
            settings, [this](std::function<void()> w) { pending.push_back(std::move(w)); })) {}
  void frame() {
    // The queue is moved out before it is run, so work added by a running item waits for the next
    // frame and cannot disturb the loop.
    auto batch = std::move(pending);
    pending.clear();
    for (auto& w : batch) w();
  }
  // Declared before the service so that it exists first and is destroyed last.
  std::vector<std::function<void()>> pending;
  std::shared_ptr<ReviewService> service;
};

TEST(ReviewService, RequestThenLaunchShowsTheSheetUntilThePlayerAnswers) {
  DeferredService s;
  ReviewManager client(s.service.get());
  const auto request = client.requestReviewFlow();
  EXPECT_FALSE(request->done()) << "finishes later, on the frame loop";
  s.frame();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->error(), review_error::kNone);
  EXPECT_NE(request->result().token, 0u);

  const auto launch = client.launchReviewFlow(request->result());
  s.frame();
  EXPECT_TRUE(s.service->sheetOpen());
  EXPECT_FALSE(launch->done()) << "waits for the sheet";
  // A rating above the range is brought down to 5 stars instead of being refused.
  s.service->rate(9);
  EXPECT_TRUE(launch->done());
  EXPECT_EQ(launch->error(), review_error::kNone);
  EXPECT_EQ(s.service->lastRating(), 5);
  EXPECT_EQ(s.service->sheetsShown(), 1);
  EXPECT_FALSE(s.service->sheetOpen());
}

TEST(ReviewService, ErrorsAndSilentOutcomesByCase) {
  struct Case {
    const char* label;
    ReviewSettings settings;
    bool reuseToken;
    int requestError;
    int launchError;
    int sheets;
  };
  // The fourth setting is true in every row, so a sheet that opens closes again without an answer
  // and no launch is left waiting.
  const Case cases[] = {
      {"request fails",
       {review_error::kServiceUnavailable, 0, true, true},
       false,
       review_error::kServiceUnavailable,
       0,
       0},
      {"launch fails", {0, review_error::kInternalError, true, true}, false, 0, review_error::kInternalError, 0},
      {"store keeps the sheet back", {0, 0, false, true}, false, 0, 0, 0},
      {"headless sheet closes itself", {0, 0, true, true}, false, 0, 0, 1},
      {"token used twice", {0, 0, true, true}, true, 0, review_error::kInvalidRequest, 1},
  };
  for (const Case& c : cases) {
    DeferredService s(c.settings);
    ReviewManager client(s.service.get());
    const auto request = client.requestReviewFlow();
    s.frame();
    ASSERT_TRUE(request->done()) << c.label;
    EXPECT_EQ(request->error(), c.requestError) << c.label;
    // A failed request gives nothing to launch, so the launch columns of that row are not checked.
    if (request->error() != review_error::kNone) continue;
    auto launch = client.launchReviewFlow(request->result());
    // The first launch gets its frame and spends the token. The second uses the same one, fails,
    // and leaves the sheet count at 1; the checks below look at this second launch.
    if (c.reuseToken) {
      s.frame();
      launch = client.launchReviewFlow(request->result());
    }
    s.frame();
    ASSERT_TRUE(launch->done()) << c.label;
    EXPECT_EQ(launch->error(), c.launchError) << c.label;
    EXPECT_EQ(s.service->sheetsShown(), c.sheets) << c.label;
    EXPECT_FALSE(s.service->sheetOpen()) << c.label;
  }
}

TEST(ReviewService, WithoutAStoreEveryStepFailsAtOnce) {
  ReviewManager client(nullptr);
  // No frame is run here: with no service behind it, the client answers by itself.
  const auto request = client.requestReviewFlow();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->error(), review_error::kStoreNotFound);
  const auto launch = client.launchReviewFlow({});
  EXPECT_EQ(launch->error(), review_error::kStoreNotFound);
}

TEST(ReviewService, OneSheetAtATime) {
  DeferredService s;
  ReviewManager a(s.service.get());
  ReviewManager b(s.service.get());
  // Both tokens are fetched before either launch, so the second launch is turned away from the
  // sheet only because the first one has it open.
  const auto ra = a.requestReviewFlow();
  const auto rb = b.requestReviewFlow();
  s.frame();
  const auto la = a.launchReviewFlow(ra->result());
  const auto lb = b.launchReviewFlow(rb->result());
  s.frame();
  EXPECT_FALSE(la->done());
  EXPECT_TRUE(lb->done()) << "the second launch gets through without a second sheet";
  EXPECT_EQ(lb->error(), review_error::kNone);
  s.service->dismissSheet();
  EXPECT_TRUE(la->done());
  EXPECT_EQ(s.service->sheetsShown(), 1);
  // Dismissing completes the launch without leaving a rating.
  EXPECT_EQ(s.service->lastRating(), 0);
}

}  // namespace
