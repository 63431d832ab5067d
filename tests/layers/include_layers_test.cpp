// Includes point down the layers only (engine -> platform -> game -> scenes -> app), the game
// never names the libraries below the engine, and the subsystems of src/game include each other
// without a circle. Each check runs on the real tree and on a small tree that breaks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order is the rule: a layer's index is its rank, and a file may include its own rank or a
// lower one.
constexpr std::array<std::string_view, 5> kLayers{"engine", "platform", "game", "scenes", "app"};
// Headers of the libraries the engine wraps; the game sees only the engine's own interfaces.
const std::regex kLibraryBelowEngine(R"(^(SDL|GL/|sqlite3|nlohmann/|bullet/|btBullet|Bullet))");
// Group 1 is the opening quote or bracket and group 2 the path. The anchor skips includes that are
// commented out with slashes, and spaces around the # are allowed.
const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");

// An unknown folder ranks -1, below every layer, so as a target it can never count as upward.
int rank(std::string_view top) {
  const auto it = std::find(kLayers.begin(), kLayers.end(), top);
  return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

struct Include {
  std::string file;  // relative to src/
  bool quoted;
  std::string target;
};

std::vector<Include> includesUnder(const fs::path& src) {
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, kInclude))
        out.push_back({fs::relative(entry.path(), src).generic_string(), m[1] == "\"", m[2]});
  }
  // Directory order is unspecified; sorting by file gives the reports a fixed order of files.
  std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) { return a.file < b.file; });
  return out;
}

std::string firstPart(const std::string& path) { return path.substr(0, path.find('/')); }
// For example, game/level/l.h gives level. A file directly in game has no second slash and gives
// an empty string, which subsystemCircles skips.
std::string secondPart(const std::string& path) {
  const auto a = path.find('/');
  if (a == std::string::npos) return {};
  const auto b = path.find('/', a + 1);
  return b == std::string::npos ? std::string() : path.substr(a + 1, b - a - 1);
}

// "file: includes target" for every include that runs up the layers or reaches below the engine.
std::vector<std::string> layerViolations(const fs::path& src) {
  std::vector<std::string> out;
  for (const Include& inc : includesUnder(src)) {
    const int from = rank(firstPart(inc.file));
    if (from < 0) continue;
    if (inc.quoted) {
      const int to = rank(firstPart(inc.target));
      if (to > from) out.push_back(inc.file + ": includes " + inc.target + ", a layer above it");
    } else if (from == rank("game") && std::regex_search(inc.target, kLibraryBelowEngine)) {
      out.push_back(inc.file + ": includes <" + inc.target + ">, a library only the engine and platform see");
    }
  }
  return out;
}

// The circles among the subsystems of src/game, each written "a -> b -> a (file: include, ...)".
std::vector<std::string> subsystemCircles(const fs::path& src) {
  std::map<std::string, std::map<std::string, std::string>> edges;  // from -> to -> first file
  for (const Include& inc : includesUnder(src)) {
    if (!inc.quoted || firstPart(inc.file) != "game" || firstPart(inc.target) != "game") continue;
    const std::string from = secondPart(inc.file);
    const std::string to = secondPart(inc.target);
    if (from.empty() || to.empty() || from == to) continue;
    // emplace keeps an entry that is already there, so an edge names just the first include that
    // made it.
    edges[from].emplace(to, inc.file + ": " + inc.target);
  }
  std::vector<std::string> out;
  // done holds finished nodes, onPath those still being walked. An edge to a node on the path
  // closes a circle; a done node is not walked again.
  std::set<std::string> done;
  std::vector<std::string> path;
  std::set<std::string> onPath;
  std::function<void(const std::string&)> visit = [&](const std::string& node) {
    path.push_back(node);
    onPath.insert(node);
    // edges[node] adds an empty entry for a subsystem that includes no other, and the recursion
    // may do so while this loop runs. That works because inserting into a std::map leaves existing
    // references and iterators valid.
    for (const auto& [next, where] : edges[node]) {
      if (onPath.count(next) != 0) {
        // The path may have a lead-in before the circle: with path x, a, b and an edge from b to
        // a, only a and b are written.
        const auto start = std::find(path.begin(), path.end(), next);
        std::string circle;
        std::string files;
        for (auto it = start; it != path.end(); ++it) {
          circle += *it + " -> ";
          // The last node has no successor on the path, so its step is the closing edge back to
          // next.
          const auto step = std::next(it) == path.end() ? next : *std::next(it);
          files += (files.empty() ? "" : ", ") + edges[*it][step];
        }
        out.push_back(circle + next + " (" + files + ")");
      } else if (done.count(next) == 0) {
        visit(next);
      }
    }
    onPath.erase(node);
    path.pop_back();
    done.insert(node);
  };
  std::vector<std::string> nodes;
  for (const auto& [from, _] : edges) nodes.push_back(from);
  for (const std::string& n : nodes)
    if (done.count(n) == 0) visit(n);
  return out;
}

