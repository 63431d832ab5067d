// The overlay script commands: what `ad state` prints, and that each command acts on what is
// shown (and only that), refusing bad arguments with the line's error.
#include "platform/overlays/overlay_script_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/script_runner.h"
#include "overlay_fixture.h"
#include "platform/overlays/ad_overlay.h"
#include "platform/dialog/native_dialog_box.h"
#include "platform/games_service/games_service_client.h"
#include "platform/review/review_manager.h"
#include "platform/review/review_service.h"

namespace overlay_test {
namespace {

using platform::ViewerBehaviour;

class OverlayScriptTest : public OverlayFixture {
 protected:
  struct Run {
    // 0 when the script's lines are accepted, 2 when one is refused. A command that finds nothing
    // to act on prints "not shown" to out instead, and the lines after it still run.
    int rc;
    std::string out;
    std::string err;
  };

  // Each call builds a new runner and empty streams over the same harness, so what one script
  // changes in the world, such as the viewer mode, is still there for the next. The name "qa.txt"
  // is what error lines start with.
  Run run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    engine::ScriptRunner runner(h, out, err);
    platform::addOverlayScriptCommands(runner, h.world());
    const int rc = runner.run(in, "qa.txt");
    return {rc, out.str(), err.str()};
  }
};

TEST_F(OverlayScriptTest, AdStatePrintsEverySlotAndCloseWaitsForTheButton) {
  EXPECT_EQ(run("ad state\n").out, "ad viewer: auto\nad admob fullscreen: none\nad tamsel fullscreen: none\n");

  showBanner();
  ASSERT_EQ(run("ad viewer manual\n").rc, 0);
  presentInterstitial();
  // The first close comes before the countdown has run out, so it is refused although the ad is
  // up. After the wait the state shows close=yes, yet skip is still refused, because this ad
  // offers no skip button (skip=no). The order of the lines matters: a close after the wait would
  // end the ad.
  EXPECT_EQ(run("ad close\nad skip\nwait 20\nad state\nad skip\n").out,
            "ad close: not shown\n"
            "ad skip: not shown\n"
            "ad viewer: manual\n"
            "ad admob fullscreen: interstitial unit=interstitial-unit countdown=0.0 close=yes skip=no reward=no\n"
            "ad admob banner1: bottom 320x50 unit=banner-unit shown rect 320 0 640 100\n"
            "ad tamsel fullscreen: none\n"
            "ad skip: not shown\n");
  EXPECT_TRUE(admob().fullScreenShowing()) << "the manual viewer closes nothing";
  // A close that works prints nothing, so the empty output is the sign of success. One frame runs
  // before the ad is checked.
  EXPECT_EQ(run("ad close\nframes 1\n").out, "");
  EXPECT_FALSE(admob().fullScreenShowing());

  // Back to auto: the simulated viewer watches again, as its settings said.
  ASSERT_EQ(run("ad viewer auto\n").rc, 0);
  EXPECT_EQ(admob().settings().viewer, ViewerBehaviour::Watch);
  presentInterstitial();
  run("wait 4\n");
  EXPECT_FALSE(admob().fullScreenShowing());
  // One close came from the script and one from the simulated viewer; both reach the same callback
  // count.
  EXPECT_EQ(adsClosed.load(), 2);
}

// The rectangle is where the overlay draws the banner, in the window's pixels at its present size.
TEST_F(OverlayScriptTest, AdStateGivesAShownBannersRectangleAtTheWindowsSize) {
  showBanner();
  // Cuts the banner's line out of the state, without its newline. If no banner is listed, find
  // gives npos and substr throws, so the banner must be shown first.
  const auto bannerLine = [this] {
    const std::string out = run("ad state\n").out;
    const size_t at = out.find("ad admob banner1:");
    return out.substr(at, out.find('\n', at) - at);
  };
  EXPECT_EQ(bannerLine(), "ad admob banner1: bottom 320x50 unit=banner-unit shown rect 320 0 640 100");
  h.runtime().resize(800, 600);
  // The four numbers are x, y, width and height. At 800x600 the scale is 5/3 instead of 2: 320x50
  // becomes 533x83, and the left edge is (800 - 533) / 2 = 133.
  EXPECT_EQ(bannerLine(), "ad admob banner1: bottom 320x50 unit=banner-unit shown rect 133 0 533 83");
  std::vector<engine::PaintCommand> paint;
  const platform::AdOverlay overlay(h.world(), platform::AdNetworkId::AdMob);
  const platform::OverlayFrame frame = overlay.paint(paint, {800, 600});
  // With no full-screen ad up, the banner is the only thing that can be tapped. The assert also
  // guards the index on the next line.
  ASSERT_EQ(frame.hits.buttons.size(), 1u);
  EXPECT_EQ(frame.hits.buttons[0].rect, platform::bannerScreenRect(admob().screen().banners.at(0), {800, 600}));
}

TEST_F(OverlayScriptTest, ManualHoldsForSdksInstalledLater) {
  // The choice is made before these networks exist and their settings arrive with the install, so
  // it has to be remembered apart from them and applied again. A frame runs before the settings
  // are read.
  ASSERT_EQ(run("ad viewer manual\n").rc, 0);
  platform::installSimulatedAdSdks(h.world(), {quickNetwork(), quickNetwork()});
  h.frames(1);
  EXPECT_EQ(admob().settings().viewer, ViewerBehaviour::Manual);
  EXPECT_EQ(platform::adNetwork(h.world(), platform::AdNetworkId::Tamsel)->settings().viewer, ViewerBehaviour::Manual);
}

TEST_F(OverlayScriptTest, AdFillSetsOneNetworkAndBadArgumentsStopTheScript) {
  EXPECT_EQ(run("ad fill tamsel 0.25\n").rc, 0);
  EXPECT_DOUBLE_EQ(platform::adNetwork(h.world(), platform::AdNetworkId::Tamsel)->settings().fillRate, 0.25);
  // The other network keeps its own rate, so the command must not write to both.
  EXPECT_DOUBLE_EQ(admob().settings().fillRate, 1.0);

  struct Case {
    const char* line;
    // Only a part of the error text. The first case spells out the whole message with file and
    // line; the others leave the prefix out.
    const char* error;
  };
  const Case cases[] = {
      {"ad fill admob 1.5", "qa.txt:1: ad fill rate must be a number from 0 to 1, not '1.5'"},
      {"ad fill admob lots", "not 'lots'"},
      {"ad fill unity 0.5", "ad network must be admob or tamsel, not 'unity'"},
      {"ad fill admob", "expected: ad fill admob|tamsel RATE"},
      {"ad viewer sometimes", "ad viewer must be auto or manual, not 'sometimes'"},
      {"ad blink", "unknown ad command 'blink'"},
      {"ad", "expected: ad close|skip|state"},
      {"signin maybe", "expected: signin accept|cancel"},
      {"dialog", "expected: dialog yes|no"},
      {"review rate 6", "review stars must be 1 to 5, not '6'"},
      {"review rate", "expected: review rate N|dismiss"},
  };
  for (const Case& c : cases) {
    // The good second line is there to catch a runner that carries on: if it ran, out would hold
    // the ad state.
    const Run r = run(std::string(c.line) + "\nad state\n");
    EXPECT_EQ(r.rc, 2) << c.line;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << c.line << " -> " << r.err;
    EXPECT_EQ(r.out, "") << "the script stops at the bad line";
  }
  EXPECT_DOUBLE_EQ(admob().settings().fillRate, 1.0) << "a refused line changes nothing";
}

TEST_F(OverlayScriptTest, SigninDialogAndReviewAnswerWhatIsShown) {
  // Four commands with nothing to answer give four lines, which shows that "not shown" does not
  // stop a script.
  EXPECT_EQ(run("signin accept\ndialog yes\nreview dismiss\nreview rate 3\n").out,
            "signin accept: not shown\ndialog yes: not shown\nreview dismiss: not shown\nreview rate: not shown\n");

  platform::GamesServiceSettings settings;
  settings.signIn = platform::SignInMode::Ask;
  // Without a worker thread the answers can go into a plain vector with no lock.
  settings.workerThread = false;
  auto client = std::make_shared<platform::GamesServiceClient>(settings, platform::GamesServiceStore::inMemory());
  h.world().setService(client);
  std::vector<bool> signIns;
  client->authenticate([&signIns](bool ok) { signIns.push_back(ok); });
  EXPECT_EQ(run("signin cancel\n").out, "");
  client->authenticate([&signIns](bool ok) { signIns.push_back(ok); });
  // The first accept answers the sheet and takes it away, so only the second one prints. The
  // cancel before it did not block a new sign-in.
  EXPECT_EQ(run("signin accept\nsignin accept\n").out, "signin accept: not shown\n");
  EXPECT_EQ(signIns, (std::vector<bool>{false, true}));

  std::vector<platform::MessageState> answers;
  // The completed event is shared by all dialogs and the listener holds a reference to a local
  // vector, so it has to be removed before the test returns.
  const engine::ListenerId listener =
      platform::NativeDialogBox::completed.addListener([&answers](platform::MessageState s) { answers.push_back(s); });
  platform::NativeDialogBox::show(h.world(), {"First", "", "Yes", "No", ""});
  platform::NativeDialogBox::show(h.world(), {"Second", "", "Yes", "No", ""});
  // Two dialogs are waiting, so two commands get an answer through and the third finds none left.
  EXPECT_EQ(run("dialog no\ndialog yes\ndialog yes\n").out, "dialog yes: not shown\n");
  EXPECT_EQ(answers, (std::vector<platform::MessageState>{platform::MessageState::NO, platform::MessageState::YES}));
  platform::NativeDialogBox::completed.removeListener(listener);

  // With no function to defer work to, a request is finished as soon as it is made, which is why
  // its result can be read below without running a frame.
  auto review = std::make_shared<platform::ReviewService>(platform::ReviewSettings{}, nullptr);
  h.world().setService(review);
  platform::ReviewManager manager(review.get());
  manager.launchReviewFlow(manager.requestReviewFlow()->result());
  EXPECT_EQ(run("review rate 3\n").out, "");
  EXPECT_EQ(review->lastRating(), 3);
  // A new request is made because a token is good for one launch only.
  manager.launchReviewFlow(manager.requestReviewFlow()->result());
  EXPECT_EQ(run("review dismiss\n").out, "");
  EXPECT_FALSE(review->sheetOpen());
  // Dismissing leaves the earlier rating of 3 as it was.
  EXPECT_EQ(review->lastRating(), 3);
}

}  // namespace
}  // namespace overlay_test
