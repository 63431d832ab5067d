// Saving as the runtime wires it: the player is told once, on any screen, when progress stops
// being saved and once when it is saved again; the game's own files go beside the profile.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/save_folder.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/save_notice.h"
#include "engine/testing/harness.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using TempFolder = testsupport::ScratchFolder;

TEST(SaveNotice, ShowsOnceWhenSavingFailsAndOnceWhenItWorksAgain) {
  const TempFolder folder;
  const fs::path file = folder.path / "profile.db";
  engine::RuntimeOptions options = engine::Harness::headlessInMemory();
  options.profile = file.string();
  engine::SceneList scenes;
  scenes.add("Empty", [](engine::World&) {});
  engine::Harness h(std::move(scenes), options);
  ASSERT_TRUE(h.load("Empty"));
  h.prefs().setInt("earn", 1);
  h.frames(1);
  EXPECT_EQ(h.active("SaveNotice"), false);

  // Another program takes the write lock and keeps it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  h.prefs().setInt("earn", 2);
  h.frames(1);
  EXPECT_EQ(h.active("SaveNotice"), true);
  EXPECT_EQ(h.text("SaveNoticeText"), "PROGRESS IS NOT BEING SAVED");
  h.waitReal(engine::SaveNoticeSeconds + 1);
  EXPECT_EQ(h.active("SaveNotice"), false) << "shown once, not for as long as it fails";
  ASSERT_TRUE(h.load("Empty"));
  h.frames(1);
  EXPECT_EQ(h.active("SaveNotice"), false) << "a scene load does not bring it back";

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(h.prefs().saveUnsavedNow());
  h.frames(1);
  EXPECT_EQ(h.active("SaveNotice"), true);
  EXPECT_EQ(h.text("SaveNoticeText"), "PROGRESS SAVED");
  h.waitReal(engine::SaveNoticeSeconds + 1);
  EXPECT_EQ(h.active("SaveNotice"), false);
  EXPECT_TRUE(h.logSink().contains("saved again"));
}

// A bare file name is a profile in the current folder, and the game's own files go beside it.
TEST(SaveFolder, ABareProfileNameKeepsItsFilesInTheCurrentFolder) {
  const TempFolder folder;
  const fs::path before = fs::current_path();
  fs::current_path(folder.path);
  {
    engine::RuntimeOptions options = engine::Harness::headlessInMemory();
    options.profile = "p.db";
    engine::SceneList scenes;
    scenes.add("Empty", [](engine::World&) {});
    engine::Harness h(std::move(scenes), options);
    const engine::SaveFolder* saves = h.world().service<engine::SaveFolder>();
    ASSERT_NE(saves, nullptr);
    EXPECT_EQ(fs::canonical(saves->path), fs::canonical(folder.path));
  }
  fs::current_path(before);
  EXPECT_TRUE(fs::exists(folder.path / "p.db"));
}

}  // namespace
