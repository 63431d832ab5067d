#pragma once
// Plays the game through its real screens, as a player would: presses only the buttons a screen
// shows, waits out the game's own delays, and keeps its hands off while a full-screen ad is up.
// Each round trip starts and ends on the main screen, so they chain in any order.
//
//   scenes::enableAutoplay(true);                 // the levels drive themselves
//   engine::Harness harness(scenes::gameScenes());
//   menu_player::Player player(harness);
//   ASSERT_TRUE(player.boot());                   // splash to the main screen
//   ASSERT_TRUE(player.playLevel(menu_player::Family::Stunt, 3));
//   ASSERT_TRUE(player.freeDrive());
//
// Header-only: tests/support is compiled into every test program, most of which do not link the
// game.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "platform/ads_sdk/ad_screen_state.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/overlays/ad_networks.h"
#include "scenes/cars/car_template.h"

namespace menu_player {

enum class Family { Racing, Stunt };

inline std::string_view familyButton(Family f) { return f == Family::Racing ? "Racing" : "Stunts"; }
inline std::string_view selectionScene(Family f) {
  return f == Family::Racing ? "LevelSelction" : "LevelSelctionImpossibe";
}
inline std::string_view levelScene(Family f) { return f == Family::Racing ? "LevelsScene" : "ImpossibleStunts"; }
inline std::string familyName(Family f) { return f == Family::Racing ? "racing" : "stunt"; }

// What the complete panel showed.
struct LevelResult {
  std::string finishTime;  // "timetext", e.g. "0 : 42"
};

class Player {
 public:
  // Real-time limits, in seconds of frames: generous beside the game's own delays (splash 6 s,
  // family 4 s, level 3 s, pause 3 s, an ad up to ~30 s) so that only a stuck screen trips them.
  static constexpr double kScreenLimit = 60;
  // A level is finished well within 90 s of its timer, after a 6 s start lock.
  static constexpr double kDriveLimit = 200;
  // The free-drive gift shows within its longest countdown.
  static constexpr double kGiftLimit = 150;

  // The harness moves the car into the gift box by its tag.
  explicit Player(engine::Harness& harness) : h_(harness) { h_.setTriggerSubjectTag(scenes::kPlayerTag); }

  // Advances frames until ready() holds; false when maxSeconds of frames passed first.
  template <class Ready>
  bool until(Ready ready, double maxSeconds) {
    for (double t = 0; !ready(); t += engine::Harness::kFrame) {
      if (t >= maxSeconds) return false;
      h_.frames(1);
    }
    return true;
  }

  bool fullScreenAdShown() const {
    for (const platform::AdNetworkKey& n : platform::kAdNetworks)
      if (const platform::SimulatedAdNetwork* net = platform::adNetwork(h_.world(), n.id))
        if (net->screen().fullScreen) return true;
    return false;
  }

  bool shown(std::string_view name) const { return h_.active(name).value_or(false); }

  // Waits for the screen to be free of full-screen ads and for the button to take a press.
  testing::AssertionResult press(std::string_view button) {
    if (!until([&] { return !fullScreenAdShown(); }, kScreenLimit)) return stuck("a full-screen ad that never closes");
    if (!until([&] { return h_.press(button); }, kScreenLimit))
      return stuck("button '" + std::string(button) + "' never pressable");
    return testing::AssertionSuccess();
  }

  testing::AssertionResult reachScene(std::string_view scene, double limit = kScreenLimit) {
    if (!until([&] { return h_.scene() == scene; }, limit)) return stuck("never reached scene " + std::string(scene));
    return testing::AssertionSuccess();
  }

  // From the first scene to the main screen, the welcome hint answered.
  testing::AssertionResult boot() {
    if (!h_.load("#0")) return testing::AssertionFailure() << "cannot load the first scene";
    if (auto r = reachScene("Main"); !r) return r;
    return answerHints();
  }

  // Main screen -> garage -> mode selection.
  testing::AssertionResult toModeSelection() {
    if (auto r = inScene("Main"); !r) return r;
    if (auto r = press("Play"); !r) return r;
    if (auto r = press("nextbtn"); !r) return r;
    return reachScene("ModeSelection");
  }

