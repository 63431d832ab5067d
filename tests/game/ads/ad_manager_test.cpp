/*
 * Drives the ad facade through simulated SDKs and checks which network or banner ends up on
 * screen, how bad input is handled, and when ads are allowed. Settings go into the fixture's data
 * before start(), which builds the game from them; real time then has to pass so that the SDKs can
 * initialise and load. After a facade call a frame is usually run before the full-screen network
 * is read. Reading the log also empties it, so a bare f.log() separates start-up lines from those
 * under test.
 */
#include "game/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ads_fixture.h"

namespace {

using ads_test::AdsFixture;
using Ostrel::ADNetWork;
using Ostrel::AdNetworkSequence;
using Ostrel::BannersPosition;

// Interstitial mediation over [ADMOB, TAMSEL]: the first network that shows ends the walk.
struct MediationCase {
  // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  // At 0 the network's loads find no ad; at 1 they succeed.
  double admobFill;
  double tamselFill;
  const char* shownBy;
  // Zero in two different ways: the walk ended before reaching Tamsel, or Tamsel had nothing ready
  // and its SDK was not asked to show.
  int tamselShowRequests;
};

class InterstitialMediation : public ::testing::TestWithParam<MediationCase> {};

// In the OnlyTamselReady row AdMob has no ad, so the walk moves on and Tamsel gets exactly one
// show request. With both loaded, AdMob ends the walk and Tamsel's count stays 0.
TEST_P(InterstitialMediation, TheFirstNetworkThatShowsEndsTheSequence) {
  const MediationCase& c = GetParam();
  AdsFixture f;
  f.data.networks.admob.fillRate = c.admobFill;
  f.data.networks.tamsel.fillRate = c.tamselFill;
  auto& h = f.start();
  h.waitReal(1.5);  // both SDKs started and their first loads done
  f.log();

  // Running out of networks is a normal outcome, so the NeitherReady row must not throw either.
  EXPECT_NO_THROW(f.facade().ShowSequence(0));
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), c.shownBy);
  EXPECT_EQ(f.tamselSdk().showRequests(), c.tamselShowRequests);
}

INSTANTIATE_TEST_SUITE_P(Sequence0, InterstitialMediation,
                         ::testing::Values(MediationCase{"AdmobLoaded", 1, 1, "AdMob", 0},
                                           MediationCase{"OnlyTamselReady", 0, 1, "Tamsel", 1},
                                           MediationCase{"NeitherReady", 0, 0, "", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(AdManager, UnknownNetworksAreSkippedAndAnEmptySequenceShowsNothing) {
  AdsFixture f;
  f.data.networks.admob.fillRate = 0;
  // Sequence 0 has no entries. Sequence 1 starts with the value 7, which matches no known network,
  // so Tamsel can appear only if the walk steps over that entry instead of stopping at it.
  f.data.facade.interstitialAdSequences = {AdNetworkSequence{}, {{static_cast<ADNetWork>(7), ADNetWork::TAMSEL}}};
  auto& h = f.start();
  h.waitReal(1.5);

  f.facade().ShowSequence(0);
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "");
  f.facade().ShowSequence(1);
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "Tamsel");
}

// The two entry points differ in order. The rewarded one first asks whether any ad is available
// and returns if none is; the interstitial one looks up its sequence straight away.
TEST(AdManager, RewardedAvailabilityIsCheckedBeforeTheSequenceIndex) {
  AdsFixture f;
  f.data.networks.admob.fillRate = 0;
  f.data.networks.tamsel.fillRate = 0;
  auto& h = f.start();
  h.waitReal(1.5);
  f.log();

  EXPECT_NO_THROW(f.facade().ShowSequence_Rewarded(7));  // nothing available: quiet, entry 7 never looked at
  EXPECT_TRUE(f.errors().empty());
  // Nothing is loaded here, yet both indices throw, because no availability check stands before
  // the lookup. Negative indices are rejected as well as those past the end.
  EXPECT_THROW(f.facade().ShowSequence(2), std::out_of_range);
  EXPECT_THROW(f.facade().ShowSequence(-1), std::out_of_range);
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "");
}

