/*
 * Turns script lines such as "ad close" or "dialog yes" into calls on the simulated platform
 * services found in the world. One table ties each command word to its usage text and handler, and
 * registration wraps each handler in a closure over the world. A handler checks its arguments
 * first and throws ScriptError on a bad one, and only then looks up the service or network. If
 * that is absent or shows nothing to act on, it prints a line and returns, so the script goes on.
 * Nothing is cached between commands.
 */
#include "platform/overlays/overlay_script_commands.h"

#include <fmt/format.h>

#include <charconv>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/from_chars.h"
#include "engine/core/world.h"
#include "engine/testing/script_runner.h"
#include "engine/ui/ui_system.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/dialog/native_dialog_box.h"
#include "platform/games_service/games_service_client.h"
#include "platform/overlays/ad_networks.h"
#include "platform/overlays/ad_overlay.h"
#include "platform/overlays/ad_viewer_policy.h"
#include "platform/review/review_service.h"

namespace platform {
namespace {

using Args = engine::ScriptRunner::Args;
using engine::ScriptError;

constexpr const char* kAdUsage = "ad close|skip|state | ad viewer auto|manual | ad fill admob|tamsel RATE";

const char* yesNo(bool b) { return b ? "yes" : "no"; }

// Looks the kind up in a small table; a kind without a row prints as "?" instead of stopping the
// script.
std::string_view kindName(FullScreenKind kind) {
  struct Name {
    FullScreenKind kind;
    std::string_view name;
  };
  static constexpr Name kNames[] = {{FullScreenKind::Interstitial, "interstitial"},
                                    {FullScreenKind::Rewarded, "rewarded"},
                                    {FullScreenKind::Video, "video"}};
  for (const Name& n : kNames)
    if (n.kind == kind) return n.name;
  return "?";
}

// Folds two flags into four words: loaded and visible is "shown", loaded only "hidden", visible
// only "loading" (wanted on screen but with no ad yet), neither "idle".
std::string_view bannerStatus(const BannerViewState& b) {
  if (b.loaded) return b.visible ? "shown" : "hidden";
  return b.visible ? "loading" : "idle";
}

// The count includes the subcommand word: "ad fill admob 0.5" arrives as three arguments. Handlers
// index a[1] and a[2] unchecked, so this must run before them.
void expectArgs(const Args& a, std::size_t count, std::string_view usage) {
  if (a.size() != count) throw ScriptError("expected: " + std::string(usage));
}

// Only reads: a world without a policy prints "auto", just as a newly installed policy would, and
// none is added. A network that is not installed gets a single "missing" line in place of its
// full-screen and banner lines.
void printAdState(engine::World& world, std::ostream& out) {
  const AdViewerPolicy* policy = world.system<AdViewerPolicy>();
  const engine::UiSystem* ui = world.system<engine::UiSystem>();
  // Without a UI system there is no real screen size, so banner rectangles are worked out for
  // 1280x720.
  const engine::Vec2 screen = ui != nullptr ? ui->screenSize() : engine::Vec2{1280, 720};
  out << "ad viewer: " << (policy != nullptr && policy->viewer() == AdViewer::Manual ? "manual" : "auto") << "\n";
  for (const AdNetworkKey& n : kAdNetworks) {
    const SimulatedAdNetwork* network = adNetwork(world, n.id);
    if (network == nullptr) {
      out << "ad " << n.key << ": missing\n";
      continue;
    }
    const AdScreenState state = network->screen();
    out << "ad " << n.key << " fullscreen: ";
    if (const auto& f = state.fullScreen) {
      out << fmt::format("{} unit={} countdown={:.1f} close={} skip={} reward={}\n", kindName(f->kind), f->adUnit,
                         f->countdownSeconds, yesNo(f->closeAvailable), yesNo(f->skipAvailable), yesNo(f->rewardEarned));
    } else {
      out << "none\n";
    }
    for (const BannerViewState& b : state.banners) {
      out << fmt::format("ad {} banner{}: {} {}x{} unit={} {}", n.key, b.id, toString(b.position), b.pixels.width,
                         b.pixels.height, b.adUnit, bannerStatus(b));
      // Where a shown banner covers the screen, in the pixels `rect NAME` prints.
      if (b.loaded && b.visible) out << " " << engine::ScriptRunner::rectText(bannerScreenRect(b, screen));
      out << "\n";
    }
  }
}

// Presses a full-screen ad's button on whichever network shows one.
void pressAdButton(engine::World& world, bool (SimulatedAdNetwork::*press)(), std::string_view command,
                   std::ostream& out) {
  bool pressed = false;
  // The call stands left of the || so that a press on one network does not short-circuit the next;
  // each installed network is asked, and one success is enough to suppress "not shown".
  for (const AdNetworkKey& n : kAdNetworks)
    if (SimulatedAdNetwork* network = adNetwork(world, n.id)) pressed = (network->*press)() || pressed;
  if (!pressed) out << command << ": not shown\n";
}

void setViewer(engine::World& world, const Args& a) {
  struct Choice {
    std::string_view name;
    AdViewer viewer;
  };
  static constexpr Choice kChoices[] = {{"auto", AdViewer::Auto}, {"manual", AdViewer::Manual}};
  for (const Choice& c : kChoices)
    if (a[1] == c.name) {
      // Installs the policy on first use, so the command also works in a world where no overlays
      // set one up.
      AdViewerPolicy::install(world).set(world, c.viewer);
      return;
    }
  throw ScriptError("ad viewer must be auto or manual, not '" + a[1] + "'");
}

void setFill(engine::World& world, const Args& a, std::ostream& out) {
  const AdNetworkKey* chosen = nullptr;
  for (const AdNetworkKey& n : kAdNetworks)
    if (a[1] == n.key) chosen = &n;
  if (chosen == nullptr) throw ScriptError("ad network must be admob or tamsel, not '" + a[1] + "'");
  // Starts out of range, so a rate that was never written cannot pass the check below.
  double rate = -1;
  const std::string& text = a[2];
  const auto [end, error] = engine::fromChars(text.data(), text.data() + text.size(), rate);
  // The whole text must be consumed: "0.5x" parses as 0.5 but stops at the x and is refused. The
  // range test is written as a negated "inside" so that NaN, which fails every comparison, is
  // refused too.
  if (error != std::errc() || end != text.data() + text.size() || !(rate >= 0 && rate <= 1))
    throw ScriptError("ad fill rate must be a number from 0 to 1, not '" + text + "'");
  SimulatedAdNetwork* network = adNetwork(world, chosen->id);
  if (network == nullptr) {
    out << "ad " << chosen->key << ": missing\n";
    return;
  }
  // Edits a copy of the current settings and hands it back whole, so the other settings keep their
  // values.
  SimulatedNetworkSettings s = network->settings();
  s.fillRate = rate;
  network->setSettings(s);
}

void adCommand(engine::World& world, const Args& a, std::ostream& out) {
  // Must come before a[0] is read; a bare "ad" has no arguments.
  if (a.empty()) throw ScriptError(std::string("expected: ") + kAdUsage);
  const std::string& what = a[0];
  if (what == "close" || what == "skip") {
    expectArgs(a, 1, "ad " + what);
    pressAdButton(world, what == "close" ? &SimulatedAdNetwork::pressClose : &SimulatedAdNetwork::pressSkip,
                  "ad " + what, out);
  } else if (what == "state") {
    expectArgs(a, 1, "ad state");
    printAdState(world, out);
  } else if (what == "viewer") {
    expectArgs(a, 2, "ad viewer auto|manual");
    setViewer(world, a);
  } else if (what == "fill") {
    expectArgs(a, 3, "ad fill admob|tamsel RATE");
    setFill(world, a, out);
  } else {
    throw ScriptError("unknown ad command '" + what + "'; expected: " + kAdUsage);
  }
}

// One word out of two, or a ScriptError naming the usage.
bool pick(const Args& a, std::string_view first, std::string_view second, std::string_view usage) {
  // The size test comes first, so a[0] is read only when it exists. After this line the word is
  // one of the two, which lets the return value stand for the choice.
  if (a.size() != 1 || (a[0] != first && a[0] != second)) throw ScriptError("expected: " + std::string(usage));
  return a[0] == first;
}

void signinCommand(engine::World& world, const Args& a, std::ostream& out) {
  const bool accept = pick(a, "accept", "cancel", "signin accept|cancel");
  GamesServiceClient* client = world.service<GamesServiceClient>();
  // A missing client and a client that reports no answer given both end as "not shown".
  const bool answered = client != nullptr && (accept ? client->acceptSignIn() : client->cancelSignIn());
  if (!answered) out << "signin " << a[0] << ": not shown\n";
}

void dialogCommand(engine::World& world, const Args& a, std::ostream& out) {
  const bool yes = pick(a, "yes", "no", "dialog yes|no");
  NativeDialogBox* box = NativeDialogBox::topmost(world);
  if (box == nullptr) {
    out << "dialog " << a[0] << ": not shown\n";
    return;
  }
  yes ? box->answerYes() : box->answerNo();
}

void reviewCommand(engine::World& world, const Args& a, std::ostream& out) {
  constexpr const char* kUsage = "review rate N|dismiss";
  // Zero doubles as "dismiss": a valid rating is at least 1, so the last line can choose the
  // operation from this value alone.
  int stars = 0;
  if (a.size() == 2 && a[0] == "rate") {
    const std::string& text = a[1];
    const auto [end, error] = engine::fromChars(text.data(), text.data() + text.size(), stars);
    // "3.5" is refused because the integer parse stops at the dot, and "0" or "6" by the range.
    if (error != std::errc() || end != text.data() + text.size() || stars < 1 || stars > 5)
      throw ScriptError("review stars must be 1 to 5, not '" + text + "'");
  } else if (!(a.size() == 1 && a[0] == "dismiss")) {
    throw ScriptError(std::string("expected: ") + kUsage);
  }
  ReviewService* review = world.service<ReviewService>();
  if (review == nullptr || !review->sheetOpen()) {
    out << "review " << a[0] << ": not shown\n";
    return;
  }
  stars > 0 ? review->rate(stars) : review->dismissSheet();
}

}  // namespace

// The closures hold the world by reference but copy the handler pointer, so they do not depend on
// the loop variable.
void addOverlayScriptCommands(engine::ScriptRunner& runner, engine::World& world) {
  struct Command {
    const char* name;
    const char* usage;
    void (*run)(engine::World&, const Args&, std::ostream&);
  };
  static constexpr Command kCommands[] = {{"ad", kAdUsage, adCommand},
                                          {"signin", "signin accept|cancel", signinCommand},
                                          {"dialog", "dialog yes|no", dialogCommand},
                                          {"review", "review rate N|dismiss", reviewCommand}};
  for (const Command& c : kCommands)
    runner.addCommand(c.name, c.usage,
                      [&world, run = c.run](const Args& a, std::ostream& out) { run(world, a, out); });
}

}  // namespace platform
