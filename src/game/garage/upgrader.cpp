/*
 * Turns a press on a buy button into one paid upgrade step. The button's object name picks the
 * stat, the menu's count picks the car and the stored step counter picks the table column. press
 * chooses between refusal, a step and the end mark; step then writes the profile and brings the
 * menu texts and fill bar into line with it. The price sits in the profile, so step has to deduct
 * it before storing the raised one.
 */
#include "game/garage/upgrader.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/garage/main_menu_controller.h"
#include "game/garage/scene_refs.h"
#include "game/garage/stat_fields.h"
#include "game/garage/upgrade_tables.h"
#include "game/profile/profile_keys.h"
#include "platform/services/services.h"

namespace game {

namespace keys = profile;
using garage::at;
using garage::show;

engine::Handle<Upgrader> Upgrader::instance;

namespace {

constexpr float kHintCheckDelay = 0.2f;
constexpr std::string_view kUpgraded = "UPGRADED";

// The tutorial hook of a stat's first step on vehicle 0: at step `at`, hide `hint`, move on.
struct TutorialHook {
  // An empty entry leaves hooked false, so the nitro and acceleration rows never touch the
  // tutorial.
  bool hooked;
  int at;
  int hint;
};

// By stat, in profile::kStats order.
constexpr std::array<TutorialHook, keys::kStats.size()> kHooks{{{true, 11, 4}, {}, {}, {true, 13, 6}}};

// Tutorial steps whose hint StateController shows.
struct HintAt {
  int step;
  int hint;
};
// Each step here is one past a hook's step: the speed hook moves 11 to 12, which calls for hint 5,
// and the steering hook moves 13 to 14, which calls for hint 7.
constexpr std::array<HintAt, 2> kNextHints{{{12, 5}, {14, 7}}};

void setHint(MainMenuController& menu, int index, bool shown) { show(at(menu.TutStates, index), shown); }

}  // namespace

void Upgrader::Awake() { instance = handle<Upgrader>(); }

void Upgrader::OnDestroy() {
  // A later Upgrader may have registered itself already; its handle must survive this one's end.
  if (instance.get() == this) instance.reset();
}

void Upgrader::ButtonClick(engine::Button& btn) {
  const std::string& name = btn.gameObject().name();
  const auto& fields = garage::statFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].buyButton == name) return press(static_cast<int>(i));
}

void Upgrader::press(int stat) {
  MainMenuController* menu = MainMenuController::instance.get();
  if (menu == nullptr) return;
  const garage::StatFields& b = garage::statFields()[static_cast<std::size_t>(stat)];
  const int v = menu->count;
  if (v < 0 || v >= keys::kVehicleCount) return;
  engine::PrefStore& prefs = platform::prefs(*this);
  if (prefs.getInt(keys::kEarn) < prefs.getInt(keys::statCoins(b.stat, v))) {
    show(menu->lowBalancePanel, true);
    return;
  }
  const int k = prefs.getInt(keys::statCount(b.stat, v));
  // k counts the steps already bought, so 0 buys step 1 and 3 buys step 4. A count outside 0..4
  // falls through and changes nothing.
  if (k >= 0 && k < garage::kUpgradeSteps) return step(stat, v, k + 1);
  if (k == garage::kUpgradeSteps) {
    prefs.setInt(keys::statCoins(b.stat, v), 0);
    prefs.setString(keys::statText(b.stat, v), kUpgraded);
    garage::setText(at(menu->*b.rangeText, v), std::string(kUpgraded));
    garage::setText(at(menu->*b.coinsText, v), "0");
  }
}

// Relies on press having checked the menu, v and the balance; n is 1..4 and becomes table index
// 0..3.
void Upgrader::step(int stat, int v, int n) {
  MainMenuController& menu = *MainMenuController::instance.get();
  const garage::StatFields& b = garage::statFields()[static_cast<std::size_t>(stat)];
  const TutorialHook& hook = kHooks[static_cast<std::size_t>(stat)];
  const garage::UpgradeRow& row = garage::upgradeRow(b.stat, v);
  const auto i = static_cast<std::size_t>(n - 1);
  engine::PrefStore& prefs = platform::prefs(*this);
  const bool hooked = hook.hooked && v == 0 && n == 1;
  if (hooked && prefs.getInt(keys::kTutStates) == hook.at) {
    setHint(menu, hook.hint, false);
    prefs.setInt(keys::kTutStates, hook.at + 1);
  }
  // 1
  const std::string valueKey = keys::statValue(b.stat, v);
  // Steering keeps its fraction; the other stats are rounded to the nearest int.
  if (b.stat == keys::Stat::Steering) prefs.setFloat(valueKey, row.value[i]);
  else prefs.setInt(valueKey, static_cast<int>(std::lround(row.value[i])));
  // 2
  const std::string coinsKey = keys::statCoins(b.stat, v);
  // With 700 coins and a price of 500, 200 remain. The price key still holds the old price here;
  // it is raised further down.
  const int balance = prefs.getInt(keys::kEarn) - prefs.getInt(coinsKey);
  prefs.setInt(keys::kEarn, balance);
  show(menu.upGradedPanel, true);
  if (balance < 1) prefs.setInt(keys::kEarn, 0);
  // 3
  prefs.setFloat(keys::statFillBar(b.stat, v), garage::kStepFill[i]);
  garage::setFill(at(this->*b.fillBar, v), garage::kStepFill[i]);
  // 4
  menu.TotalCoinsTextUpdate();
  // 5
  const int price = prefs.getInt(coinsKey) + row.priceIncrease[i];
  prefs.setInt(coinsKey, price);
  // 6
  prefs.setString(keys::statText(b.stat, v), row.rangeText[i]);
  // 7
  garage::setText(at(menu.*b.rangeText, v), prefs.getString(keys::statText(b.stat, v)));
  garage::setText(at(menu.*b.coinsText, v), std::to_string(price));
  // Scheduled whatever the tutorial step is; StateController itself shows nothing unless the step
  // is 12 or 14.
  if (hooked) invoke("StateController", kHintCheckDelay, [this] { StateController(); });
  // 8
  prefs.setInt(keys::statCount(b.stat, v), n);
}

// Runs after a delay, so it looks the menu up again instead of relying on the one step used.
void Upgrader::StateController() {
  MainMenuController* menu = MainMenuController::instance.get();
  if (menu == nullptr) return;
  const int tut = platform::prefs(*this).getInt(keys::kTutStates);
  for (const HintAt& h : kNextHints)
    if (h.step == tut) setHint(*menu, h.hint, true);
}

}  // namespace game