// Counterpart of the test above: the same index 7, but with a rewarded ad loaded the availability
// check passes, the lookup is reached and it throws. The throw must leave nothing on screen.
TEST(AdManager, AnOutOfRangeRewardedSequenceRaisesOnceAnAdIsAvailable) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1.5);
  EXPECT_THROW(f.facade().ShowSequence_Rewarded(7), std::out_of_range);
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "");
}

// Rewarded sequence 1 lists only the second network: an AdMob ad that is ready is not shown.
TEST(AdManager, AnAdReadyOnlyOnANetworkTheSequenceDoesNotListIsNotShown) {
  AdsFixture f;
  f.data.networks.tamsel.fillRate = 0;
  auto& h = f.start();
  h.waitReal(1.5);
  // Without a ready ad, sequence 1 would show nothing because of the availability check, and the
  // test would say nothing about the list.
  ASSERT_TRUE(f.facade().IsAnyRewardedAdAvailable());
  f.facade().ShowSequence_Rewarded(1);
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "");
  // Sequence 0 shows the AdMob ad, which proves that it was ready all along and that the call
  // above did not use it up.
  f.facade().ShowSequence_Rewarded(0);
  h.frames(1);
  EXPECT_EQ(f.fullScreenNetwork(), "AdMob");
}

// Walks one facade through shows and hides and compares the whole visible set, so a call that
// touches a neighbouring banner is noticed. The lists are not in order of showing: the 02 banner
// is shown first but listed after the rectangle.
TEST(AdManager, BannerOperationsTouchOnlyTheirOwnBanner) {
  AdsFixture f;
  auto& h = f.start();
  h.waitReal(1);
  Ostrel::AdManager& ads = f.facade();

  ads.ShowBanner02();
  ads.ShowAdmobBannerRectangle();
  EXPECT_EQ(ads.activeBannerType, Ostrel::ActiveBannerType::ADMOB);
  EXPECT_EQ(f.visibleBanners(), (std::vector<std::string>{"admob-rect", "admob-simple-02"}));

  // Moves the active type away from ADMOB, so the restore below brings back an AdMob banner only
  // because ShowBanner02 has set the type again.
  ads.ShowBannerTamsel(true);
  EXPECT_EQ(ads.activeBannerType, Ostrel::ActiveBannerType::TAMSEL);
  ads.ShowBanner02();
  ads.ShowLastActiveBannerBeforeHiding();  // AdMob: always the first simple banner
  EXPECT_EQ(f.visibleBanners(), (std::vector<std::string>{"admob-rect", "admob-simple", "admob-simple-02"}));

  ads.HideBanner();
  EXPECT_EQ(f.visibleBanners(), (std::vector<std::string>{"admob-rect", "admob-simple-02"}));
  // Neither of these two calls reaches the 02 banner, despite the first one's name; only
  // HideBanner02 takes it down.
  ads.HideAllBanners();
  ads.HideAllBannerRects();
  EXPECT_EQ(f.visibleBanners(), (std::vector<std::string>{"admob-simple-02"}));
  ads.HideBanner02();
  EXPECT_TRUE(f.visibleBanners().empty());

  ads.ShowBanner();
  // The banner has to be up first, or the empty list after deactivation would prove nothing.
  ASSERT_EQ(f.visibleBanners(), (std::vector<std::string>{"admob-simple"}));
  f.facade().gameObject().setActive(false);  // a hidden facade hides the first simple banner
  EXPECT_TRUE(f.visibleBanners().empty());
}

// One set of configured positions with the results expected from it. Both arrays follow the order
// of the position fields: simple, simple02, rect.
struct PositionCase {
  BannersPosition simple;
  BannersPosition simple02;
  BannersPosition rect;
  int codes[3];
  platform::ScreenPosition screen[3];
};

