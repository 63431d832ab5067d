/*
 * Turns the social JSON document into one SocialConfig. Both entry points open a JsonReader and
 * pass it to read, which runs a fresh Reader over the document; its methods each take one section
 * and write into the shared config. The allowed schemes have to be loaded before any section that
 * holds an address, because address checks against them. Values are used without further tests,
 * since the first problem ends the reading.
 */
#include "scenes/data/social_config_loader.h"

#include <map>
#include <string>
#include <vector>

#include "game/social/open_link.h"
#include "platform/device/device_services.h"
#include "scenes/data/json_reader.h"

namespace scenes::data {
namespace {

// Read until the first problem (JsonReader::readUntilFirstProblem): a problem ends the reading.

constexpr IntRange kErrorCode{-100000, 100000};

// The optional is dereferenced unchecked: a missing object is a problem, so the reading ends
// inside object(). With a reader that gathers problems and goes on, this would dereference an
// empty optional.
ObjectReader requiredObject(ObjectReader& o, std::string_view key) { return *o.object(key, true); }


struct Reader {
  SocialConfig config;

  std::string address(ObjectReader& o, std::string_view key) const {
    std::string url = o.requireName(key);
    const std::string scheme = platform::DeviceServices::schemeOf(url);
    if (scheme.empty()) o.problem(key, "'" + url + "' is not an address");
    if (config.allowedSchemes.count(scheme) == 0)
      o.problem(key, "scheme '" + scheme + "' is not listed in allowedSchemes");
    // The rest of the rule the game applies when it opens the address (control characters, length).
    else if (const auto why = platform::DeviceServices::addressProblem(url, config.allowedSchemes))
      o.problem(key, "'" + url + "' cannot be opened: " + *why);
    return url;
  }

  void schemes(ObjectReader& doc) {
    const std::vector<std::string> names = doc.getStringArray("allowedSchemes", true);
    if (names.empty()) doc.problem("allowedSchemes", "must be a non-empty list of schemes");
    // The file's list replaces the default https instead of adding to it, so a list without https
    // forbids https addresses.
    config.allowedSchemes.clear();
    for (size_t i = 0; i < names.size(); ++i) {
      // address() looks up what schemeOf returns, so a name that schemeOf does not give back
      // unchanged could never match.
      if (platform::DeviceServices::schemeOf(names[i] + ":") != names[i])
        doc.problem("allowedSchemes[" + std::to_string(i) + "]", "'" + names[i] + "' is not a lower-case scheme name");
      config.allowedSchemes.insert(names[i]);
    }
  }

  // One registered entry: {"id": ..., "title": ...}.
  template <class Info>
  static Info entry(ObjectReader& o) {
    // Braces evaluate left to right, so with both fields missing the id is the one reported.
    Info info{o.requireName("id"), o.requireName("title")};
    o.rejectUnknownKeys();
    return info;
  }

  void gamesService(ObjectReader& s) {
    platform::GamesServiceSettings& g = config.gamesService;
    using platform::SignInMode;
    g.signIn = s.getChoice("signIn", SignInMode::Ask,
                           {{"accept", SignInMode::Accept}, {"refuse", SignInMode::Refuse}, {"ask", SignInMode::Ask}});
    // Without a window there is no sheet to ask on.
    config.headlessSignIn = s.getChoice("headlessSignIn", config.headlessSignIn,
                                        {{"accept", SignInMode::Accept}, {"refuse", SignInMode::Refuse}});
    g.reportsFail = s.getBool("reportsFail", g.reportsFail);

    ObjectReader list = requiredObject(s, "achievements");
    // Maps an id to the slot that used it first; emplace keeps that owner, so the problem on a
    // later duplicate can name it.
    std::map<std::string, std::string> ownerOfId;
    // Walks the game's slots, not the file's entries: every slot must be present, and the
    // catalogue comes out in slot order whatever the file's order.
    for (const game::GPGSIdName& slot : game::achievementSlots()) {
      ObjectReader one = requiredObject(list, slot.name);
      auto info = entry<platform::AchievementInfo>(one);
      if (const auto [it, fresh] = ownerOfId.emplace(info.id, std::string(slot.name)); !fresh)
        one.problem("id", "'" + info.id + "' is already the id of " + it->second);
      // The id is copied before the next line moves info away.
      config.ids.*(slot.field) = info.id;
      g.achievements.push_back(std::move(info));
    }
    list.rejectUnknownKeys("not an achievement of this game");
    const game::GPGSIdName& board = game::leaderboardSlot();
    // The leaderboard's entry lies directly under gamesService, keyed by its slot name, not in a
    // list of its own.
    ObjectReader boardEntry = requiredObject(s, board.name);
    g.leaderboard = entry<platform::LeaderboardInfo>(boardEntry);
    config.ids.*(board.field) = g.leaderboard.id;
    // The call gets no list of keys, so it has to follow every read of this object.
    s.rejectUnknownKeys();
  }

  void companionApp(ObjectReader& c) {
    config.links.companionPackage = c.requireName("package");
    config.links.companionStorePage = address(c, "storePage");
    config.companionInstalled = c.getBool("installed", config.companionInstalled);
    c.rejectUnknownKeys();
  }

  void review(ObjectReader& r) {
    // The current setting is the fallback, so an absent field keeps the default from
    // ReviewSettings.
    config.review.requestError = r.getInt("requestError", config.review.requestError, kErrorCode);
    config.review.launchError = r.getInt("launchError", config.review.launchError, kErrorCode);
    config.review.storeShowsSheet = r.getBool("storeShowsSheet", config.review.storeShowsSheet);
    r.rejectUnknownKeys();
  }

  void storePages(ObjectReader& p) {
    // The game's own page may be left out and then keeps its default; the promotions object and an
    // address for each promotion may not.
    if (p.has("game")) config.links.gameStorePage = address(p, "game");
    ObjectReader promos = requiredObject(p, "promotions");
    for (const auto& promotion : game::OpenLink::promotions())
      config.links.promotions[std::string(promotion.name)] = address(promos, promotion.name);
    promos.rejectUnknownKeys("not an OpenLink operation");
    p.rejectUnknownKeys();
  }

  void document(ObjectReader& doc) {
    schemes(doc);  // first: the addresses are checked against it
    ObjectReader service = requiredObject(doc, "gamesService");
    gamesService(service);
    ObjectReader companion = requiredObject(doc, "companionApp");
    companionApp(companion);
    // The only optional section: without it, config.review stays at its defaults.
    if (auto r = doc.object("review")) review(*r);
    ObjectReader pages = requiredObject(doc, "storePages");
    storePages(pages);
    doc.rejectUnknownKeys();
  }
};

Result<SocialConfig> read(Result<JsonReader> reader) {
  if (!reader) return Result<SocialConfig>::failure(reader.error());
  return reader->readUntilFirstProblem([](ObjectReader& doc) {
    Reader r;
    r.document(doc);
    // A member of a local is not moved implicitly, so without std::move the whole config would be
    // copied.
    return std::move(r.config);
  });
}

}  // namespace

Result<SocialConfig> parseSocialConfig(std::string_view text, const std::string& fileName) {
  return read(JsonReader::fromText(text, fileName));
}

Result<SocialConfig> loadSocialConfig(const std::filesystem::path& file) { return read(JsonReader::openFile(file)); }

}  // namespace scenes::data
