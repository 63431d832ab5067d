// The saved profile survives the game being killed at any moment. Runs of the real game buy cars,
// upgrade them and collect free-coins payouts through the buttons, and are stopped with SIGKILL at
// random points, again and again on the same profile. After every kill the profile opens without
// complaint, keeps the garage's rules (profileAudit), accounts for every coin (the balance plus
// what the cars and steps cost is the starting balance plus what the views watched so far paid),
// and the game starts on it and shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/garage/price_text.h"
#include "game/garage/profile_audit.h"
#include "game/profile/profile_keys.h"
#include "game_process.h"
#include "support/gl_display.h"
#include "scenes/cars/car_catalogue.h"

namespace {

namespace fs = std::filesystem;
namespace keys = game::profile;
using engine::PrefStore;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kRuns = 8;
constexpr double kSlowdown = 10;  // how much longer everything takes
#else
constexpr int kRuns = 24;
constexpr double kSlowdown = 1;
#endif

constexpr int kStartCoins = 250000;
constexpr std::array kBuyOrder{1, 3, 5, 6, 8, 9};  // the cars sold for coins alone
constexpr std::array kUpgradeOrder{0, 1, 3, 5, 6, 8, 9};
constexpr std::array<std::string_view, 4> kStatButtons{"speed", "nitro", "accelarator", "steering"};
constexpr int kPressesPerRun = 6;
constexpr std::string_view kMarker = "earn: ";  // each `get earn` line ends one operation

// The two offers the runs watch, taking turns, so that the views of one tell how many the other
// has had: 5 views of the first pay 5000 coins, 10 of the second 10000.
struct Offer {
  std::string_view button;
  std::string_view countKey;
  int target;
  int coins;
};
constexpr std::array<Offer, 2> kOffers{{{"WatchAdFor2000", keys::kAdsIncrement2000, 5, 5000},
                                        {"WatchAdFor5000", keys::kAdsIncrement5000, 10, 10000}}};

// The coins w views in all paid, the first offer watched first, when the view counts on the
// profile fit w views (a count at its target is a payout still to come); nullopt otherwise.
std::optional<std::int64_t> paidAfter(int w, const PrefStore& prefs) {
  std::int64_t paid = 0;
  for (std::size_t i = 0; i < kOffers.size(); ++i) {
    const Offer& o = kOffers[i];
    const int views = i == 0 ? (w + 1) / 2 : w / 2;
    const int count = prefs.getInt(o.countKey);
    if (count < 0 || count > o.target || count > views || (views - count) % o.target != 0) return std::nullopt;
    paid += static_cast<std::int64_t>((views - count) / o.target) * o.coins;
  }
  return paid;
}

std::vector<int> carPrices() {
  std::vector<int> prices;
  for (const auto& car : scenes::carCatalogue().vehicles)
    prices.push_back(game::parsePriceText(car.price).value_or(0));
  return prices;
}

// What the runs have done so far, as the profile tells it.
struct Ledger {
  bool seeded = false;  // the starting balance was given
  int views = 0;
  std::int64_t spent = 0;
  std::int64_t paid = 0;

