// The level scene builds the levels the start-up check kept instead of reading their files again:
// a kept level that differs from its file is the one built.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/harness.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/level_library.h"
#include "scenes/data/level_loader.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene/level_content.h"
#include "scenes/track/track_path.h"

namespace {

const char* const kShortStraight =
    R"({"name": "Kept", "family": "racing", "setting": "city", "pieces": [{"type": "straight", "length": 300}]})";

TEST(LevelContentTest, TheLevelSceneBuildsTheLevelsTheStartUpCheckKept) {
  auto library = std::make_shared<scenes::data::LevelLibrary>();
  const auto kept = scenes::data::parseLevel(kShortStraight, "kept.json");
  ASSERT_TRUE(kept) << kept.error();
  // The same short level is stored under all 15 racing file names, so whichever level the scene
  // shows, it is the kept one and not its file's.
  for (int i = 0; i < 15; ++i)
    library->add(scenes::data::assetsFolder() / "levels" / scenes::data::levelFileName(scenes::LevelFamily::Racing, i),
                 kept.value());

  engine::Harness h(scenes::gameScenes());
  // The library has to be in the world before the load, since the scene's levels are built from it
  // there.
  h.world().setService(library);
  ASSERT_TRUE(h.load("LevelsScene"));
  h.frames(2);
  int built = 0;
  for (scenes::LevelContent* content : h.world().findComponents<scenes::LevelContent>()) {
    EXPECT_EQ(content->level, library->find(content->file)) << content->file;
    // Levels that were not built are held only to the library comparison; the track path is read
    // from the built one.
    if (!content->built()) continue;
    ++built;
    const auto* path = content->gameObject().getComponent<scenes::TrackPath>();
    ASSERT_NE(path, nullptr);
    EXPECT_FLOAT_EQ(path->finish, kept->data.finish.distance) << "the file's own level was built";
  }
  // Counting keeps the loop from passing without having checked a track: exactly one level must be
  // built.
  EXPECT_EQ(built, 1);
}

}  // namespace