// One string makes a failed comparison print each violation; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

class ScratchTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at once apart. Leftovers are removed first,
    // since stray files would be scanned too.
    root_ = fs::temp_directory_path() / ("skyramp_layers_" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  void write(const std::string& file, const std::string& text) {
    // ofstream does not create folders. The unnamed stream below closes at the end of its
    // statement, so the text is written out before any scan.
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }
  fs::path root_;
};

// If this folder does not exist, the directory iterator throws, so the tests fail instead of
// passing as if the tree were empty.
const fs::path kSource = fs::path(SKYRAMP_SOURCE_DIR) / "src";

TEST(IncludeLayers, TheSourceTreeIncludesOnlyDownTheLayers) {
  EXPECT_EQ(joined(layerViolations(kSource)), "");
}

TEST(IncludeLayers, TheSubsystemsOfTheGameIncludeEachOtherWithoutACircle) {
  EXPECT_EQ(joined(subsystemCircles(kSource)), "");
}

TEST_F(ScratchTree, AnUpwardIncludeALibraryBelowTheEngineAndACircleAreEachReported) {
  write("engine/core/a.h", "#include \"engine/core/b.h\"\n#include <SDL2/SDL.h>\n");
  write("engine/core/b.cpp", "#include \"platform/x/y.h\"\n");
  write("platform/x/y.h", "#include <vector>\n#include <GL/glew.h>\n");
  write("game/level/l.cpp", "#include \"game/driving/d.h\"\n #  include \"scenes/s.h\"\n#include <nlohmann/json.hpp>\n");
  write("game/driving/d.h", "#include \"game/ads/a.h\"\n#include \"game/profile/p.h\"\n");
  write("game/ads/a.cpp", "#include \"game/level/l.h\"\n");
  write("game/profile/p.h", "#include \"engine/core/a.h\"\n");
  write("scenes/s.cpp", "#include \"app/main.h\"\n#include \"game/level/l.h\"\n");
  // SDL in engine and GL in platform stay unreported, since library includes are checked only for
  // game.
  EXPECT_EQ(joined(layerViolations(root_)),
            "engine/core/b.cpp: includes platform/x/y.h, a layer above it\n"
            "game/level/l.cpp: includes scenes/s.h, a layer above it\n"
            "game/level/l.cpp: includes <nlohmann/json.hpp>, a library only the engine and platform see\n"
            "scenes/s.cpp: includes app/main.h, a layer above it\n");
  // The walk starts at ads, the first name in map order, so the circle is written from there. The
  // edge from driving to profile is a dead end, as p.h includes only engine.
  EXPECT_EQ(joined(subsystemCircles(root_)),
            "ads -> level -> driving -> ads (game/ads/a.cpp: game/level/l.h, game/level/l.cpp: game/driving/d.h, "
            "game/driving/d.h: game/ads/a.h)\n");
}

}  // namespace
