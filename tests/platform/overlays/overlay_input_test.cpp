// The overlays take the touches that land on them before the UI does: a full-screen ad or a
// sheet takes them all, a banner only its own rectangle; their buttons call the services.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui_draw/overlay_layers.h"
#include "overlay_fixture.h"
#include "platform/dialog/native_dialog_box.h"
#include "platform/games_service/games_service_client.h"
#include "platform/overlays/service_overlays.h"
#include "platform/review/review_manager.h"
#include "platform/review/review_service.h"

namespace overlay_test {
namespace {

using platform::installServiceOverlays;
using platform::ServiceOverlays;

class ServiceOverlaysTest : public OverlayFixture {
 protected:
  // The base goes first: it loads the scene and installs the ad networks that the overlays work
  // on.
  void SetUp() override {
    OverlayFixture::SetUp();
    overlays = &installServiceOverlays(h.world());
  }

  // Asks for the button's present place, so call it while the button is shown. A missing button is
  // recorded as a failure and gives a point off the screen, so the tap that follows presses
  // nothing and the test can go on.
  Vec2 centreOf(const char* overlay, const char* button) {
    const std::optional<engine::Rect> r = overlays->buttonRect(overlay, button);
    EXPECT_TRUE(r) << overlay << " shows no " << button;
    return r ? r->center() : Vec2{-1, -1};
  }

