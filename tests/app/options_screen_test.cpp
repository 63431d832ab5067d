// The Options and Controls screens as a player uses them: each choice is saved in the settings
// file at once, a key rebound on the Controls screen drives the car in a level, a taken key is
// refused with a message, and the next start reads it all back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/settings_store.h"
#include "engine/testing/harness.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/driving_bindings.h"
#include "scenes/cars/car_template.h"
#include "scenes/game_scenes.h"

namespace {

using engine::InputEvent;
using engine::Key;

// Each test starts the game through start(), presses the on-screen buttons by name and checks the
// shown text against the raw settings file. The file lives in a folder of the test's own, and
// harnesses started in one test share it, which is how a second start can find what the first one
// saved. rebind() builds on tap(), and driveWith() measures whether a key moves the car.
class OptionsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the two tests can't touch each other's settings.
    // Clearing it first drops what an interrupted run left behind.
    dir_ = std::filesystem::temp_directory_path() /
           ("skyramp_options_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The TutStates pref is set on every start, before the caller loads a scene.
  std::unique_ptr<engine::Harness> start() {
    engine::RuntimeOptions o = engine::Harness::headlessInMemory();
    o.settingsFile = (dir_ / "settings.ini").string();
    o.actions = platform::actions::drivingBindings();
    auto h = std::make_unique<engine::Harness>(scenes::gameScenes(), o);
    h->setTriggerSubjectTag(scenes::kPlayerTag);
    h->prefs().setInt("TutStates", 16);
    return h;
  }
  // Reads the file anew on each call. A missing file gives an empty string, so every search in it
  // fails.
  std::string file() const {
    std::ifstream in(dir_ / "settings.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Down and up get a frame each, so the game sees the key held before it is released.
  static void tap(engine::Harness& h, Key k) {
    auto* input = h.world().service<engine::InputSystem>();
    input->push(InputEvent::keyDown(k));
    h.frames(1);
    input->push(InputEvent::keyUp(k));
    h.frames(1);
  }
  // The panel has to close whether the key is taken, refused or clears the slot. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  static void rebind(engine::Harness& h, const std::string& cell, Key k) {
    ASSERT_TRUE(h.press(cell)) << cell;
    h.frames(1);
    ASSERT_EQ(h.active("BindPanel"), true);
    tap(h, k);
    EXPECT_EQ(h.active("BindPanel"), false);
  }
  // How far the player's car goes while the key is held.
  static float driveWith(engine::Harness& h, Key k, double seconds) {
    auto* input = h.world().service<engine::InputSystem>();
    // Needs a loaded level with a tagged player. Height is left out, so settling or falling
    // doesn't count: a move of 3 in x and 4 in z gives 5.
    const engine::Vec3 from = h.world().findWithTag(scenes::kPlayerTag)->transform().position();
    input->push(InputEvent::keyDown(k));
    h.waitReal(seconds);
    input->push(InputEvent::keyUp(k));
    h.frames(1);
    const engine::Vec3 to = h.world().findWithTag(scenes::kPlayerTag)->transform().position();
    return std::hypot(to.x - from.x, to.z - from.z);
  }

  std::filesystem::path dir_;
};

TEST_F(OptionsScreen, ChoicesAreSavedAtOnceAndAReboundKeyDrivesALevel) {
  {
    // This harness ends with the block, before the second start reads the file.
    auto h = start();
    ASSERT_TRUE(h->load("Main"));
    h->frames(2);
    ASSERT_TRUE(h->press("Setting"));
    ASSERT_TRUE(h->press("Options"));
    EXPECT_EQ(h->active("OptionsPanel"), true);
    EXPECT_EQ(h->text("OptionVsyncValue"), "ON");
    ASSERT_TRUE(h->press("OptionVsync"));
    ASSERT_TRUE(h->press("OptionRenderScale"));
    ASSERT_TRUE(h->press("OptionCameraKick"));
    EXPECT_EQ(h->text("OptionVsyncValue"), "OFF");
    EXPECT_EQ(h->text("OptionRenderScaleValue"), "50%");
    // The newline in the searched text pins the end of the value: "50" can't match "500".
    EXPECT_NE(file().find("display.vsync = off\n"), std::string::npos);
    EXPECT_NE(file().find("graphics.render_scale = 50\n"), std::string::npos);
    EXPECT_NE(file().find("camera.landing_kick = off\n"), std::string::npos);

    ASSERT_TRUE(h->press("Controls"));
    rebind(*h, "Bind_gas_key0", Key::G);
    EXPECT_EQ(h->text("ControlsMessage"), "GAS: G");
    // Backspace empties the slot instead of binding itself.
    rebind(*h, "Bind_gas_key1", Key::Backspace);
    EXPECT_EQ(h->text("Bind_gas_key1Text"), "-");
    rebind(*h, "Bind_nitro_key0", Key::S);
    EXPECT_EQ(h->text("ControlsMessage"), "S IS ALREADY USED FOR BRAKE / REVERSE");
    EXPECT_EQ(h->text("Bind_nitro_key0Text"), "LEFT SHIFT");
    // Keys of one action are listed with commas, so a line ending right after g also shows that
    // the second slot was cleared.
    EXPECT_NE(file().find("keys.gas = g\n"), std::string::npos);
    EXPECT_NE(file().find("keys.nitro = left shift, right shift\n"), std::string::npos);
  }
  // The next start reads it all back and drives with it.
  auto h = start();
  ASSERT_TRUE(h->load("Main"));
  h->frames(2);
  EXPECT_EQ(h->text("Bind_gas_key0Text"), "G");
  EXPECT_EQ(h->text("OptionVsyncValue"), "OFF");
  ASSERT_TRUE(h->load("LevelsScene"));
  h->waitReal(7);  // the controls are released after the intro
  const platform::ChaseCamera* chase = h->world().findComponent<platform::ChaseCamera>();
  ASSERT_NE(chase, nullptr);
  EXPECT_FALSE(chase->landingKick) << "the camera kick was switched off";
  // The old key goes first, while the car stands still; after G it could still be rolling.
  EXPECT_LT(driveWith(*h, Key::Up, 2), 1.0f) << "the old key no longer drives";
  EXPECT_GT(driveWith(*h, Key::G, 3), 10.0f) << "the new one does";
}

TEST_F(OptionsScreen, ResetBringsEveryDefaultBackAndEscGivesUpAWait) {
  auto h = start();
  ASSERT_TRUE(h->load("Main"));
  h->frames(2);
  ASSERT_TRUE(h->press("Setting"));
  ASSERT_TRUE(h->press("Options"));
  ASSERT_TRUE(h->press("Controls"));
  // T differs from the default R, so the checks below can tell a kept binding from a reset one.
  rebind(*h, "Bind_recover_key0", Key::T);
  EXPECT_EQ(h->text("Bind_recover_key0Text"), "T");
  // Pressed directly, since rebind() would send a key and end the wait.
  ASSERT_TRUE(h->press("Bind_recover_key0"));
  h->frames(1);
  ASSERT_TRUE(h->press("BindCancel"));
  EXPECT_EQ(h->text("Bind_recover_key0Text"), "T") << "a wait given up changes nothing";
  ASSERT_TRUE(h->press("ControlsReset"));
  EXPECT_EQ(h->text("Bind_recover_key0Text"), "R");
  // The reset writes the default out as a line of its own.
  EXPECT_NE(file().find("keys.recover = r\n"), std::string::npos);
}

}  // namespace
