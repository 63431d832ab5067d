/*
 * Checks where the profile file is placed for different values of XDG_DATA_HOME and HOME, down to
 * the fallback on the passwd entry. Both tests work on process-wide state: they set the product
 * names and the environment, ask the engine for a path and compare it with one built by hand. The
 * variables go back by scope at the end of a loop pass, while the product names are reset by the
 * last line of a test.
 */
#include "engine/prefs/profile_path.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/product_names.h"
#include "prefs_test_support.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  EnvOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before the change, because a later setenv or unsetenv may invalidate
    // the pointer from getenv.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // A variable that was not set is unset again instead of being left empty, since the two are
  // different states.
  ~EnvOverride() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct PathCase {
  const char* name;
  std::optional<std::string> xdg;  // relative to the scratch folder when set and not "relative"
  bool home;
  std::string expected;  // relative to the scratch folder
};

TEST(DefaultProfilePath, PrefersXdgDataHomeThenHomeAndCreatesTheProductsFolder) {
  engine::ProductNames names;
  names.dataFolder = "some_game";
  engine::setProductNames(names);
  const std::vector<PathCase> cases{
      {"XDG_DATA_HOME set", "xdg", true, "xdg/some_game/profile.db"},
      {"XDG_DATA_HOME unset", std::nullopt, true, "home/.local/share/some_game/profile.db"},
      {"XDG_DATA_HOME empty", "", true, "home/.local/share/some_game/profile.db"},
      {"XDG_DATA_HOME relative is ignored", "relative", true, "home/.local/share/some_game/profile.db"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    const prefs_test::TempFolder folder;
    std::optional<std::string> xdg = c.xdg;
    // "xdg" becomes a full path inside the scratch folder, while an empty value and "relative" go
    // through as they are, being the cases under test.
    if (xdg && !xdg->empty() && *xdg != "relative") xdg = (folder.path() / *xdg).string();
    const EnvOverride xdgEnv("XDG_DATA_HOME", xdg);
    const EnvOverride homeEnv("HOME", (folder.path() / "home").string());
    const fs::path path = engine::defaultProfilePath().value();
    EXPECT_EQ(path, folder.path() / c.expected);
    EXPECT_TRUE(fs::is_directory(path.parent_path()));
    // Asking for the path makes the parent folder but not the profile itself.
    EXPECT_FALSE(fs::exists(path));
  }
  engine::setProductNames({});
}

// Without a usable HOME the home of the user's passwd entry holds the profile, never the
// current folder.
TEST(DefaultProfilePath, WithoutAUsableHomeThePasswdEntrysHomeIsUsed) {
  const struct passwd* entry = getpwuid(getuid());
  if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/') GTEST_SKIP() << "no home in passwd";
  engine::ProductNames names;
  names.dataFolder = "some_game";
  engine::setProductNames(names);
  const fs::path expected = fs::path(entry->pw_dir) / ".local/share/some_game/profile.db";
  for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>(""),
                                                 std::optional<std::string>("relative/home")}) {
    SCOPED_TRACE(home.value_or("(unset)"));
    const EnvOverride xdgEnv("XDG_DATA_HOME", std::nullopt);
    const EnvOverride homeEnv("HOME", home);
    EXPECT_EQ(engine::defaultProfileLocation(), expected);
  }
  engine::setProductNames({});
}

}  // namespace