  // Checks the profile against the ledger and moves the ledger on to it; "" when they agree.
  std::string follow(const PrefStore& prefs, const std::vector<int>& prices) {
    const std::int64_t earn = prefs.getInt(keys::kEarn);
    spent = game::garage::profileSpending(prefs, prices);
    const int counts = prefs.getInt(kOffers[0].countKey) + prefs.getInt(kOffers[1].countKey);
    const std::string state = "earn " + std::to_string(earn) + ", cars and steps " + std::to_string(spent) +
                              ", counts " + std::to_string(prefs.getInt(kOffers[0].countKey)) + " and " +
                              std::to_string(prefs.getInt(kOffers[1].countKey)) + ", views so far " +
                              std::to_string(views);
    if (!seeded) {
      if (earn == 0 && spent == 0 && counts == 0) return "";
      seeded = true;
    }
    const std::int64_t received = earn + spent - kStartCoins;
    for (int w = views; w <= views + 2; ++w) {
      if (paidAfter(w, prefs) == received) {
        views = w;
        paid = received;
        return "";
      }
    }
    return "coins do not add up: " + state + ", received " + std::to_string(received) + " beyond the start";
  }
};

bool owned(const PrefStore& prefs, int v) { return v == 0 || prefs.getInt(keys::unlockVehical(v)) == 1; }

// One step of a run: its script lines and about how long it takes (release build, seconds).
struct Operation {
  std::vector<std::string> lines;
  double seconds;
};

// The next part of the game's progress from where the profile stands: one view of the offer whose
// turn it is, the first car not owned yet (bought, or refused for want of coins), then the next
// presses of the stat buttons of owned cars, up to each stat's "UPGRADED".
std::vector<Operation> nextOperations(const PrefStore& prefs, int views) {
  std::vector<Operation> ops;
  const Offer& offer = kOffers[static_cast<std::size_t>(views % 2)];
  ops.push_back({{"wait 2.5", "press FreeCoins", "press " + std::string(offer.button), "wait 17", "press Back",
                  "press Play"},
                 0.4});
  for (const int v : kBuyOrder) {
    if (owned(prefs, v)) continue;
    const std::string car = "press Car" + std::to_string(v);
    ops.push_back({{car, "press nextbtn", "press UnlockYes", "press LockOk"}, 0.004});
    break;
  }
  int left = kPressesPerRun;
  int panel = -1;  // the car whose upgrade screen is open
  for (const int v : kUpgradeOrder) {
    if (!owned(prefs, v)) continue;
    for (std::size_t s = 0; s < keys::kStats.size(); ++s) {
      const keys::Stat stat = keys::kStats[s];
      const bool marked = prefs.getString(keys::statText(stat, v)) == "UPGRADED";
      int presses = 4 - prefs.getInt(keys::statCount(stat, v)) + (marked ? 0 : 1);
      for (; presses > 0 && left > 0; --presses, --left) {
        Operation op{{}, 0.001};
        if (panel != v) {
          if (panel >= 0) op.lines.push_back("press ExitUpgradePanel");
          op.lines.push_back("press Car" + std::to_string(v));
          op.lines.push_back("press Upgrade");
          panel = v;
        }
        op.lines.push_back("press " + std::string(kStatButtons[s]));
        ops.push_back(std::move(op));
      }
    }
  }
  return ops;
}

std::string scriptFor(const std::vector<Operation>& ops, bool seed) {
  std::string script = "load Main\nad fill admob 1\nad fill tamsel 1\nframes 1\n";
  if (seed) script += "set int earn " + std::to_string(kStartCoins) + "\n";
  script += "get earn\n";
  for (const Operation& op : ops) {
    for (const std::string& line : op.lines) script += line + "\n";
    script += "get earn\n";
  }
  return script;
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Headless, or in a window (drawn and shown every frame) where a display is at hand.
std::vector<std::string> gameArgs(const fs::path& profile, const fs::path& script, bool windowed = false) {
  // One frame in eight drawn and shown: each shown frame saves before its swap, and the runs
  // stay affordable on a software GL.
  if (windowed)
    return {SKYRAMP_BINARY, "--size",   "640",          "360",        "--draw-every",
            "8",            "--profile", profile.string(), "--script", script.string()};
  return {SKYRAMP_BINARY, "--headless", "--profile", profile.string(), "--script", script.string()};
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

class ProfileKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* fromEnv = std::getenv("SKYRAMP_KILL_SEED");
    seed_ = fromEnv != nullptr ? static_cast<unsigned>(std::strtoul(fromEnv, nullptr, 10)) : std::random_device{}();
    folder_ = fs::path(::testing::TempDir()) / ("profile_kill_" + std::to_string(seed_));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(folder_);
  }

  // Opens the profile as the next start would and checks it; false after a failure.
  bool checkProfile(Ledger& ledger, const std::vector<int>& prices) {
    const engine::log::CaptureSink log;
    const PrefStore prefs = PrefStore::open(profile());
    EXPECT_EQ(log.errorCount(), 0) << (log.lines().empty() ? "" : log.lines().front().text);
    const std::vector<std::string> problems = game::garage::profileAudit(prefs);
    EXPECT_TRUE(problems.empty()) << "the profile breaks the garage's rules:\n" << joined(problems);
    const std::string books = ledger.follow(prefs, prices);
    EXPECT_EQ(books, "");
    return log.errorCount() == 0 && problems.empty() && books.empty();
  }

  // The game starts on the profile and shows the balance it holds.
  bool checkRestart() {
    std::int64_t earn = 0;
    std::string stored;
    {  // closed before the game starts: a profile held open here would be in use for it
      const PrefStore prefs = PrefStore::open(profile());
      earn = prefs.getInt(keys::kEarn);
      stored = prefs.hasKey(keys::kEarn) ? "int " + std::to_string(earn) : "missing";
    }
    const fs::path script = folder_ / "restart.txt";
    writeText(script, "get earn\nload Main\nframes 1\ntext coinsText\nlog\n");
    const crash_test::GameRun run =
        crash_test::runGame(gameArgs(profile(), script), (folder_ / "restart.err").string(), std::nullopt,
                            [](const std::string&) { return std::nullopt; });
    const std::vector<std::string> want{"earn: " + stored, "coinsText: " + std::to_string(earn)};
    const std::vector<std::string> got(run.lines.begin(),
                                       run.lines.begin() + std::min<std::ptrdiff_t>(2, std::ssize(run.lines)));
    std::vector<std::string> errors;
    for (const std::string& line : run.lines)
      if (line.starts_with("error: ")) errors.push_back(line);
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    EXPECT_EQ(got, want);
    EXPECT_TRUE(errors.empty()) << joined(errors);
    return run.exitCode == 0 && got == want && errors.empty();
  }

  fs::path profile() const { return folder_ / "profile.db"; }

  // Plays runs of random purchases, upgrades and payouts, killing the game at a random moment of
  // each, and audits the profile after every run and every restart.
  void playAndKill(int runs, double slowdown, bool windowed);

  unsigned seed_ = 0;
  fs::path folder_;
};

void ProfileKillTest::playAndKill(int runs, double slowdown, bool windowed) {
  SCOPED_TRACE("seed " + std::to_string(seed_) + " (SKYRAMP_KILL_SEED=" + std::to_string(seed_) + " repeats it)");
  std::mt19937 random(seed_);
  const std::vector<int> prices = carPrices();
  ASSERT_GE(prices.size(), 10u);
  Ledger ledger;
  int kills = 0;
  for (int run = 0; run < runs; ++run) {
    const std::vector<Operation> ops = nextOperations(PrefStore::open(profile()), ledger.views);
    const fs::path script = folder_ / "run.txt";
    writeText(script, scriptFor(ops, !ledger.seeded));

    // Kill during the start (index -1) or inside the operation after one of the markers.
    const int at = std::uniform_int_distribution<int>(-1, static_cast<int>(ops.size()))(random);
    auto within = [&random, slowdown](double seconds) {
      return std::uniform_real_distribution<double>(0, seconds * slowdown)(random);
    };
    std::optional<double> atStart;
    if (at < 0) atStart = within(0.5);
    const bool inOperation = at >= 0 && at < static_cast<int>(ops.size());
    const double delay = inOperation ? within(ops[static_cast<std::size_t>(at)].seconds) : 0;
    int markers = 0;
    const crash_test::GameRun game =
        crash_test::runGame(gameArgs(profile(), script, windowed), (folder_ / "run.err").string(), atStart,
                            [&](const std::string& line) -> std::optional<double> {
                              if (!line.starts_with(kMarker) || markers++ != at) return std::nullopt;
                              return delay;
                            });
    SCOPED_TRACE("run " + std::to_string(run) + " (" + game.describe() + ", kill point " + std::to_string(at) + ")");
    ASSERT_TRUE(game.killed || game.exitCode == 0) << game.describe() << "\n" << joined(game.lines);
    kills += game.killed ? 1 : 0;
    ASSERT_TRUE(checkProfile(ledger, prices)) << "after:\n" << joined(game.lines);
    ASSERT_TRUE(checkRestart());
    ASSERT_TRUE(checkProfile(ledger, prices)) << "after the restart";
  }
  // The kills happened (a run may also end before its kill point) and, given enough runs, they
  // got somewhere: cars bought, steps paid, a payout. One or two runs may all be killed at the
  // start, which is a fair draw of the seed and no fault.
  EXPECT_GE(kills, runs / 4);
  const PrefStore last = PrefStore::open(profile());
  if (runs >= 4) {
    EXPECT_GT(ledger.spent, prices[1]);
  }
  if (runs >= 20) {
    EXPECT_GT(ledger.paid, 0);
  }
  std::cout << "seed " << seed_ << ": " << kills << " kills in " << runs << " runs, " << ledger.views
            << " views, " << ledger.paid << " coins paid, " << ledger.spent << " spent, " << last.getInt(keys::kEarn)
            << " left\n";
}

TEST_F(ProfileKillTest, EveryKillLeavesAWholeConsistentProfile) { playAndKill(kRuns, kSlowdown, false); }

// The window shows a frame only once its profile writes are saved; a kill at any moment of the
// windowed game leaves the profile as whole as the headless one does.
TEST_F(ProfileKillTest, EveryKillInTheWindowLeavesAWholeConsistentProfile) {
  SKYRAMP_NEEDS_DISPLAY("1280x720x24");
  playAndKill(std::max(2, kRuns / 6), kSlowdown * 3, true);
}

}  // namespace
