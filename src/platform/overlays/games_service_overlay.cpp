/*
 * Draws the games service client's sign-in sheet, open list screen and pop-ups, and passes taps
 * back to the client. The sheet goes before the list in both painting and pressing; a toast is
 * drawn over either and does not make the frame modal. Painting changes nothing: the update step
 * moves the client's pop-ups into toasts_, and it and dragging keep scroll_ tied to scrolled_, the
 * screen the offset belongs to.
 */
#include "platform/overlays/games_service_overlay.h"

#include <algorithm>

#include "engine/core/world.h"
#include "platform/games_service/games_service_client.h"
#include "platform/overlays/sheet_drawing.h"
#include "platform/sprites/sprite_library.h"

namespace platform {
namespace {

// The stock list's layout, in dp: rows under the header.
constexpr float kRowDp = 72;
constexpr float kListPaddingDp = 16;
constexpr float kHeaderDp = 56;
// The edge bits of a notice's gravity (as on the phone: top 0x30, bottom 0x50).
constexpr int kVerticalGravityMask = 0x70;

SheetLook signInSheet() {
  SheetLook sheet;
  sheet.title = "Sign in to play games";
  sheet.message = "Keep your achievements and post your best scores to the leaderboard.";
  sheet.accept = "Continue";
  sheet.cancel = "Cancel";
  sheet.icon = platform::sprites::trophy();
  return sheet;
}

ListScreenLook achievementsScreen(const std::vector<AchievementEntry>& entries) {
  ListScreenLook list;
  list.title = "Achievements";
  list.emptyText = "No achievements yet";
  for (const AchievementEntry& a : entries) {
    ListRow row;
    row.title = a.title.empty() ? a.id : a.title;
    row.done = a.unlocked;
    row.detail = a.unlocked ? "Unlocked" : a.percent > 0 ? "In progress" : "Locked";
    // An unlocked row passes -1 in place of a fraction; otherwise 45 percent gives 0.45 and 130 is
    // held at 1.
    row.progress = a.unlocked ? -1 : static_cast<float>(std::clamp(a.percent, 0.0, 100.0) / 100.0);
    list.rows.push_back(std::move(row));
  }
  return list;
}

ListScreenLook leaderboardScreen(const LeaderboardView& board) {
  ListScreenLook list;
  list.title = board.title.empty() ? "Leaderboard" : board.title;
  ListRow best;
  best.title = "Your best";
  best.detail = board.best ? std::to_string(*board.best) : "No score posted yet";
  best.done = board.best.has_value();
  list.rows.push_back(std::move(best));
  return list;
}

}  // namespace

GamesServiceClient* GamesServiceOverlay::client() const { return world_.service<GamesServiceClient>(); }

OverlayFrame GamesServiceOverlay::paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const {
  OverlayFrame frame;
  if (const GamesServiceClient* c = client()) {
    if (c->signInSheetOpen()) {
      frame.hits = paintBottomSheet(out, screen, signInSheet());
      frame.modal = true;
    } else if (const ServiceScreen open = c->openScreen(); open != ServiceScreen::None) {
      ListScreenLook list =
          open == ServiceScreen::Achievements ? achievementsScreen(c->achievements()) : leaderboardScreen(c->leaderboard());
      // A screen opened since the last update is drawn from its top, not at the previous list's
      // offset.
      list.scroll = open == scrolled_ ? scroll_ : 0;
      frame.hits = paintListScreen(out, screen, list);
      frame.modal = true;
    }
  }
  if (!toasts_.empty()) paintToast(out, screen, toasts_.front().text, toasts_.front().top);
  return frame;
}

void GamesServiceOverlay::press(const std::string& button) {
  GamesServiceClient* c = client();
  if (c == nullptr) return;
  // While the sheet is open every other button is ignored, "Close" included.
  if (c->signInSheetOpen()) {
    if (button == "Accept") c->acceptSignIn();
    if (button == "Cancel") c->cancelSignIn();
    return;
  }
  if (button == "Close") c->closeScreen();
}

std::size_t GamesServiceOverlay::rowCount(const GamesServiceClient& c) const {
  // Must agree with the rows the list builders make, one for the leaderboard, because drag takes
  // its scroll range from this.
  return c.openScreen() == ServiceScreen::Achievements ? c.achievements().size() : 1;
}

void GamesServiceOverlay::drag(engine::Vec2 deltaPx, engine::Vec2 screen) {
  const GamesServiceClient* c = client();
  if (c == nullptr || c->signInSheetOpen() || c->openScreen() == ServiceScreen::None) return;
  if (c->openScreen() != scrolled_) {
    scrolled_ = c->openScreen();
    scroll_ = 0;
  }
  const float u = engine::overlayUnit(screen);
  // Ten achievements need 10 * 72 + 16 = 736 dp; a screen 400 dp high shows 344 under the header,
  // so scrolling stops at 392. A list that fits stays at 0.
  const float visibleDp = screen.y / u - kHeaderDp;
  const float contentDp = static_cast<float>(rowCount(*c)) * kRowDp + kListPaddingDp;
  // A finger moving up pulls the list up with it.
  scroll_ = std::clamp(scroll_ + deltaPx.y / u, 0.0f, std::max(0.0f, contentDp - visibleDp));
}

void GamesServiceOverlay::update(engine::World& world) {
  const double now = world.time().unscaledTime;
  if (GamesServiceClient* c = client()) {
    if (c->openScreen() != scrolled_) {
      scrolled_ = c->openScreen();
      scroll_ = 0;
    }
    for (ServicePopup& popup : c->takePopups()) {
      // The clock starts only for a toast that is shown at once; one that joins a queue waits for
      // those ahead of it.
      if (toasts_.empty()) toastSince_ = now;
      // Only the vertical bits are compared, so other bits in the gravity do not matter; whatever
      // is not bottom shows at the top.
      const bool bottom = (popup.gravity & kVerticalGravityMask) == (GamesServiceClient::kGravityBottom & kVerticalGravityMask);
      toasts_.push_back({std::move(popup.text), !bottom});
    }
  }
  if (!toasts_.empty() && now - toastSince_ >= kToastSeconds) {
    toasts_.pop_front();
    // Restarted so the next toast gets its full time, as at most one leaves per update.
    toastSince_ = now;
  }
}

}  // namespace platform
