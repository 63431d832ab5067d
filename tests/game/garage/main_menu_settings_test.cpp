// The main screen's settings, exit dialog and store links.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/garage_game.h"

namespace {

using garage_test::GarageGame;
namespace keys = game::profile;

// Returns the index of the visible label only when exactly one is visible. Otherwise the result is
// negative, -1 for none, -3 for two and -4 for three, so it can never equal a stored quality of 0
// to 2 and the failure output tells how many were shown.
int shownQualityLabel(GarageGame& g) {
  int shown = -1, count = 0;
  for (int i = 0; i < 3; ++i)
    if (g.menu().lowHigh[static_cast<size_t>(i)]->activeSelf()) {
      shown = i;
      ++count;
    }
  return count == 1 ? shown : -1 - count;
}

// stored and expected are the saved quality, 0 to 2, which also indexes the preset table and the
// labels.
struct QualityCase {
  int stored;
  const char* arrow;
  int expected;
};

TEST(MainMenuSettings, QualityArrowsStepWithinLowToHighAndApplyTheirPresets) {
  // Maps the saved quality to the engine's quality level, so a saved 2 must apply level 5.
  constexpr int kPreset[] = {1, 3, 5};
  // Each arrow is tried from all three qualities. At an end the value stays put: up from 2 remains
  // 2, and down from 0 remains 0.
  const QualityCase cases[] = {{0, "QualityUp", 1}, {1, "QualityUp", 2}, {2, "QualityUp", 2},
                               {2, "QualityDown", 1}, {1, "QualityDown", 0}, {0, "QualityDown", 0}};
  for (const QualityCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + c.arrow);
    GarageGame g;
    // Saved before the main screen opens, because its start is what applies the preset and picks
    // the label.
    g.prefs().setInt(keys::kQuality, c.stored);
    g.openMain();
    EXPECT_EQ(g.quality(), kPreset[c.stored]);
    EXPECT_EQ(shownQualityLabel(g), c.stored);
    ASSERT_TRUE(g.h.press("Setting"));
    ASSERT_TRUE(g.h.press(c.arrow));
    EXPECT_EQ(g.prefs().getInt(keys::kQuality), c.expected);
    EXPECT_EQ(g.quality(), kPreset[c.expected]);
    EXPECT_EQ(shownQualityLabel(g), c.expected);
  }
}

// Pressing either arrow, even one at its end, is the player's choice: the scene keeps that
// quality's own scale from then on, in this run and in later ones, which start with it saved.
TEST(MainMenuSettings, AChosenQualityKeepsTheSceneScaleFromAdapting) {
  const auto adapting = [](GarageGame& g) {
    return g.h.world().service<engine::Renderer>()->renderScaleGovernor().enabled();
  };
  for (const char* arrow : {"QualityUp", "QualityDown"}) {
    SCOPED_TRACE(arrow);
    GarageGame g;
    // Starting from the highest quality makes QualityUp a press that changes nothing, which must
    // still count as a choice.
    g.prefs().setInt(keys::kQuality, 2);
    g.openMain();
    EXPECT_TRUE(adapting(g));
    EXPECT_FALSE(g.prefs().hasKey(keys::kQualityChosen));
    ASSERT_TRUE(g.h.press("Setting"));
    ASSERT_TRUE(g.h.press(arrow));
    EXPECT_FALSE(adapting(g));
    EXPECT_EQ(g.prefs().getInt(keys::kQualityChosen), 1);
    g.openMain();
    EXPECT_FALSE(adapting(g)) << "the main screen's start keeps the choice";
  }
  const struct {
    int saved;
    bool adapts;
  } later[] = {{1, false}, {0, true}};
  // A saved 0 behaves as no choice even though the key exists, so the value decides and not its
  // presence.
  for (const auto& c : later) {
    SCOPED_TRACE("saved " + std::to_string(c.saved));
    GarageGame g;
    // Set to the opposite of the expected result, so the check passes only if the main screen's
    // start sets the scale mode itself.
    g.h.world().service<engine::Renderer>()->setAdaptiveScale(!c.adapts);  // left over from elsewhere
    g.prefs().setInt(keys::kQualityChosen, c.saved);
    g.openMain();
    EXPECT_EQ(adapting(g), c.adapts);
  }
}

