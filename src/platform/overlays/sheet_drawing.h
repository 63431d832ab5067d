#pragma once
// Stock drawings of system sheets and screens over the game: a yes/no dialog, a bottom sheet
// (such as the games service's sign-in), a full-screen list (achievements, leaderboards), the
// store's rating sheet and a short notice (toast). Paint commands only, each returning its
// buttons by name for the owner of the state to answer taps.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/paint_command.h"
#include "engine/ui_draw/overlay_hits.h"

namespace platform {

struct DialogLook {
  std::string title;
  std::string message;
  std::string yes = "Yes";
  std::string no = "No";  // empty: a single button
};
// Hits "Yes" and "No".
engine::OverlayHits paintDialog(std::vector<engine::PaintCommand>& out, engine::Vec2 screen, const DialogLook& dialog);

struct SheetLook {
  std::string title;
  std::string message;
  std::string accept = "Continue";
  std::string cancel = "Cancel";
  engine::SpriteRef icon;  // optional, beside the title
};
// Hits "Accept" and "Cancel".
engine::OverlayHits paintBottomSheet(std::vector<engine::PaintCommand>& out, engine::Vec2 screen, const SheetLook& sheet);

struct ListRow {
  std::string title;
  std::string detail;
  float progress = -1;  // 0..1 shows a bar; negative shows none
  bool done = false;    // unlocked / achieved: drawn with the trophy, else the padlock
};
struct ListScreenLook {
  std::string title;
  std::vector<ListRow> rows;
  std::string emptyText = "Nothing here yet";
  float scroll = 0;  // dp the list is scrolled up by
};
// Hits "Close" and "Row0", "Row1" ... for the rows on screen.
engine::OverlayHits paintListScreen(std::vector<engine::PaintCommand>& out, engine::Vec2 screen, const ListScreenLook& list);

struct RatingLook {
  std::string title = "Enjoying the game?";
  std::string message = "Tap a star to rate it on the store.";
  int stars = 0;  // chosen so far, 0..5
  std::string notNow = "Not now";
  std::string submit = "Submit";
};
// Hits "Star1" ... "Star5", "NotNow" and "Submit".
engine::OverlayHits paintRatingSheet(std::vector<engine::PaintCommand>& out, engine::Vec2 screen, const RatingLook& rating);

// A short notice in a dark pill, near the top or the bottom of the screen.
void paintToast(std::vector<engine::PaintCommand>& out, engine::Vec2 screen, const std::string& text, bool top);

}  // namespace platform
