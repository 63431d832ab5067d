// The free-coins offers over the real ad facade (simulated networks) and reward dispatcher:
// counts, payouts, the popup, the 5 s latch, and presses with no ad to show.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/pref_store.h"
#include "engine/ui/text.h"
#include "support/ads_fixture.h"
#include "game/profile/profile_keys.h"
#include "game/rewards/free_cash1.h"
#include "game/rewards/free_cash2.h"
#include "game/rewards/free_cash3.h"
#include "game/rewards/free_cash4.h"
#include "game/rewards/free_cash_script.h"

namespace {

namespace keys = game::profile;

// Puts a component on an object of its own and returns a handle, which is the form the offers'
// public fields take.
template <class T>
engine::Handle<T> textOrThing(engine::World& w, const std::string& name) {
  return w.createObject(name).addComponent<T>().template handle<T>();
}

// The ad objects as the first scene leaves them, then the free-coins panel with its four offers
// sharing one popup.
struct OffersGame {
  // Both networks get the same rate before start(), so they come up with it: 1 gives the offers an
  // ad to show, and 0 leaves them without one.
  explicit OffersGame(double fillRate = 1) {
    ads.data.networks.admob.fillRate = fillRate;
    ads.data.networks.tamsel.fillRate = fillRate;
    ads.start();
  }
  engine::PrefStore& prefs() { return ads.h->prefs(); }
  engine::World& world() { return ads.world(); }
  void showPanel() {
    engine::World& w = world();
    engine::SceneObject& popup = w.createObject("FreeCashPopup");
    // The popup starts hidden, so a later popupShown() can be true only if a payout opened it.
    popup.setActive(false);
    const auto popupText = textOrThing<engine::Text>(w, "FreeCashText");
    // The parameter is generic because the four offers are separate types that share these field
    // names. Each gets its own count text, but the popup and its text are common to them all.
    auto place = [&](auto& offer, int n) {
      offer.AdsText = textOrThing<engine::Text>(w, "AdsText" + std::to_string(n));
      offer.FreeCashPopup = popup.handle();
      offer.FreeCashText = popupText;
    };
    place(w.createObject("FreeCash1").addComponent<game::FreeCash1>(), 1);
    place(w.createObject("FreeCash2").addComponent<game::FreeCash2>(), 2);
    place(w.createObject("FreeCash3").addComponent<game::FreeCash3>(), 3);
    place(w.createObject("FreeCash4").addComponent<game::FreeCash4>(), 4);
    auto& script = w.createObject("FreeCashScript").addComponent<game::FreeCashScript>();
    script.FreeCashPopup = popup.handle();
    script.TotalCoinsText = textOrThing<engine::Text>(w, "TotalCoinsText");
    // This frame already lets the offers look at their saved counts. A count that is at its target
    // beforehand is paid before showPanel() returns, so tests must set their preferences first.
    ads.h->frames(1);
  }
  // A text object that can't be found gives "<missing>", which fails a comparison instead of
  // passing for an empty text.
  std::string text(const char* name) { return ads.h->text(name).value_or("<missing>"); }
  bool popupShown() { return ads.h->active("FreeCashPopup").value_or(false); }
  template <class T>
  T& offer(const char* name) {
    // Neither lookup is checked, so showPanel() must have run, and T must be the component that
    // was placed on the named object.
    return *world().find(name)->getComponent<T>();
  }
  ads_test::AdsFixture ads;
};

TEST(FreeCash, FirstDisplayCreatesTheFourCountsAtZero) {
  OffersGame g;
  // One count exists before the panel opens. It must keep its 3 while the other three are created
  // beside it.
  g.prefs().setInt(keys::kAdsIncrement5000, 3);
  g.showPanel();
  for (const auto key : {keys::kAdsIncrement2000, keys::kAdsIncrement10000, keys::kAdsIncrement20000}) {
    EXPECT_TRUE(g.prefs().hasKey(key)) << key;
    EXPECT_EQ(g.prefs().getInt(key), 0) << key;
  }
  EXPECT_EQ(g.prefs().getInt(keys::kAdsIncrement5000), 3);
  EXPECT_EQ(g.text("AdsText1"), "0");
  EXPECT_EQ(g.text("AdsText2"), "3");
  EXPECT_EQ(g.text("AdsText4"), "0");
}

TEST(FreeCash, AWatchedAdCountsOnceAndTheFifthPaysFiveThousand) {
  OffersGame g;
  g.prefs().setInt(keys::kEarn, 100);
  // With four ads already counted, the single ad watched below is the fifth. The balance then goes
  // from 100 to 5100 and the count back to 0.
  g.prefs().setInt(keys::kAdsIncrement2000, 4);
  g.showPanel();
  g.ads.h->waitReal(1.5);  // the networks load their rewarded ads
  // The number in the method name is not the payout: this offer pays 5000.
  g.offer<game::FreeCash1>("FreeCash1").WatchAdFor2000();
  // The press itself arms the gate and sets the reward type, before the ad has been watched to its
  // end.
  EXPECT_EQ(g.ads.rewards().is3000, 1);
  EXPECT_EQ(g.ads.rewards().RewardType, 1);
  g.ads.h->waitReal(4);  // the simulated viewer watches to the end
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 5100);
  EXPECT_EQ(g.prefs().getInt(keys::kAdsIncrement2000), 0);
  EXPECT_EQ(g.text("FreeCashText"), "5000");
  EXPECT_EQ(g.text("AdsText1"), "0");
  EXPECT_EQ(g.text("TotalCoinsText"), "5100");
  EXPECT_TRUE(g.popupShown());
  g.offer<game::FreeCashScript>("FreeCashScript").CloseFreeCashPopup();
  EXPECT_FALSE(g.popupShown());
}