// A profile file of its own, removed afterwards.
struct ProfileFile {
  // The process id keeps test processes running at the same time from sharing one file.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("skyramp_garage_" + std::to_string(::getpid()) + ".db");
  // Also clears before use, in case an earlier process with the same id left its file behind.
  ProfileFile() { clear(); }
  ~ProfileFile() { clear(); }
  void clear() {
    // SQLite can keep -wal and -shm files beside the database, and a stale one must not outlive
    // it. Removing a file that does not exist is not an error here.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  }
};

TEST(MainMenuSettings, SlidersSetTheVolumesAtOnceAndSurviveARestart) {
  // Declared before both games, so it is destroyed after them and the files are deleted only once
  // the games are gone.
  ProfileFile file;
  engine::RuntimeOptions runtime = engine::Harness::headlessInMemory();
  runtime.profile = file.path.string();
  {
    // The inner scope ends this game before the second one opens the same profile, so the second
    // can only get the values from the file.
    GarageGame g({}, runtime);
    g.openMain();
    EXPECT_FLOAT_EQ(g.music().volume, 0.5f);  // the first-run volumes
    EXPECT_FLOAT_EQ(g.click().volume, 1.0f);
    ASSERT_TRUE(g.h.press("Setting"));
    ASSERT_TRUE(g.h.setSlider("_musicSlider", 0.25f));
    ASSERT_TRUE(g.h.setSlider("_SoundSlider", 0.6f));
    EXPECT_FLOAT_EQ(g.music().volume, 0.25f);
    EXPECT_FLOAT_EQ(g.click().volume, 0.6f);
    EXPECT_FLOAT_EQ(g.prefs().getFloat(keys::kMusic), 0.25f);
    EXPECT_FLOAT_EQ(g.prefs().getFloat(keys::kSound), 0.6f);
  }
  GarageGame again({}, runtime);
  again.openMain();
  // The slider positions are checked as well as the volumes, since each has to be restored from
  // the saved value.
  EXPECT_FLOAT_EQ(again.slider("_musicSlider").value(), 0.25f);
  EXPECT_FLOAT_EQ(again.slider("_SoundSlider").value(), 0.6f);
  EXPECT_FLOAT_EQ(again.music().volume, 0.25f);
  EXPECT_FLOAT_EQ(again.click().volume, 0.6f);
}

TEST(MainMenuSettings, ExitDialogQuitsOnYesAndOnlyClosesOnNo) {
  GarageGame g;
  g.openMain();
  ASSERT_TRUE(g.h.press("Exit"));
  EXPECT_EQ(g.h.active("_exitPanel"), true);
  ASSERT_TRUE(g.h.press("No"));
  EXPECT_EQ(g.h.active("_exitPanel"), false);
  // Checked between the two answers, so the quit request seen at the end can only come from Yes.
  EXPECT_FALSE(g.device().quitRequested());
  ASSERT_TRUE(g.h.press("Exit"));
  ASSERT_TRUE(g.h.press("Yes"));
  EXPECT_TRUE(g.device().quitRequested());
}

TEST(MainMenuSettings, PanelsOpenAndCloseByButtonName) {
  GarageGame g;
  g.openMain();
  const struct {
    const char* open;
    const char* close;
    const char* panel;
  } panels[] = {{"Setting", "SettingExit", "_settingPanel"}, {"FreeCoins", "Back", "freeCoinsPanel"}};
  for (const auto& p : panels) {
    SCOPED_TRACE(p.panel);
    ASSERT_TRUE(g.h.press(p.open));
    EXPECT_EQ(g.h.active(p.panel), true);
    ASSERT_TRUE(g.h.press(p.close));
    EXPECT_EQ(g.h.active(p.panel), false);
  }
}

TEST(MainMenuSettings, MoreGamesAndPromotionButtonsOpenTheirStorePages) {
  GarageGame g;
  g.openMain();
  ASSERT_TRUE(g.h.press("MoreGames"));
  ASSERT_TRUE(g.h.press("OpenBikeRacing"));
  // The count is asserted first because the next lines index the list, which holds the pages in
  // the order the buttons were pressed.
  ASSERT_EQ(g.device().openedUrls().size(), 2u);
  EXPECT_EQ(g.device().openedUrls()[0], g.menu().storePages.at("MoreGames"));
  EXPECT_EQ(g.device().openedUrls()[1], g.menu().storePages.at("OpenBikeRacing"));
  // The comparison above would also hold if both sides were empty, so the page is checked to have
  // content.
  EXPECT_FALSE(g.menu().storePages.at("OpenBikeRacing").empty());
}

}  // namespace
