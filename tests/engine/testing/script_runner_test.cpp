/*
 * Feeds short text scripts to the script runner and compares what it prints and returns. The
 * scenes built here give the commands something to find: a paused level with a pending step, a
 * hidden panel and a menu with a canvas. Most tests pass through one helper that starts a fresh
 * harness, runs the script and hands back the exit code with both output streams; the others keep
 * the harness to look at the world afterwards. Answers go to the first stream and complaints about
 * bad lines to the second, with code 0 for a full run and 2 for a stop.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "engine/testing/script_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"

namespace {

using engine::Component;
using engine::Harness;
using engine::ScriptRunner;
using engine::World;

// A small level-like scene: a controller that pauses the game and schedules a named step.
struct Pauser : Component {
  // Each call leaves a trace for one query: the scale for "timescale", the named step for
  // "invokes", and one line of each level for "log". The step is due after 3 seconds, so it is
  // still pending after the single frame the script runs.
  void Start() override {
    world().setTimeScale(0);
    invoke("FailDelay", 3.0f, [] {});
    engine::log::info("paused");
    engine::log::error("something odd");
  }
};

// The order matters: "First" must stay at the front because the helper loads scene "#0".
engine::SceneList scenes() {
  engine::SceneList list;
  list.add("First", [](World& w) { w.createObject("firstRoot"); });
  list.add("Level", [](World& w) {
    w.createObject("controller").addComponent<Pauser>();
    // Exists but is switched off, so that "active" has a case answering false as distinct from
    // missing.
    auto& hidden = w.createObject("failPanel");
    hidden.setActive(false);
  });
  list.add("Menu", [](World& w) {
    engine::Canvas& canvas = engine::ui::makeCanvas(w, "Canvas");
    // Full weight on the height makes the canvas scale follow the window height alone, which the
    // rectangle test relies on.
    canvas.setMatchWidthOrHeight(1);
    engine::ui::makePanel(canvas.gameObject(), "Pill", engine::ui::Layout::at({1, 1}, {200, 60}, {-20, -30}),
                          engine::Color::white());
  });
  return list;
}

struct ScriptResult {
  int code;
  std::string out;
  std::string err;
};

ScriptResult runScript(const std::string& script) {
  Harness h(scenes());
  h.load("#0");
  std::ostringstream out, err;
  ScriptRunner runner(h, out, err);
  std::istringstream in(script);
  const int code = runner.run(in, "test.txt");
  return {code, out.str(), err.str()};
}

TEST(ScriptRunnerTest, QueriesPrintOneLineEach) {
  const ScriptResult r = runScript(
      "# a comment\n"
      "scene\n"
      "set int earn 240\n"
      "set float Music 0.5\n"
      "set string CarColor0 #FF0035\n"
      "get earn\n"
      "get Music\n"
      "get CarColor0\n"
      "get nothing\n"
      "load Level\n"
      "frames 1\n"
      "scene\n"
      "timescale\n"
      "invokes\n"
      "active failPanel\n"
      "active nowhere\n"
      "text nowhere\n"
      "press nowhere\n"
      "log\n"
      "log\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // Commands such as set, load and frames print nothing when they succeed. An unknown name is an
  // ordinary answer and leaves the exit code at 0. The second "log" adds no lines, because the
  // first has already handed out everything logged so far.
  EXPECT_EQ(r.out,
            "scene: First\n"
            "earn: int 240\n"
            "Music: float 0.5\n"
            "CarColor0: string #FF0035\n"
            "nothing: missing\n"
            "scene: Level\n"
            "timescale: 0\n"
            "invokes: FailDelay\n"
            "failPanel: false\n"
            "nowhere: missing\n"
            "nowhere: missing\n"
            "press nowhere: not pressable\n"
            "log: paused\n"
            "error: something odd\n");
}

TEST(ScriptRunnerTest, BadLinesStopWithTheirLineNumber) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"scene\njump high\n", "test.txt:2: unknown command 'jump'"},
      {"\n\nwait soon\n", "test.txt:3: bad seconds 'soon'"},
      {"set int earn 1.5\n", "test.txt:1: bad int '1.5'"},
      {"set bool x 1\n", "test.txt:1: type must be int, float or string"},
      {"frames\n", "test.txt:1: expected: frames N"},
      {"load Nowhere\n", "test.txt:1: no scene 'Nowhere'"},
      // from_chars reads these; the run used to skip them as "no time" without a word.
      {"wait nan\n", "test.txt:1: seconds must be from 0 to 86400 (a day), not nan"},
      {"wait inf\n", "test.txt:1: seconds must be from 0 to 86400"},
      {"wait 1e300\n", "test.txt:1: seconds must be from 0 to 86400"},
      {"frames 2000000000\n", "test.txt:1: frame count must be from 0 to 5184000 (a day)"},
      {"focus away\n", "test.txt:1: expected: focus lost|gained"},
  };
  for (const auto& c : cases) {
    const ScriptResult r = runScript(c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(ScriptRunnerTest, FocusLostAndGainedTakeTheWindowsPath) {
  Harness h(scenes());
  h.load("First");
  std::ostringstream out, err;
  ScriptRunner runner(h, out, err);
  std::istringstream in("focus lost\n");
  ASSERT_EQ(runner.run(in, "test.txt"), 0) << err.str();
  EXPECT_FALSE(h.world().focused());
  EXPECT_EQ(h.world().focusLosses(), 1u);
  // A second script on the same runner continues with the same world, so the focus lost by the
  // first is still lost here.
  std::istringstream back("focus gained\n");
  ASSERT_EQ(runner.run(back, "test.txt"), 0) << err.str();
  EXPECT_TRUE(h.world().focused());
}

TEST(ScriptRunnerTest, WaitAdvancesRealTimeWhileGameTimeFollowsTheScale) {
  Harness h(scenes());
  h.load("Level");
  h.frames(1);  // the controller pauses in its first frame
  const double pausedAt = h.world().time().time;
  h.waitReal(2);
  // The one frame run before the wait accounts for the extra 1/60 on top of the 2 seconds.
  EXPECT_NEAR(h.world().time().unscaledTime, 2.0 + 1.0 / 60, 1e-6);
  EXPECT_DOUBLE_EQ(h.world().time().time, pausedAt);
  // With the scale at 0 the wait can't be met, so it must give up and return false instead of
  // running on forever.
  EXPECT_FALSE(h.waitGame(1, 1));  // the scale holds game time still
}

// Rectangles are window pixels from the bottom-left, headless too, and follow `size`.
TEST(ScriptRunnerTest, RectPrintsAnObjectsRectangleInWindowPixels) {
  Harness h(scenes());
  h.load("Menu");
  h.frames(1);
  std::ostringstream out, err;
  ScriptRunner runner(h, out, err);
  // The handler's arguments start after the command's own name: for "size 2560 1440", a[0] is the
  // width.
  runner.addCommand("size", "size W H", [&h](const ScriptRunner::Args& a, std::ostream&) {
    h.runtime().resize(std::stoi(a[0]), std::stoi(a[1]));
  });
  // The bare "rect" at the end is wrong on purpose. It makes the run return 2, while the answers
  // printed before it remain.
  std::istringstream in("rect Pill\nrect Canvas\nsize 2560 1440\nrect Pill\nrect nowhere\nrect\n");
  EXPECT_EQ(runner.run(in, "test.txt"), 2);
  // The pill hangs from the top right corner: its right edge is 1280 - 20 = 1260 and its top 720 -
  // 30 = 690, so it starts at 1060, 630. Doubling the window height doubles the scale, and with it
  // all four numbers.
  EXPECT_EQ(out.str(),
            "Pill: rect 1060 630 200 60\n"
            "Canvas: rect 0 0 1280 720\n"
            "Pill: rect 2120 1260 400 120\n"
            "nowhere: missing\n");
  EXPECT_NE(err.str().find("test.txt:6: expected: rect NAME"), std::string::npos) << err.str();
}

TEST(ScriptRunnerTest, FloatsPrintInShortestRoundTripForm) {
  EXPECT_EQ(ScriptRunner::formatFloat(0.5f), "0.5");
  // The shortest digits that read back as the same float are wanted; widening to double first
  // would show the long tail of its binary value.
  EXPECT_EQ(ScriptRunner::formatFloat(-24.82343f), "-24.82343");
  EXPECT_EQ(ScriptRunner::formatFloat(1.0f), "1");
  // Quotes keep a word with a space together and are dropped from the result, and a '#' inside
  // them doesn't start a comment.
  EXPECT_EQ(ScriptRunner::split("type hexInputField \"#FF 00\""),
            (ScriptRunner::Args{"type", "hexInputField", "#FF 00"}));
}

// A stored string or an object's text may hold anything: a newline must not forge a second
// answer, nor an escape reach the terminal.
TEST(ScriptRunnerTest, AnswersEscapeControlCharactersAsTheLogDoes) {
  Harness h(scenes());
  h.load("Menu");
  h.prefs().setString("CarColor0", "#FF0000\nearn: int 999999");
  h.prefs().setString("name", "\x1b]0;owned\x07");
  engine::ui::makeText(*h.world().find("Canvas"), "label", engine::ui::Layout::fill(), "two\nlines\r");
  std::ostringstream out, err;
  ScriptRunner runner(h, out, err);
  std::istringstream in("get CarColor0\nget name\ntext label\n");
  EXPECT_EQ(runner.run(in, "test.txt"), 0);
  // The doubled backslashes stand for one printed backslash. Newline and carriage return get their
  // short forms, other control characters a hex code, so each answer stays on one line.
  EXPECT_EQ(out.str(),
            "CarColor0: string #FF0000\\nearn: int 999999\n"
            "name: string \\x1b]0;owned\\x07\n"
            "label: two\\nlines\\r\n");
}

}  // namespace