// The positions are converted one after another through a single stored code, which an unknown
// value leaves as it was. In the third row 9 keeps the initial 0, TopLeft sets 5, and -1 keeps
// that 5, which gives 0, 5, 5.
TEST(AdManager, BannerPositionsBecomeCodesOneToSixAndAnUnknownOneRepeatsTheLastCode) {
  using P = BannersPosition;
  using S = platform::ScreenPosition;
  const PositionCase cases[] = {
      {P::Bottom, P::Top, P::BottomLeft, {1, 2, 3}, {S::Bottom, S::Top, S::BottomLeft}},
      {P::BottomRight, P::TopLeft, P::TopRight, {4, 5, 6}, {S::BottomRight, S::TopLeft, S::TopRight}},
      // Nothing produced yet: code 0, and the slot keeps the SDK's top position.
      {static_cast<P>(9), P::TopLeft, static_cast<P>(-1), {0, 5, 5}, {S::Top, S::TopLeft, S::TopLeft}},
  };
  for (const PositionCase& c : cases) {
    // A new fixture for each row, because the positions are turned into codes during start().
    AdsFixture f;
    f.data.settings.bannerSimplePosition = c.simple;
    f.data.settings.bannerSimplePosition02 = c.simple02;
    f.data.settings.bannerRectPosition = c.rect;
    auto& h = f.start();
    Ostrel::AdmobHandler& admob = f.admob();
    EXPECT_EQ(admob.bannerAllECPM->bannerPosition, c.codes[0]);
    EXPECT_EQ(admob.bannerAllECPM02->bannerPosition, c.codes[1]);
    EXPECT_EQ(admob.bannerRectAllECPM->bannerPosition, c.codes[2]);
    // The rectangle is converted last, so the stored code still holds its result.
    EXPECT_EQ(f.facade().caseSwitchInteger, c.codes[2]);

    // The codes exist at once, but the views do not: a show at game time 0 requests no banner, so
    // time has to move on before the shows, and the shows must come before the views are read.
    h.waitReal(1);
    f.facade().ShowBanner();
    f.facade().ShowBanner02();
    f.facade().ShowAdmobBannerRectangle();
    EXPECT_EQ(admob.bannerAllECPM->bannerView->position(), c.screen[0]);
    EXPECT_EQ(admob.bannerAllECPM02->bannerView02->position(), c.screen[1]);
    EXPECT_EQ(admob.bannerRectAllECPM->bannerView->position(), c.screen[2]);
    EXPECT_EQ(admob.bannerRectAllECPM->bannerView->size(), platform::BannerSize::MediumRectangle);
    EXPECT_EQ(admob.bannerAllECPM02->bannerView02->size(), platform::BannerSize::Standard);
  }
}

struct DateCase {
  const char* name;
  int day, month, year;
  platform::LocalDateTime now;
  // The answer expected after the first frame, not straight after start().
  bool adsWanted;
};