struct TargetCase {
  const char* offer;
  std::string_view key;
  int count;
  int paid;  // 0: no payout
};

TEST(FreeCash, EachOfferPaysOnceAtOrAboveItsTargetAndRestartsAtZero) {
  // The rows sit around the targets. FreeCash2 stays quiet at 9 and pays at 12, and the two ads
  // beyond its target of ten are dropped, because the count restarts at 0 and not at 2.
  const TargetCase cases[] = {{"FreeCash2", keys::kAdsIncrement5000, 12, 10000},
                              {"FreeCash2", keys::kAdsIncrement5000, 9, 0},
                              {"FreeCash3", keys::kAdsIncrement10000, 15, 15000},
                              {"FreeCash4", keys::kAdsIncrement20000, 19, 0},
                              {"FreeCash4", keys::kAdsIncrement20000, 20, 20000}};
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(std::string(c.offer) + " at " + std::to_string(c.count));
    // A new game for each row keeps the balance at 0 beforehand, so kEarn shows exactly what that
    // row paid.
    OffersGame g;
    g.prefs().setInt(c.key, c.count);
    g.showPanel();
    // The payout may already have happened in showPanel(). These extra frames would reveal a
    // second one.
    g.ads.h->frames(2);
    EXPECT_EQ(g.prefs().getInt(keys::kEarn), c.paid);
    EXPECT_EQ(g.prefs().getInt(c.key), c.paid > 0 ? 0 : c.count);
    EXPECT_EQ(g.popupShown(), c.paid > 0);
    if (c.paid > 0) {
      EXPECT_EQ(g.text("FreeCashText"), std::to_string(c.paid));
    }
  }
}

TEST(FreeCash, ThePayoutLatchHoldsEachOfferForFiveSecondsOfGameTime) {
  OffersGame g;
  g.prefs().setInt(keys::kAdsIncrement2000, 5);
  g.showPanel();
  // The first payout comes within the panel's first frame and starts this offer's latch.
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 5000);
  g.prefs().setInt(keys::kAdsIncrement2000, 5);
  g.prefs().setInt(keys::kAdsIncrement20000, 20);  // another offer has its own latch
  // At 4.8 seconds the first offer is still held with its count at 5, while FreeCash4 pays its
  // 20000 on top of the 5000.
  g.ads.h->waitGame(4.8);
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 25000);
  EXPECT_EQ(g.prefs().getInt(keys::kAdsIncrement2000), 5);
  EXPECT_EQ(g.text("AdsText1"), "5");
  // The total is now 5.1 seconds, just past the latch, so the waiting count pays and the balance
  // goes from 25000 to 30000.
  g.ads.h->waitGame(0.3);
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 30000);
  EXPECT_EQ(g.prefs().getInt(keys::kAdsIncrement2000), 0);
}

TEST(FreeCash, WithNoRewardedAdAPressChangesNoCountAndShowsNothing) {
  OffersGame g(/*fillRate=*/0);
  g.showPanel();
  g.ads.h->waitReal(1.5);
  g.offer<game::FreeCash3>("FreeCash3").WatchAdFor15000();
  // This wait is as long as the one for a watched ad, so a reward that arrived late would still be
  // caught.
  g.ads.h->waitReal(4);
  EXPECT_EQ(g.prefs().getInt(keys::kAdsIncrement10000), 0);
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 0);
  EXPECT_FALSE(g.popupShown());
  EXPECT_EQ(g.ads.rewards().is10000, 1);  // the gate stays armed
}

// Free coins at the largest balance leave it there, never wrapped to a negative number.
TEST(FreeCash, APayoutAtTheLargestBalanceSaturates) {
  OffersGame g;
  g.prefs().setInt(keys::kEarn, 2147483647);
  // The count is above its target, so a payout of 10000 is due on a balance with no room left. It
  // is still used up: the count returns to 0 although the balance can't grow.
  g.prefs().setInt(keys::kAdsIncrement5000, 12);
  g.showPanel();
  g.ads.h->frames(2);
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 2147483647);
  EXPECT_EQ(g.prefs().getInt(keys::kAdsIncrement5000), 0);
}

// A sequence the ad settings lack is their fault: the press logs it and the game goes on.
TEST(FreeCash, APressOnASequenceTheSettingsLackIsLoggedNotThrown) {
  OffersGame g;
  // Only index 0 is left, so the sequence that this offer asks for is one past the end.
  g.ads.facade().rewardedAdSequences.resize(1);  // FreeCash2 asks for sequence 1
  g.showPanel();
  g.ads.h->waitReal(1.5);
  g.ads.h->takeLog();
  EXPECT_NO_THROW(g.offer<game::FreeCash2>("FreeCash2").WatchAdFor5000());
  EXPECT_TRUE(g.ads.h->logSink().contains("FreeCashOffer: the ad settings have no rewarded sequence 1"));
  g.ads.h->waitReal(4);
  EXPECT_EQ(g.prefs().getInt(keys::kEarn), 0);
}

}  // namespace
