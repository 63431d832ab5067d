#include "scenes/data/social_config_loader.h"

#include <array>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

#include "game/social/open_link.h"
#include "platform/device/device_services.h"
#include "engine/core/regular_file.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/problem_text.h"

namespace scenes::data {
namespace {

using nlohmann::json;

// The first problem found; the loader stops there.
struct FieldError {
  std::string field;
  std::string problem;
};

std::string join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

const char* typeName(const json& j) { return j.type_name(); }

void requireObject(const json& j, const std::string& path) {
  if (!j.is_object())
    throw FieldError{path.empty() ? "(top level)" : path, std::string("must be an object, not ") + typeName(j)};
}

// A typo in a field name would otherwise pass silently as "use the default".
void onlyKnownKeys(const json& obj, const std::string& path, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : obj.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || key == k;
    if (!found) throw FieldError{join(path, key), "unknown field"};
  }
}

const json& member(const json& obj, std::string_view key, const std::string& path) {
  const auto it = obj.find(key);
  if (it == obj.end()) throw FieldError{join(path, key), "missing"};
  return *it;
}

const json* optionalMember(const json& obj, std::string_view key) {
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

std::string text(const json& j, const std::string& path) {
  if (!j.is_string()) throw FieldError{path, std::string("must be a string, not ") + typeName(j)};
  std::string value = j.get<std::string>();
  if (value.empty()) throw FieldError{path, "must not be empty"};
  return value;
}

bool flag(const json& j, const std::string& path) {
  if (!j.is_boolean()) throw FieldError{path, std::string("must be true or false, not ") + typeName(j)};
  return j.get<bool>();
}

int errorCode(const json& j, const std::string& path) {
  if (!j.is_number_integer()) throw FieldError{path, std::string("must be an integer error code, not ") + typeName(j)};
  // A huge unsigned value would wrap into range when read as signed.
  const bool inRange = j.is_number_unsigned() ? j.get<std::uint64_t>() <= 100000
                                              : j.get<std::int64_t>() >= -100000 && j.get<std::int64_t>() <= 100000;
  if (!inRange) throw FieldError{path, "error code out of range"};
  return static_cast<int>(j.get<std::int64_t>());
}

platform::SignInMode signInMode(const json& j, const std::string& path, bool askAllowed) {
  struct Mode {
    std::string_view name;
    platform::SignInMode mode;
  };
  static constexpr std::array<Mode, 3> kModes{{
      {"accept", platform::SignInMode::Accept},
      {"refuse", platform::SignInMode::Refuse},
      {"ask", platform::SignInMode::Ask},
  }};
  const std::string name = text(j, path);
  for (const Mode& m : kModes)
    if (name == m.name && (askAllowed || m.mode != platform::SignInMode::Ask)) return m.mode;
  throw FieldError{path, "'" + name + "' is not one of " + (askAllowed ? "accept, refuse, ask" : "accept, refuse")};
}

struct Reader {
  SocialConfig config;

  std::string address(const json& j, const std::string& path) const {
    std::string url = text(j, path);
    const std::string scheme = platform::DeviceServices::schemeOf(url);
    if (scheme.empty()) throw FieldError{path, "'" + url + "' is not an address"};
    if (config.allowedSchemes.count(scheme) == 0)
      throw FieldError{path, "scheme '" + scheme + "' is not listed in allowedSchemes"};
    return url;
  }

  void schemes(const json& j) {
    const std::string path = "allowedSchemes";
    if (!j.is_array() || j.empty()) throw FieldError{path, "must be a non-empty list of schemes"};
    config.allowedSchemes.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string itemPath = path + "[" + std::to_string(i) + "]";
      const std::string scheme = text(j[i], itemPath);
      if (platform::DeviceServices::schemeOf(scheme + ":") != scheme)
        throw FieldError{itemPath, "'" + scheme + "' is not a lower-case scheme name"};
      config.allowedSchemes.insert(scheme);
    }
  }

  // One registered entry: {"id": ..., "title": ...}.
  template <class Info>
  Info entry(const json& j, const std::string& path) const {
    requireObject(j, path);
    onlyKnownKeys(j, path, {"id", "title"});
    return Info{text(member(j, "id", path), join(path, "id")), text(member(j, "title", path), join(path, "title"))};
  }

  void gamesService(const json& j) {
    const std::string path = "gamesService";
    requireObject(j, path);
    onlyKnownKeys(j, path, {"signIn", "headlessSignIn", "reportsFail", "achievements", "leaderboard_best_score"});
    platform::GamesServiceSettings& s = config.gamesService;
    s.signIn = platform::SignInMode::Ask;
    if (const json* m = optionalMember(j, "signIn")) s.signIn = signInMode(*m, join(path, "signIn"), true);
    if (const json* m = optionalMember(j, "headlessSignIn"))
      config.headlessSignIn = signInMode(*m, join(path, "headlessSignIn"), false);
    if (const json* m = optionalMember(j, "reportsFail")) s.reportsFail = flag(*m, join(path, "reportsFail"));

    const std::string listPath = join(path, "achievements");
    const json& list = member(j, "achievements", path);
    requireObject(list, listPath);
    std::map<std::string, std::string> ownerOfId;
    for (const auto& [name, value] : list.items()) {
      bool known = false;
      for (const game::GPGSIdName& slot : game::achievementSlots()) known = known || slot.name == name;
      if (!known) throw FieldError{join(listPath, name), "unknown field (not an achievement of this game)"};
    }
    for (const game::GPGSIdName& slot : game::achievementSlots()) {
      const std::string entryPath = join(listPath, slot.name);
      auto info = entry<platform::AchievementInfo>(member(list, slot.name, listPath), entryPath);
      if (const auto [it, fresh] = ownerOfId.emplace(info.id, std::string(slot.name)); !fresh)
        throw FieldError{join(entryPath, "id"), "'" + info.id + "' is already the id of " + it->second};
      config.ids.*(slot.field) = info.id;
      s.achievements.push_back(std::move(info));
    }
    const game::GPGSIdName& board = game::leaderboardSlot();
    s.leaderboard = entry<platform::LeaderboardInfo>(member(j, board.name, path), join(path, board.name));
    config.ids.*(board.field) = s.leaderboard.id;
  }

  void companionApp(const json& j) {
    const std::string path = "companionApp";
    requireObject(j, path);
    onlyKnownKeys(j, path, {"package", "storePage", "installed"});
    config.links.companionPackage = text(member(j, "package", path), join(path, "package"));
    config.links.companionStorePage = address(member(j, "storePage", path), join(path, "storePage"));
    if (const json* m = optionalMember(j, "installed")) config.companionInstalled = flag(*m, join(path, "installed"));
  }

  void review(const json& j) {
    const std::string path = "review";
    requireObject(j, path);
    onlyKnownKeys(j, path, {"requestError", "launchError", "storeShowsSheet"});
    if (const json* m = optionalMember(j, "requestError"))
      config.review.requestError = errorCode(*m, join(path, "requestError"));
    if (const json* m = optionalMember(j, "launchError"))
      config.review.launchError = errorCode(*m, join(path, "launchError"));
    if (const json* m = optionalMember(j, "storeShowsSheet"))
      config.review.storeShowsSheet = flag(*m, join(path, "storeShowsSheet"));
  }

  void storePages(const json& j) {
    const std::string path = "storePages";
    requireObject(j, path);
    onlyKnownKeys(j, path, {"game", "promotions"});
    if (const json* m = optionalMember(j, "game")) config.links.gameStorePage = address(*m, join(path, "game"));
    const std::string promoPath = join(path, "promotions");
    const json& promos = member(j, "promotions", path);
    requireObject(promos, promoPath);
    for (const auto& [name, value] : promos.items()) {
      bool known = false;
      for (const auto& p : game::OpenLink::promotions()) known = known || p.name == name;
      if (!known) throw FieldError{join(promoPath, name), "unknown field (not an OpenLink operation)"};
    }
    for (const auto& p : game::OpenLink::promotions())
      config.links.promotions[std::string(p.name)] =
          address(member(promos, p.name, promoPath), join(promoPath, p.name));
  }

  void document(const json& doc) {
    requireObject(doc, "");
    onlyKnownKeys(doc, "", {"allowedSchemes", "gamesService", "companionApp", "review", "storePages"});
    schemes(member(doc, "allowedSchemes", ""));  // first: the addresses are checked against it
    gamesService(member(doc, "gamesService", ""));
    companionApp(member(doc, "companionApp", ""));
    if (const json* m = optionalMember(doc, "review")) review(*m);
    storePages(member(doc, "storePages", ""));
  }
};

}  // namespace

SocialConfigResult parseSocialConfig(std::string_view textIn, std::string_view fileName) {
  SocialConfigResult result;
  json doc;
  try {
    doc = json::parse(textIn);
  } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
    result.error = oneLine(std::string(fileName) + ": not valid JSON (" + e.what() + ")");
    return result;
  }
  Reader reader;
  try {
    reader.document(doc);
  } catch (const FieldError& e) {
    result.error = oneLine(std::string(fileName) + ": " + e.field + ": " + e.problem);
    return result;
  }
  result.config = std::move(reader.config);
  return result;
}

SocialConfigResult loadSocialConfig(const std::filesystem::path& file) {
  std::string problem;
  const std::optional<std::string> content = engine::readRegularFile(file, kMaxDataFileBytes, problem);
  if (!content) {
    SocialConfigResult result;
    result.error = file.string() + ": " + problem;
    return result;
  }
  return parseSocialConfig(*content, file.string());
}

}  // namespace scenes::data
