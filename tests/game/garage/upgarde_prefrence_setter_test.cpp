#include "game/garage/upgarde_prefrence_setter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace {

namespace profile = game::profile;
using engine::PrefEntry;
using engine::PrefStore;
using engine::PrefType;
using engine::PrefValue;
using profile::Stat;

// Keeps every save in order, so a test sees what was written and in which sequence.
class RecordingBackend final : public engine::PrefBackend {
 public:
  explicit RecordingBackend(std::shared_ptr<std::vector<PrefEntry>> saves) : saves_(std::move(saves)) {}
  bool save(std::string_view key, const PrefValue& value) override {
    saves_->push_back({std::string(key), value});
    return true;
  }
  bool persistent() const override { return true; }

 private:
  std::shared_ptr<std::vector<PrefEntry>> saves_;
};

// Reads "speedText0" when the garage would show it: from Start.
struct GarageProbe : engine::Component {
  void Start() override { engine::log::info("shown " + platform::prefs(*this).getString(profile::speedText(0))); }
};

engine::SceneList scenes() {
  engine::SceneList list;
  list.add("Main", [](engine::World& w) {
    w.createObject("CarBg").addComponent<GarageProbe>();  // built first, so only the lifecycle can order them
    w.createObject("UpgardePrefrenceSetter").addComponent<game::UpgardePrefrenceSetter>();
  });
  return list;
}

// A harness whose profile starts with the given values and records every later save.
struct Profile {
  explicit Profile(std::vector<PrefEntry> entries = {}) : h(scenes()) {
    h.world().setService(std::make_shared<PrefStore>(std::make_unique<RecordingBackend>(saves), std::move(entries)));
  }
  void start() {
    ASSERT_TRUE(h.load("Main"));
    h.frames(2);
  }
  PrefStore& store() { return h.prefs(); }

  std::shared_ptr<std::vector<PrefEntry>> saves = std::make_shared<std::vector<PrefEntry>>();
  engine::Harness h;
};

// The first-run table as the game lists it.
struct VehicleRow {
  std::array<std::int32_t, 4> coins;  // speed, nitro, accel, steering
  float steering;
  std::array<const char*, 4> texts;
  std::array<float, 4> fills;
};
constexpr std::array<VehicleRow, 10> kRows{{
    {{300, 500, 200, 500}, 30.0f, {"200 - 210", "15 - 16", "1.5 - 2.5", "20 - 21.5"}, {0.25f, 0.40f, 0.52f, 0.40f}},
    {{400, 700, 200, 600}, 30.0f, {"220 - 230", "18 - 19", "2.5 - 3.5", "22.5 - 23"}, {0.30f, 0.45f, 0.53f, 0.50f}},
    {{500, 800, 300, 700}, 30.0f, {"240 - 250", "16 - 17", "4.5 - 5.5", "22 - 23.5"}, {0.37f, 0.50f, 0.54f, 0.60f}},
    {{600, 800, 300, 500}, 30.0f, {"260 - 270", "19 - 20", "6.5 - 7.5", "21 - 22.5"}, {0.41f, 0.50f, 0.55f, 0.50f}},
    {{700, 900, 400, 400}, 30.0f, {"270 - 280", "21 - 22", "8.5 - 9.5", "23 - 25.5"}, {0.45f, 0.55f, 0.52f, 0.45f}},
    {{800, 1000, 400, 500}, 30.0f, {"280 - 290", "14 - 15", "5.5 - 6.5", "24 - 26.5"}, {0.50f, 0.55f, 0.53f, 0.55f}},
    {{900, 1500, 500, 600}, 37.0f, {"290 - 300", "21 - 22", "3.5 - 4.5", "24.5 - 26"}, {0.55f, 0.60f, 0.52f, 0.56f}},
    {{1000, 2000, 500, 700}, 38.0f, {"300 - 310", "22 - 23", "7.5 - 8.5", "25 - 26"}, {0.57f, 0.60f, 0.54f, 0.50f}},
    {{1100, 2200, 600, 800}, 39.0f, {"310 - 320", "23 - 24", "9.5 - 10.5", "26.5 - 28"}, {0.60f, 0.61f, 0.51f, 0.61f}},
    {{1200, 2500, 600, 1000}, 40.0f, {"320 - 330", "27 - 28", "10.5 - 11.5", "29 - 30"}, {0.63f, 0.62f, 0.60f, 0.63f}},
}};

PrefValue drivingValue(Stat stat, int v) {
  constexpr std::array<std::int32_t, 3> kShared{240, 260, 3500};  // speed, nitro, accel: the same for all
  if (stat == Stat::Steering) return kRows[static_cast<std::size_t>(v)].steering;
  return kShared[static_cast<std::size_t>(stat)];
}

// Every key of the block with its first-run value, in the listed order.
std::vector<PrefEntry> listedBlock() {
  std::vector<PrefEntry> block;
  for (const Stat stat : profile::kStats) {
    const auto s = static_cast<std::size_t>(stat);
    for (int v = 0; v < 10; ++v) block.push_back({profile::statValue(stat, v), drivingValue(stat, v)});
    for (int v = 0; v < 10; ++v)
      block.push_back({profile::statText(stat, v), std::string(kRows[static_cast<std::size_t>(v)].texts[s])});
    for (int v = 0; v < 10; ++v) block.push_back({profile::statCount(stat, v), std::int32_t{0}});
    for (int v = 0; v < 10; ++v) block.push_back({profile::statCoins(stat, v), kRows[static_cast<std::size_t>(v)].coins[s]});
  }
  for (const Stat stat : profile::kStats)
    for (int v = 0; v < 10; ++v)
      block.push_back({profile::statFillBar(stat, v), kRows[static_cast<std::size_t>(v)].fills[static_cast<std::size_t>(stat)]});
  return block;
}