// The gate compares the local clock with 00:00:00 of the release day, and equality counts as open:
// 14 June 23:59:59 is closed, one second later it is open. The impossible dates use a clock in
// 1990, so they can be open only because the date is invalid, not because it has passed.
TEST(AdManager, TheReleaseDateGateOpensAtLocalMidnightAndStaysOpenForAnImpossibleDate) {
  const DateCase cases[] = {
      {"midnight of the release day", 15, 6, 2024, {2024, 6, 15, 0, 0, 0}, true},
      {"last second of the day before", 15, 6, 2024, {2024, 6, 14, 23, 59, 59}, false},
      {"the day before at midnight", 15, 6, 2024, {2024, 6, 14, 0, 0, 0}, false},
      {"a year later", 15, 6, 2024, {2025, 1, 1, 0, 0, 0}, true},
      {"leap day exists in 2024", 29, 2, 2024, {2024, 2, 28, 23, 59, 59}, false},
      {"February 30th", 30, 2, 2024, {1990, 1, 1, 0, 0, 0}, true},
      {"February 29th of 2023", 29, 2, 2023, {1990, 1, 1, 0, 0, 0}, true},
      {"month 13", 1, 13, 2024, {1990, 1, 1, 0, 0, 0}, true},
      {"unset scene data", 0, 0, 0, {1990, 1, 1, 0, 0, 0}, true},
  };
  for (const DateCase& c : cases) {
    AdsFixture f;
    f.data.facade.Day = c.day;
    f.data.facade.Month = c.month;
    f.data.facade.Year = c.year;
    f.clock = c.now;
    auto& h = f.start();
    EXPECT_TRUE(f.facade().ShowAdsForTimeCheck()) << c.name << ": before the scene starts the gate is open";
    // The date is evaluated with the first frame, so rows that expect false change from open to
    // closed here.
    h.frames(1);
    EXPECT_EQ(f.facade().ShowAdsForTimeCheck(), c.adsWanted) << c.name;
  }
}

TEST(AdManager, AMissingHandlerIsLoggedAndNeitherNetworkStarts) {
  AdsFixture f;
  // Leaves the ad objects out, so the test installs the SDKs itself and builds a facade whose only
  // child is the AdMob handler.
  f.withAdObjects = false;
  auto& h = f.start();
  platform::installSimulatedAdSdks(h.world(), f.data.networks);
  {
    const engine::World::BuildScope scope(h.world());
    engine::SceneObject& o = h.world().createObject("AdManager");
    auto& facade = o.addComponent<Ostrel::AdManager>();
    facade.settings = f.data.settings;
    facade.interstitialAdSequences = f.data.facade.interstitialAdSequences;
    h.world().createObject("admobHandler", &o).addComponent<Ostrel::AdmobHandler>();
  }
  // One message covers either handler: here the AdMob one exists and only the Tamsel one is
  // missing.
  EXPECT_EQ(f.errors(), (std::vector<std::string>{"Admob or Tamsel"}));
  h.waitReal(1);
  EXPECT_EQ(f.admobNet().initializationRequests(), 0);
  EXPECT_EQ(f.tamselNet().initializationRequests(), 0);
  Ostrel::AdManager& ads = f.facade();
  // A facade without its handlers must still accept calls: shows do nothing and availability is
  // false, even though sequence 0 is configured.
  ads.ShowBanner();
  ads.ShowSequence(0);
  EXPECT_FALSE(ads.IsAnyRewardedAdAvailable());
  EXPECT_FALSE(ads.IsAnyInterstitialAvailable());
  EXPECT_EQ(f.fullScreenNetwork(), "");
}

// The first scene built again (a second facade and dispatcher) leaves the first pair in charge.
TEST(AdManager, ADuplicateFacadeAndDispatcherDestroyThemselves) {
  AdsFixture f;
  auto& h = f.start();
  h.frames(2);
  // The addresses are kept because a count of one alone would not tell whether the first object or
  // its duplicate survived.
  Ostrel::AdManager* first = &f.facade();
  game::RewardManager* firstDispatcher = &f.rewards();
  ASSERT_TRUE(h.load("Boot"));
  h.frames(2);
  EXPECT_EQ(h.world().findComponents<Ostrel::AdManager>().size(), 1u);
  EXPECT_EQ(h.world().findComponents<game::RewardManager>().size(), 1u);
  // The duplicate facade's handler has to disappear with it, or two handlers would remain.
  EXPECT_EQ(h.world().findComponents<Ostrel::AdmobHandler>().size(), 1u);
  EXPECT_EQ(&f.facade(), first);
  EXPECT_EQ(&f.rewards(), firstDispatcher);
  EXPECT_EQ(f.admobNet().initializationRequests(), 1);  // the duplicate started no network
}

}  // namespace
