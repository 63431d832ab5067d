#pragma once
// How the simulated in-app review service behaves, so every path of the review flow can be tested.
namespace platform {

// Error codes of a review operation; 0 means no error.
namespace review_error {
inline constexpr int kNone = 0;
inline constexpr int kServiceUnavailable = -1;  // the store's review service is not there
inline constexpr int kStoreNotFound = -2;       // no store app on the device
inline constexpr int kInvalidRequest = -3;      // a launch with a token the service did not issue, or used twice
inline constexpr int kInternalError = -100;
}  // namespace review_error

struct ReviewSettings {
  int requestError = review_error::kNone;  // non-zero: every request fails with it
  int launchError = review_error::kNone;   // non-zero: every launch fails with it
  bool storeShowsSheet = true;             // the store may decide not to show the sheet (quota)
  bool sheetClosesItself = false;          // headless runs: the sheet closes at once, unrated
};

}  // namespace platform