// What the setter writes: the listed order, with the guard moved to the end so that a run cut
// short inside the block is written again at the next start.
std::vector<PrefEntry> expectedWrites() {
  std::vector<PrefEntry> block = listedBlock();
  std::rotate(block.begin(), block.begin() + 1, block.end());
  return block;
}

// The value a key holds, read back with the type the block gives it.
PrefValue readAs(const PrefStore& store, const PrefEntry& e) {
  return std::visit(
      [&](const auto& x) -> PrefValue {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::int32_t>) return store.getInt(e.key);
        else if constexpr (std::is_same_v<T, float>) return store.getFloat(e.key);
        else return store.getString(e.key);
      },
      e.value);
}

void expectWholeBlock(const PrefStore& store) {
  for (const PrefEntry& e : listedBlock()) {
    EXPECT_EQ(store.typeOf(e.key), engine::prefTypeOf(e.value)) << e.key;
    EXPECT_TRUE(engine::samePrefValue(readAs(store, e), e.value)) << e.key;
  }
}

std::vector<std::string> keysOf(const std::vector<PrefEntry>& entries) {
  std::vector<std::string> keys;
  for (const PrefEntry& e : entries) keys.push_back(e.key);
  return keys;
}

TEST(UpgardePrefrenceSetter, FreshProfileGetsThe200KeysInOrderBeforeTheGarageShowsThem) {
  ASSERT_EQ(listedBlock().front().key, "speed0");
  Profile p;
  p.start();

  const std::vector<PrefEntry> expected = expectedWrites();
  ASSERT_EQ(p.saves->size(), 200u);
  EXPECT_EQ(keysOf(*p.saves), keysOf(expected));
  EXPECT_EQ(p.saves->back().key, "speed0");
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(engine::samePrefValue((*p.saves)[i].value, expected[i].value)) << expected[i].key;
  expectWholeBlock(p.store());

  EXPECT_TRUE(p.store().hasKey("speedCount33"));
  EXPECT_FALSE(p.store().hasKey("speedCount3"));
  for (const Stat stat : profile::kStats) EXPECT_FALSE(p.store().hasKey(profile::statValue(stat, 10)));  // vehicle 10
  EXPECT_FALSE(p.store().hasKey(profile::speedLevel(0)));  // the level bars are not part of this block

  bool shown = false;
  for (const engine::log::Line& line : p.h.takeLog()) shown = shown || line.text == "shown 200 - 210";
  EXPECT_TRUE(shown) << "the garage's Start must already find the defaults";

  p.saves->clear();
  p.start();  // a second start of the scene
  EXPECT_TRUE(p.saves->empty());
}

// The guard is tested for existence, whatever it holds; the rest of the block stays missing.
TEST(UpgardePrefrenceSetter, ExistingSpeed0WritesNothingEvenWithTheRestMissing) {
  for (const PrefValue& guard : {PrefValue{std::int32_t{0}}, PrefValue{std::int32_t{280}}, PrefValue{0.0f}}) {
    Profile p({{"speed0", guard}, {"speedCoins0", std::int32_t{400}}});
    p.start();
    EXPECT_TRUE(p.saves->empty());
    EXPECT_EQ(p.store().getInt("speedCoins0"), 400);
    EXPECT_FALSE(p.store().hasKey("speed1"));
    EXPECT_EQ(p.store().getInt("nitroCoins5"), 0);
    EXPECT_EQ(p.store().getFloat("steering9"), 0.0f);
    EXPECT_EQ(p.store().getString("accelText2"), "");
    EXPECT_EQ(p.store().getFloat("StrFillBar7"), 0.0f);
  }
}

// Without "speed0" the whole block is written again, over a returning player's upgrades.
TEST(UpgardePrefrenceSetter, MissingSpeed0RewritesTheWholeBlockUndoingUpgrades) {
  Profile p({{"speed3", std::int32_t{280}},
             {"speedCount33", std::int32_t{4}},
             {"speedCoins3", std::int32_t{0}},
             {"speedText3", std::string("UPGRADED")},
             {"SpeedFillBar3", 1.0f},
             {"steering6", 45.0f},
             {"nitroCount99", std::int32_t{2}},
             {"accel0", 5000.0f},  // another type than the block's: replaced with the int
             {"earn", std::int32_t{5000}},
             {"SpeedLevel3", std::int32_t{4}}});
  p.start();

  EXPECT_EQ(keysOf(*p.saves), keysOf(expectedWrites()));
  expectWholeBlock(p.store());
  EXPECT_EQ(p.store().getInt("earn"), 5000);  // keys outside the block are untouched
  EXPECT_EQ(p.store().getInt("SpeedLevel3"), 4);
}

// Every set is saved at once, so the game can die anywhere inside the block: whatever part of it
// reached the disk, the next start finds no guard and completes the block.
TEST(UpgardePrefrenceSetter, FirstRunCutShortIsWrittenAgainAtTheNextStart) {
  const std::vector<PrefEntry> writes = expectedWrites();
  for (const std::size_t cut : {std::size_t{1}, std::size_t{120}, std::size_t{199}}) {
    Profile p(std::vector<PrefEntry>(writes.begin(), writes.begin() + static_cast<std::ptrdiff_t>(cut)));
    ASSERT_FALSE(p.store().hasKey("speed0")) << cut;
    p.start();
    ASSERT_EQ(p.saves->size(), writes.size() - cut) << cut;  // the store skips values it already holds
    EXPECT_EQ(p.saves->back().key, "speed0") << cut;
    expectWholeBlock(p.store());
  }
}

}  // namespace
