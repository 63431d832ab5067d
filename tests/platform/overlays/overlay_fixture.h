#pragma once
// A small driving screen under the platform overlays: a wide "Under" button along the bottom
// edge (where a bottom banner sits), the "Gas" button at the lower right, both counting their
// clicks, and the simulated ad SDKs. Taps go through the harness's fingers, as the player's do.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "platform/ads_sdk/ad_sdk_services.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/overlays/ad_networks.h"

namespace overlay_test {

using engine::Vec2;

inline engine::SceneList driveScene() {
  engine::SceneList list;
  list.add("Drive", [](engine::World& world) {
    const engine::World::BuildScope scope(world);
    engine::Canvas& canvas = engine::ui::makeCanvas(world, "DrivekitCanvas");
    engine::ui::makeButton(canvas.gameObject(), "Under", engine::ui::Layout::at({0.5f, 0}, {1000, 150}), "UNDER");
    engine::ui::makeButton(canvas.gameObject(), "Gas", engine::ui::Layout::at({1, 0}, {150, 200}, {-36, 170}), "GAS");
  });
  return list;
}

inline platform::SimulatedNetworkSettings quickNetwork() {
  platform::SimulatedNetworkSettings s;
  s.initDelaySeconds = 0;
  s.loadLatencySeconds = 0;
  s.closeButtonSeconds = 3;
  s.viewer = platform::ViewerBehaviour::Watch;
  s.viewerReactionSeconds = 0.5;
  return s;
}

class OverlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load("Drive"));
    platform::installSimulatedAdSdks(h.world(), {quickNetwork(), quickNetwork()});
    for (const char* name : {"Under", "Gas"})
      h.world().find(name)->getComponent<engine::Button>()->onClick.addListener(
          [this, key = std::string(name)](engine::Button&) { ++clicks[key]; });
  }

  platform::SimulatedAdNetwork& admob() { return *platform::adNetwork(h.world(), platform::AdNetworkId::AdMob); }

  // A banner the network has loaded and shows; its taps are counted (they arrive on the SDK's worker).
  std::uint64_t showBanner(platform::ScreenPosition position = platform::ScreenPosition::Bottom) {
    platform::SimulatedAdNetwork::BannerEvents events;
    events.opening = [this] { ++bannerOpenings; };
    const std::uint64_t id = admob().addBanner("banner-unit", platform::BannerSize::Standard, position, events);
    admob().setBannerLoaded(id, true);
    admob().setBannerVisible(id, true);
    return id;
  }

  // An interstitial put on screen, as the SDK does when the game shows a loaded one.
  void presentInterstitial() {
    platform::SimulatedAdNetwork::Presentation p;
    p.kind = platform::FullScreenKind::Interstitial;
    p.adUnit = "interstitial-unit";
    p.closeAfterSeconds = 3;
    platform::SimulatedAdNetwork::PresentationEvents events;
    events.closed = [this](platform::SimulatedAdNetwork::PresentationEnd) { ++adsClosed; };
    ASSERT_TRUE(admob().present(p, events));
  }

  void tap(Vec2 p, int finger = 0) {
    h.touchDown(finger, p.x, p.y);
    h.frames(1);
    h.touchUp(finger, p.x, p.y);
    h.frames(2);  // the release, then whatever the overlay asked of a service
  }

  engine::Harness h{driveScene()};
  std::map<std::string, int> clicks;
  std::atomic<int> bannerOpenings{0};
  std::atomic<int> adsClosed{0};
};

}  // namespace overlay_test