  ServiceOverlays* overlays = nullptr;  // owned by the harness's world
};

TEST_F(ServiceOverlaysTest, WithTheManualViewerAnInterstitialStaysUntilItsCloseButtonIsTapped) {
  presentInterstitial();
  h.frames(1);
  EXPECT_FALSE(overlays->buttonRect("AdMob", "Close")) << "no close button in the first seconds";
  // The network settings name a Watch viewer who reacts after 0.5 seconds and a close time of 3,
  // so 20 seconds is ample for an automatic close to show itself.
  h.waitReal(20);
  ASSERT_TRUE(admob().fullScreenShowing()) << "nobody but the player closes it";

  // Under is 1000 wide and centred on 1280, so it spans x 140 to 1140, and it is 150 high. This
  // point is on it, and is tapped again once the ad is gone.
  tap({200, 50});  // on the game's button under the ad
  const Vec2 close = centreOf("AdMob", "Close");
  // A finger that goes down on Close and slides away presses nothing.
  h.touchDown(0, close.x, close.y);
  // A frame after each change lets the overlay see press, move and release as separate steps.
  h.frames(1);
  h.touchMove(0, 640, 360);
  h.frames(1);
  h.touchUp(0, 640, 360);
  h.frames(2);
  EXPECT_TRUE(admob().fullScreenShowing());
  EXPECT_EQ(clicks["Under"], 0) << "the ad covers the game";

  tap(close);
  EXPECT_FALSE(admob().fullScreenShowing());
  EXPECT_EQ(adsClosed.load(), 1);
  tap({200, 50});
  EXPECT_EQ(clicks["Under"], 1) << "the game takes touches again";
}

TEST_F(ServiceOverlaysTest, ABannerTakesOnlyTheTouchesInsideItsRectangle) {
  showBanner();
  // The name ends in the banner's id; this first banner has id 1, the number passed to
  // setBannerVisible below.
  const std::optional<engine::Rect> banner = overlays->buttonRect("AdMob", "Banner1");
  ASSERT_TRUE(banner);
  EXPECT_NEAR(banner->height, 100, 0.01f) << "50 dp at 1280x720";

  tap(banner->center());
  EXPECT_EQ(bannerOpenings.load(), 1);
  EXPECT_EQ(clicks["Under"], 0) << "the banner lies over the button";

  // The same button beside and above the banner, and the gas, still work.
  tap({banner->x - 40, banner->center().y});
  // The banner is 100 high at the bottom edge, so this is y 120, above the banner but still under
  // Under's top edge at 150.
  tap({banner->center().x, banner->yMax() + 20});
  // Gas is 150 by 200, set 36 in from the right and 170 up, so its centre is 1280 - 36 - 75 = 1169
  // and 170 + 100 = 270.
  tap({1169, 270});
  EXPECT_EQ(clicks["Under"], 2);
  EXPECT_EQ(clicks["Gas"], 1);
  EXPECT_EQ(bannerOpenings.load(), 1);

  // A press that starts on the banner ends there, wherever the finger comes up.
  h.touchDown(1, banner->center().x, banner->center().y);
  h.frames(1);
  // Released on Under, outside the banner. Neither reacts: the banner was not released on, and the
  // button never had the press.
  h.touchUp(1, 200, 50);
  h.frames(2);
  EXPECT_EQ(clicks["Under"], 2);
  EXPECT_EQ(bannerOpenings.load(), 1);

  admob().setBannerVisible(1, false);
  // The rectangle was copied while the banner was shown, so this lands where it used to be, on
  // Under.
  tap(banner->center());
  EXPECT_EQ(clicks["Under"], 3) << "a hidden banner takes nothing";
}

TEST_F(ServiceOverlaysTest, AModalDialogSwallowsEveryTouchUntilAnswered) {
  std::vector<platform::MessageState> answers;
  const engine::ListenerId listener =
      platform::NativeDialogBox::completed.addListener([&answers](platform::MessageState s) { answers.push_back(s); });
  platform::NativeDialogBox::show(h.world(), {"Install", "Install the companion app?", "Yes", "No", ""});
  showBanner();  // under the dialog: not tappable either

  tap({200, 50});
  // The banner's centre, which is also on Under; with the taps before and after it, all three
  // targets beneath the dialog are tried.
  tap({640, 50});
  tap({1169, 270});
  EXPECT_EQ(clicks["Under"] + clicks["Gas"], 0);
  EXPECT_EQ(bannerOpenings.load(), 0);
  EXPECT_NE(platform::NativeDialogBox::topmost(h.world()), nullptr);

  tap(centreOf("Dialog", "No"));
  EXPECT_EQ(answers, std::vector<platform::MessageState>{platform::MessageState::NO});
  EXPECT_EQ(platform::NativeDialogBox::topmost(h.world()), nullptr);
  tap({1169, 270});
  EXPECT_EQ(clicks["Gas"], 1);
  // The event outlives this test and the listener writes into the local vector, so it must go
  // before the vector does.
  platform::NativeDialogBox::completed.removeListener(listener);
}

TEST_F(ServiceOverlaysTest, SheetButtonsAnswerTheGamesServiceAndTheReviewService) {
  platform::GamesServiceSettings settings;
  settings.signIn = platform::SignInMode::Ask;
  // Callbacks then run on the calling thread, so the plain vector below needs no lock.
  settings.workerThread = false;
  // More achievements than the list can show at once, so Row6 starts out of view and there is
  // something to scroll.
  for (int i = 0; i < 12; ++i) settings.achievements.push_back({fmt::format("a{}", i), fmt::format("Stunt {}", i)});
  auto client = std::make_shared<platform::GamesServiceClient>(settings, platform::GamesServiceStore::inMemory());
  h.world().setService(client);

  std::vector<bool> signIns;
  client->authenticate([&signIns](bool ok) { signIns.push_back(ok); });
  // On Gas, beside the sheet's buttons: it must neither reach the game nor dismiss the sheet.
  tap({1169, 270});
  EXPECT_TRUE(client->signInSheetOpen());
  tap(centreOf("GamesService", "Cancel"));
  // A refusal is not remembered: asking again opens the sheet anew, and the answers read false,
  // then true.
  client->authenticate([&signIns](bool ok) { signIns.push_back(ok); });
  tap(centreOf("GamesService", "Accept"));
  EXPECT_EQ(signIns, (std::vector<bool>{false, true}));
  EXPECT_TRUE(client->isSignedIn());

  // The achievements list scrolls with a drag and closes with its button.
  ASSERT_TRUE(client->showAchievementsScreen());
  EXPECT_FALSE(overlays->buttonRect("GamesService", "Row6"));
  h.touchDown(0, 640, 100);
  // Ten moves of 40, from y 100 to 500, drag the list 400 upwards. Small steps with a frame each
  // make it a drag and not a jump.
  for (int y = 140; y <= 500; y += 40) {
    h.frames(1);
    h.touchMove(0, 640, static_cast<float>(y));
  }
  h.frames(1);
  h.touchUp(0, 640, 500);
  h.frames(1);
  EXPECT_TRUE(overlays->buttonRect("GamesService", "Row6")) << "the list moved up under the finger";
  EXPECT_EQ(client->openScreen(), platform::ServiceScreen::Achievements) << "a drag presses nothing";
  tap(centreOf("GamesService", "Close"));
  EXPECT_EQ(client->openScreen(), platform::ServiceScreen::None);

  // The rating sheet: Submit does nothing until a star is chosen.
  auto review = std::make_shared<platform::ReviewService>(platform::ReviewSettings{}, nullptr);
  h.world().setService(review);
  platform::ReviewManager manager(review.get());
  const auto launch = manager.launchReviewFlow(manager.requestReviewFlow()->result());
  ASSERT_TRUE(review->sheetOpen());
  tap(centreOf("Review", "Submit"));
  EXPECT_TRUE(review->sheetOpen());
  tap(centreOf("Review", "Star4"));
  tap(centreOf("Review", "Submit"));
  EXPECT_FALSE(review->sheetOpen());
  EXPECT_EQ(review->lastRating(), 4);
  // The launch is finished by the accepted Submit; the earlier one without a star left the sheet
  // open.
  EXPECT_TRUE(launch->done());
  EXPECT_EQ(clicks["Gas"], 0) << "no sheet let a touch through";
}

TEST_F(ServiceOverlaysTest, PaintsEachShownServiceAsALayerAboveTheCanvases) {
  std::vector<engine::PaintCommand> out;
  const Vec2 screen{1280, 720};
  engine::OverlayLayers* layers = h.world().service<engine::OverlayLayers>();
  ASSERT_NE(layers, nullptr);
  layers->paint(out, screen);
  EXPECT_TRUE(out.empty()) << "nothing shown, nothing drawn";

  showBanner(platform::ScreenPosition::Top);
  layers->paint(out, screen);
  ASSERT_FALSE(out.empty());
  // A banner 100 high at the top of 720 starts at y 620, so nothing may be painted lower.
  for (const engine::PaintCommand& c : out) EXPECT_GE(c.rect.y, 720 - 100 - 0.01f) << "a top banner";

  presentInterstitial();
  h.frames(1);
  // Drops the banner's commands, so that only what this pass paints is judged.
  out.clear();
  layers->paint(out, screen);
  bool fullScreen = false;
  // One command at least as large as the screen is enough; the ad's smaller parts are painted as
  // well.
  for (const engine::PaintCommand& c : out) fullScreen = fullScreen || (c.rect.width >= 1280 && c.rect.height >= 720);
  EXPECT_TRUE(fullScreen);
  EXPECT_FALSE(overlays->buttonRect("AdMob", "Banner1")) << "the ad hides the banner";
}

}  // namespace
}  // namespace overlay_test
