/*
 * Draws the review service's open sheet and turns its button names back into service calls. A star
 * tap only stores the choice together with the service's sheet count; painting and "Submit" both
 * read it through starsFor. Nothing is cleared when a sheet closes: once the count differs, the
 * old choice reads as 0.
 */
#include "platform/overlays/review_overlay.h"

#include <charconv>
#include <string_view>

#include "engine/core/world.h"
#include "platform/overlays/sheet_drawing.h"
#include "platform/review/review_service.h"

namespace platform {
namespace {

constexpr std::string_view kStarPrefix = "Star";

// 1..5 for "Star1".."Star5", else 0.
int starOf(std::string_view button) {
  if (!button.starts_with(kStarPrefix)) return 0;
  const std::string_view digit = button.substr(kStarPrefix.size());
  int stars = 0;
  const auto [end, error] = std::from_chars(digit.data(), digit.data() + digit.size(), stars);
  // The whole tail must be the number: "Star3" gives 3, while "Star", "Star3x" and "Star6" give 0.
  return error == std::errc() && end == digit.data() + digit.size() && stars >= 1 && stars <= 5 ? stars : 0;
}

}  // namespace

ReviewService* ReviewOverlay::service() const { return world_.service<ReviewService>(); }

int ReviewOverlay::starsFor(const ReviewService& s) const { return starsOnSheet_ == s.sheetsShown() ? stars_ : 0; }

OverlayFrame ReviewOverlay::paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const {
  OverlayFrame frame;
  const ReviewService* s = service();
  if (s == nullptr || !s->sheetOpen()) return frame;
  RatingLook look;
  look.stars = starsFor(*s);
  frame.hits = paintRatingSheet(out, screen, look);
  frame.modal = true;
  return frame;
}

void ReviewOverlay::press(const std::string& button) {
  ReviewService* s = service();
  if (s == nullptr || !s->sheetOpen()) return;
  if (const int stars = starOf(button); stars > 0) {
    stars_ = stars;
    starsOnSheet_ = s->sheetsShown();
  } else if (button == "Submit") {
    // The drawn button reports presses even while it looks disabled, so this check is what stops a
    // rating without stars.
    if (const int chosen = starsFor(*s); chosen > 0) s->rate(chosen);
  } else if (button == "NotNow") {
    s->dismissSheet();
  }
}

}  // namespace platform