  // Main screen -> the family's level i -> driven to its complete panel -> Claim -> Home.
  testing::AssertionResult playLevel(Family family, int index, LevelResult* result = nullptr) {
    const std::string what = familyName(family) + " level " + std::to_string(index + 1) + ": ";
    if (auto r = toModeSelection(); !r) return r << " (" << what << "on the way)";
    if (auto r = press(familyButton(family)); !r) return r;
    if (auto r = reachScene(selectionScene(family)); !r) return r;
    h_.waitReal(1);  // the screen sets its locks up as it starts
    const std::string button = "levels" + std::to_string(index);
    if (shown("locked" + std::to_string(index))) return stuck(what + "still locked");
    if (auto r = press(button); !r) return r;
    if (auto r = reachScene(levelScene(family)); !r) return r;
    const std::string number = "Level : " + std::to_string(index + 1);
    if (!until([&] { return h_.text("levelNumber") == number; }, kScreenLimit))
      return stuck(what + "the level shows '" + h_.text("levelNumber").value_or("?") + "'");

    if (!until([&] { return shown("completePanel") || shown("failPanel"); }, kDriveLimit))
      return stuck(what + "no complete panel within " + std::to_string(static_cast<int>(kDriveLimit)) + " s");
    if (shown("failPanel")) return stuck(what + "the autopilot failed the level");
    if (result != nullptr) result->finishTime = h_.text("timetext").value_or("");

    if (auto r = press("Claim"); !r) return r << " (" << what << "claim)";
    if (!until([&] { return shown("Home"); }, kScreenLimit)) return stuck(what + "no Home after Claim");
    if (auto r = answerPrompts(); !r) return r;
    if (auto r = press("Home"); !r) return r;
    if (auto r = reachScene("Main"); !r) return r;
    return answerHints();
  }

  // Main screen -> free drive -> the gift collected -> pause -> Home.
  testing::AssertionResult freeDrive() {
    if (auto r = toModeSelection(); !r) return r << " (free drive, on the way)";
    if (auto r = press("FreeDrive"); !r) return r;
    if (auto r = reachScene("FreeMode"); !r) return r;
    if (!until([&] { return shown("GiftBox"); }, kGiftLimit)) return stuck("free drive: no gift placed");
    if (shown("girlPanel"))
      if (auto r = press("girlOk"); !r) return r;
    if (!h_.enter("GiftBox")) return stuck("free drive: cannot enter the gift");
    if (!until([&] { return shown("rewardPanel"); }, kScreenLimit)) return stuck("free drive: no reward panel");
    if (auto r = press("RewardOK"); !r) return r;
    if (auto r = press("Paus"); !r) return r;
    if (!until([&] { return shown("pausPanel"); }, kScreenLimit)) return stuck("free drive: no pause panel");
    if (auto r = press("Home"); !r) return r;
    if (auto r = reachScene("Main"); !r) return r;
    return answerHints();
  }

 private:
  testing::AssertionResult stuck(const std::string& why) const {
    return testing::AssertionFailure() << why << " (scene " << h_.scene() << ", frame "
                                       << h_.world().time().frameCount << ")";
  }

  testing::AssertionResult inScene(std::string_view scene) const {
    if (h_.scene() != scene) return stuck("expected to be in scene " + std::string(scene));
    return testing::AssertionSuccess();
  }

  // The main screen's tutorial hints that wait for OK (the welcome card on a new profile).
  testing::AssertionResult answerHints() {
    h_.waitReal(1);
    for (int i = 0; i < 4 && shown("StateOK"); ++i)
      if (auto r = press("StateOK"); !r) return r;
    return testing::AssertionSuccess();
  }

  // The occasional prompts over the complete panel, each declined as most players would.
  testing::AssertionResult answerPrompts() {
    h_.waitReal(0.5);
    const std::pair<std::string_view, std::string_view> prompts[] = {
        {"likePanel", "LikeNo"}, {"rateusPanel", "No"}, {"CivicUnlockPanel", "CivicNo"}};
    for (const auto& [panel, no] : prompts)
      if (shown(panel))
        if (auto r = press(no); !r) return r;
    return testing::AssertionSuccess();
  }

  engine::Harness& h_;
};

}  // namespace menu_player
