/*
 * Builds the overlays and connects them to the world: each is added to the paint layers and to an
 * OverlayStack under the same name and order, so what is painted on top is also asked first for
 * touches. The stack owns the overlays, and the paint and pointer callbacks hold only weak
 * references. Pointers reach the stack through an interceptor in the UI system, and beginFrame
 * passes the frame update on.
 */
#include "platform/overlays/service_overlays.h"

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/ui_draw/overlay_layers.h"
#include "platform/overlays/ad_overlay.h"
#include "platform/overlays/ad_viewer_policy.h"
#include "platform/overlays/dialog_overlay.h"
#include "platform/overlays/games_service_overlay.h"
#include "platform/overlays/review_overlay.h"

namespace platform {
namespace {

struct OverlayEntry {
  const char* name;
  int order;
  std::function<std::shared_ptr<ServiceOverlay>(engine::World&)> make;
};

// A new overlay needs a row here and an order in OverlayOrder; the constructor does the rest. Row
// order matters only between equal orders.
std::vector<OverlayEntry> overlayEntries() {
  return {
      {"AdMob", OverlayOrder::kAdMob, [](engine::World& w) { return std::make_shared<AdOverlay>(w, AdNetworkId::AdMob); }},
      {"Tamsel", OverlayOrder::kTamsel,
       [](engine::World& w) { return std::make_shared<AdOverlay>(w, AdNetworkId::Tamsel); }},
      {"GamesService", OverlayOrder::kGamesService,
       [](engine::World& w) { return std::make_shared<GamesServiceOverlay>(w); }},
      {"Review", OverlayOrder::kReview, [](engine::World& w) { return std::make_shared<ReviewOverlay>(w); }},
      {"Dialog", OverlayOrder::kDialog, [](engine::World& w) { return std::make_shared<DialogOverlay>(w); }},
  };
}

}  // namespace

ServiceOverlays::ServiceOverlays(engine::World& world) : world_(world), stack_(std::make_shared<OverlayStack>()) {
  engine::OverlayLayers& layers = engine::OverlayLayers::install(world);
  for (const OverlayEntry& entry : overlayEntries()) {
    std::shared_ptr<ServiceOverlay> overlay = entry.make(world);
    // The weak reference must be made before the overlay is moved into the stack below. A layer
    // called after the overlay is gone paints nothing.
    layers_.push_back(layers.add(entry.name, entry.order,
                                 [weak = std::weak_ptr<ServiceOverlay>(overlay)](std::vector<engine::PaintCommand>& out,
                                                                                 engine::Vec2 screen) {
                                   if (const auto o = weak.lock()) o->paint(out, screen);
                                 }));
    stack_->add(entry.name, entry.order, std::move(overlay));
  }
  // The interceptor lives inside the UI system, so the reference it keeps never dangles; the
  // overlays may go first.
  engine::UiSystem& ui = engine::UiSystem::install(world);
  ui.addPointerInterceptor([weak = std::weak_ptr<OverlayStack>(stack_), &ui](int id, engine::Vec2 px,
                                                                             engine::PointerPhase phase) {
    const auto stack = weak.lock();
    // With the stack gone this returns false, as for a touch no overlay wants.
    return stack != nullptr && stack->pointer(id, px, phase, ui.screenSize());
  });
}

std::optional<engine::Rect> ServiceOverlays::buttonRect(std::string_view overlay, std::string_view button) const {
  const engine::UiSystem* ui = world_.system<engine::UiSystem>();
  return ui ? stack_->buttonRect(overlay, button, ui->screenSize()) : std::nullopt;
}

void ServiceOverlays::beginFrame(engine::World& world) { stack_->update(world); }

ServiceOverlays& installServiceOverlays(engine::World& world) {
  // Runs before the early return, so calling this again also puts the viewer back to manual after
  // a script chose auto.
  AdViewerPolicy::install(world).set(world, AdViewer::Manual);
  if (auto* existing = world.system<ServiceOverlays>()) return *existing;
  return static_cast<ServiceOverlays&>(world.addSystem(std::make_unique<ServiceOverlays>(world)));
}

}  // namespace platform
