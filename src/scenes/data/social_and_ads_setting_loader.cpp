/*
 * Fills the ads settings from a JSON object whose fields may be left out. The file and text entry
 * points share one function, which passes an opening failure on or hands the document's root to
 * the field reader. That field reader is public, so the same fields can also be read from an
 * object inside a larger document.
 */
#include "scenes/data/social_and_ads_setting_loader.h"

namespace scenes::data {

namespace {

// TopRight has to stay the highest position: one numbered above it would be outside the accepted
// range.
constexpr int kLastPosition = static_cast<int>(Ostrel::BannersPosition::TopRight);

Result<Ostrel::SocialAndAdsSetting> read(Result<JsonReader> reader) {
  if (!reader) return Result<Ostrel::SocialAndAdsSetting>::failure(reader.error());
  ObjectReader root = reader->root();
  Ostrel::SocialAndAdsSetting s = readSocialAndAdsSetting(root);
  return reader->finish(std::move(s));
}

}  // namespace

Ostrel::SocialAndAdsSetting readSocialAndAdsSetting(ObjectReader& o) {
  Ostrel::SocialAndAdsSetting s;
  s.adFailedCounterLimit = o.getInt("adFailedCounterLimit", s.adFailedCounterLimit, {0, 1000});
  // Text fields pass no default of their own, unlike the numbers and positions around them.
  s.adMobBannerSimpleAllID = o.getString("adMobBannerSimpleAllID");
  s.bannerSimplePosition = o.getEnum("bannerSimplePosition", s.bannerSimplePosition, 0, kLastPosition);
  s.adMobBannerSimpleAllID02 = o.getString("adMobBannerSimpleAllID02");
  s.bannerSimplePosition02 = o.getEnum("bannerSimplePosition02", s.bannerSimplePosition02, 0, kLastPosition);
  s.adMobBannerRectAllID = o.getString("adMobBannerRectAllID");
  s.bannerRectPosition = o.getEnum("bannerRectPosition", s.bannerRectPosition, 0, kLastPosition);
  s.admobInterstitialAllID = o.getString("admobInterstitialAllID");
  s.admobRewardedAllID = o.getString("admobRewardedAllID");
  s.tamselAppID = o.getString("tamselAppID");
  s.tamselVideoID = o.getString("tamselVideoID");
  s.tamselRewardVideoID = o.getString("tamselRewardVideoID");
  o.rejectUnknownKeys();
  return s;
}

Result<Ostrel::SocialAndAdsSetting> loadSocialAndAdsSetting(const std::filesystem::path& file) {
  return read(JsonReader::openFile(file));
}

Result<Ostrel::SocialAndAdsSetting> parseSocialAndAdsSetting(std::string_view text, std::string sourceName) {
  return read(JsonReader::fromText(text, std::move(sourceName)));
}

}  // namespace scenes::data
