#pragma once
// The games service on screen: its sign-in sheet ("Accept", "Cancel"), its achievements and
// leaderboard screens ("Close"; a drag scrolls the list) and its unlock notices, each shown as a
// short toast in turn. The sheet and the screens cover the game; the toasts take no touches.
#include <deque>
#include <string>
#include <vector>

#include "platform/games_service/service_screens.h"
#include "platform/overlays/service_overlay.h"

namespace platform {

class GamesServiceClient;

class GamesServiceOverlay final : public ServiceOverlay {
 public:
  static constexpr double kToastSeconds = 3;

  // The world owns the overlays (through their system), so it outlives this one.
  explicit GamesServiceOverlay(engine::World& world) : world_(world) {}

  OverlayFrame paint(std::vector<engine::PaintCommand>& out, engine::Vec2 screen) const override;
  void press(const std::string& button) override;
  void drag(engine::Vec2 deltaPx, engine::Vec2 screen) override;
  // Takes the service's new notices and moves the toasts on (real time: they show while paused).
  void update(engine::World& world) override;

 private:
  struct Toast {
    std::string text;
    bool top = true;
  };

  GamesServiceClient* client() const;
  std::size_t rowCount(const GamesServiceClient& client) const;

  engine::World& world_;
  float scroll_ = 0;  // dp the open screen's list is scrolled up by
  ServiceScreen scrolled_ = ServiceScreen::None;
  std::deque<Toast> toasts_;
  double toastSince_ = 0;
};

}  // namespace platform
