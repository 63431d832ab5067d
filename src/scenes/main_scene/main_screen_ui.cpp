/*
 * Builds the main screen and its settings, exit and free-coins panels, and returns handles to the
 * pieces that other code fills or binds. One builder per area creates its widgets and records them
 * in the shared MainScreenUi. Buttons that the controller tells apart by name go into
 * `dispatched`; those with an operation or component of their own get a separate field. The ghost
 * toggle is the exception, as it is bound on the spot.
 */
#include "scenes/main_scene/main_screen_ui.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/navigation/ghost_setting_toggle.h"
#include "game/social/open_link.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/main_scene/menu_icons.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
namespace sprites = platform::sprites;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using ui::Layout;
using namespace kit::palette;

struct Promotion {
  std::string_view name;  // OpenLink's operation name, also the store page's key
  const char* caption;
  // A function and not a sprite, so the icon is requested when the button is built and not when
  // the table is.
  engine::SpriteRef (*icon)();
  Color color;
};

// Joins captions, icons and colours to OpenLink's promotions by position. A change of order there
// would put a caption on another promotion's button, so the two lists must be changed together.
// The names are views, so OpenLink's strings must last as long as this static table.
const std::array<Promotion, 4>& promotions() {
  static const std::array<Promotion, 4> list{{
      {game::OpenLink::promotions()[0].name, "TRUCKS", sprites::car, {0.85f, 0.30f, 0.18f, 1}},
      {game::OpenLink::promotions()[1].name, "BIKES", sprites::speedometer, {0.20f, 0.55f, 0.95f, 1}},
      {game::OpenLink::promotions()[2].name, "PARKING", sprites::car, {0.30f, 0.68f, 0.32f, 1}},
      {game::OpenLink::promotions()[3].name, "OFFROAD", sprites::nitroFlame, {0.62f, 0.36f, 0.86f, 1}},
  }};
  return list;
}

// The room the main screen is laid out for, canvas units: the logo clears the more-games card.
constexpr engine::Vec2 kMainDesign{1100, 624};

// The main screen's panels are shown with its banner.
const kit::ModalLook kWithBanner = kit::menuPanelLook({kit::AdSlot::Banner});

// The counters run from the left edge and the icon buttons from the right. The pills are 34 units
// apart: the first ends at 46 + 180 = 226 and the next starts at 260. The icons are placed every
// 82 units, 68 for the button and 14 for the gap. At the design width of 1100 the pills end at 624
// and the leftmost icon starts at 1100 - 270 - 68 = 762, so a further icon would still fit between
// them.
void topBar(SceneObject& bg, MainScreenUi& out) {
  out.coinsText = kit::counterPill(bg, "coinsText", Layout::at({0, 1}, {180, 54}, {46, -24}), sprites::coin())
                      .handle<engine::Text>();
  out.StarText = kit::counterPill(bg, "StarText", Layout::at({0, 1}, {150, 54}, {260, -24}), sprites::star())
                     .handle<engine::Text>();
  out.scoreText = kit::counterPill(bg, "scoreText", Layout::at({0, 1}, {180, 54}, {444, -24}), sprites::trophy(),
                                    Color::white())
                      .handle<engine::Text>();

  // Right to left: settings, sign-in, leaderboard, achievements.
  auto& setting = kit::iconButton(bg, "Setting", Layout::at({1, 1}, {68, 68}, {-24, -18}), sprites::gear(), kSteel);
  out.dispatched.push_back(setting.handle<engine::Button>());
  auto& signin = kit::iconButton(bg, "signin_btn", Layout::at({1, 1}, {68, 68}, {-106, -18}), menu::playerIcon(),
                                  kGreen);
  // Kept out of `dispatched` because the main scene passes this button to the sign-in component.
  out.signIn = signin.handle<engine::Button>();
  out.leaderboard = kit::iconButton(bg, "LeaderBoard", Layout::at({1, 1}, {68, 68}, {-188, -18}),
                                     menu::podiumIcon(), kBlue)
                        .handle<engine::Button>();
  out.achievements =
      kit::iconButton(bg, "Achievement", Layout::at({1, 1}, {68, 68}, {-270, -18}), sprites::trophy(), kOrange)
          .handle<engine::Button>();
}

void title(SceneObject& bg) {
  auto& logo = kit::label(bg, "Logo", Layout::at({0, 1}, {520, 96}, {40, -92}), "SKYRAMP", 88, kGold, true,
                           engine::TextAlignment::MiddleLeft);
  logo.setEffect(engine::TextEffect::Outline);
  logo.setEffectColor({0.35f, 0.12f, 0, 1});
  kit::label(bg, "Tagline", Layout::at({0, 1}, {520, 40}, {46, -176}), "STUNTS  -  RACES  -  FREE DRIVE", 24,
              kSoft, true, engine::TextAlignment::MiddleLeft);
}

void moreGames(SceneObject& bg, MainScreenUi& out) {
  // The height is tight: the card's top lies at 124 + 276 = 400 units from the bottom, and the
  // tagline ends at 624 - 176 - 40 = 408. Making the card taller by more than 8 units would run it
  // into the tagline at the design height.
  engine::Image& box = kit::card(bg, "MoreGamesCard", Layout::at({0, 0}, {236, 276}, {28, 124}), kCard, 22);
  SceneObject& c = box.gameObject();
  kit::label(c, "MoreGamesTitle", Layout::at({0.5f, 1}, {230, 34}, {0, -8}), "MORE GAMES", 24, kGold);
  int i = 0;
  for (const Promotion& p : promotions()) {
    // Fills a grid of two by two: entries 0 and 1 form the upper row, 2 and 3 the lower, with even
    // entries on the left. After the 0.95 factor the columns lie at -55.1 and 55.1. A fifth entry
    // would land on top of the third, since there is no third row.
    const float x = i % 2 == 0 ? -58.0f : 58.0f;
    const float y = i < 2 ? -46.0f : -134.0f;
    // The object takes the promotion's operation name, which is what the dispatcher goes by, so
    // the visible caption can change freely but this name cannot.
    auto& b = kit::iconButton(c, std::string(p.name), Layout::at({0.5f, 1}, {62, 62}, {x * 0.95f, y}), p.icon(), p.color,
                               {}, /*round=*/false);
    // The caption hangs below its button, 1 unit under the edge. In the upper row it ends at 46 +
    // 62 + 23 = 131 units from the card's top, 3 above the lower row's start at 134.
    kit::label(b.gameObject(), std::string(p.name) + "Caption", Layout::at({0.5f, 0}, {110, 22}, {0, -23}),
                p.caption, 15, kSoft);
    out.dispatched.push_back(b.handle<engine::Button>());
    ++i;
  }
  // The name matches the "MoreGames" key that the wiring puts into the store pages.
  auto& all = kit::textButton(c, "MoreGames", Layout::at({0.5f, 0}, {204, 40}, {0, 10}), "MORE GAMES", kBlue, 21);
  out.dispatched.push_back(all.handle<engine::Button>());
}

void bottomButtons(SceneObject& bg, MainScreenUi& out) {
  auto& play = kit::textButton(bg, "Play", Layout::at({0.5f, 0}, {330, 112}, {0, 34}), "PLAY", kGreen, 52);
  engine::Image& playIcon = ui::makeImage(play.gameObject(), "PlayIcon", Layout::at({0, 0.5f}, {64, 64}, {26, 0}),
                                          sprites::play());
  // The icon lies over the button, so it is kept from taking presses meant for the button.
  playIcon.setRaycastTarget(false);
  out.dispatched.push_back(play.handle<engine::Button>());

  auto& free = kit::iconButton(bg, "FreeCoins", Layout::at({1, 0}, {112, 112}, {-40, 60}), sprites::gift(),
                                kOrange, "FREE COINS");
  out.dispatched.push_back(free.handle<engine::Button>());
  // Button and caption stay under the more-games card: the top is at 40 + 72 = 112 and the card
  // starts at 124.
  auto& exit = kit::iconButton(bg, "Exit", Layout::at({0, 0}, {72, 72}, {28, 40}), sprites::close(), kRed);
  kit::label(exit.gameObject(), "ExitCaption", Layout::at({0, 0.5f}, {100, 40}, {84, 0}), "EXIT", 24,
              Color::white(), true, engine::TextAlignment::MiddleLeft);
  out.dispatched.push_back(exit.handle<engine::Button>());
}

// Lays out icon, caption and slider from left to right, with y as the row's top edge measured from
// the card's top. The slider runs from 0 to 1 and starts at 0.5 until something sets it.
engine::Slider& volumeRow(SceneObject& card, const char* name, const char* caption, engine::SpriteRef icon, float y) {
  engine::Image& picture = ui::makeImage(card, std::string(name) + "Icon", Layout::at({0, 1}, {48, 48}, {48, y}),
                                         std::move(icon));
  picture.setPreserveAspect(true);
  kit::label(card, std::string(name) + "Caption", Layout::at({0, 1}, {170, 48}, {110, y}), caption, 28,
              Color::white(), true, engine::TextAlignment::MiddleLeft);
  ui::SliderStyle style;
  style.track = kTrack;
  style.fill = {0.25f, 0.75f, 1, 1};
  style.handleWidth = 40;
  style.handleOverhang = 18;
  style.cornerRadius = 10;
  // The track is 22 high in a row of 48, so it is lowered by (48 - 22) / 2 = 13 to centre it on
  // the icon.
  return ui::makeSlider(card, name, Layout::at({0, 1}, {300, 22}, {290, y - 13}), 0, 1, 0.5f, style);
}

void settingsPanel(SceneObject& panels, MainScreenUi& out) {
  SceneObject& card = kit::modal(panels, "_settingPanel", {680, 600}, "SETTINGS", kWithBanner);
  // The field holds what panelOf gives for the card, not the card itself; the other panels here do
  // the same.
  out._settingPanel = kit::panelOf(card);
  out._musicSlider = volumeRow(card, "_musicSlider", "MUSIC", sprites::music(), -110).handle<engine::Slider>();
  out._SoundSlider = volumeRow(card, "_SoundSlider", "SOUND", sprites::volume(), -190).handle<engine::Slider>();

  kit::label(card, "QualityCaption", Layout::at({0.5f, 1}, {400, 40}, {0, -268}), "GRAPHICS", 28, kSoft);
  out.qualityDown = kit::iconButton(card, "QualityDown", Layout::at({0.5f, 1}, {68, 68}, {-190, -318}),
                                     sprites::arrowLeft(), kBlue)
                        .handle<engine::Button>();
  out.qualityUp = kit::iconButton(card, "QualityUp", Layout::at({0.5f, 1}, {68, 68}, {190, -318}),
                                   sprites::arrowRight(), kBlue)
                      .handle<engine::Button>();
  const char* names[] = {"LOW", "MEDIUM", "HIGH"};
  const Color colors[] = {{0.95f, 0.55f, 0.3f, 1}, kGold, kGreen};
  // The three plates lie on the same spot and start hidden, so whoever shows one must hide the
  // others. The index is the level: lowHigh[0] is LOW and lowHigh[2] is HIGH.
  for (size_t i = 0; i < 3; ++i) {
    engine::Image& plate =
        ui::makePanel(card, "lowHigh" + std::to_string(i), Layout::at({0.5f, 1}, {260, 64}, {0, -320}), kTrack, 18);
    kit::label(plate.gameObject(), "lowHigh" + std::to_string(i) + "Text", Layout::fill(), names[i], 34, colors[i]);
    plate.gameObject().setActive(false);
    out.lowHigh[i] = plate.gameObject().handle();
  }
  // The toggle component sits on the button's own object and the listener calls it directly, so
  // this button needs no controller and is not recorded in the result.
  engine::Button& ghost =
      kit::textButton(card, "GhostToggle", Layout::at({0.5f, 1}, {300, 56}, {0, -404}), "GHOST: ON", kSteel, 28);
  auto& ghostToggle = ghost.gameObject().addComponent<game::nav::GhostSettingToggle>();
  ghost.onClick.addListener(
      [h = ghostToggle.handle<game::nav::GhostSettingToggle>()](engine::Button&) {
        if (game::nav::GhostSettingToggle* t = h.get()) t->toggle();
      });
  // Rate-us and options are separate fields because the main scene attaches their behaviour after
  // the build.
  out.rateUs = kit::textButton(card, "RateUs", Layout::at({0.5f, 0}, {290, 72}, {-160, 30}), "RATE US", kOrange, 32)
                   .handle<engine::Button>();
  out.options = kit::textButton(card, "Options", Layout::at({0.5f, 0}, {290, 72}, {160, 30}), "OPTIONS", kBlue, 32)
                    .handle<engine::Button>();
  // The positive offsets push the button 20 units past the card's top right corner.
  auto& close = kit::iconButton(card, "SettingExit", Layout::at({1, 1}, {64, 64}, {20, 20}), sprites::close(), kRed);
  out.dispatched.push_back(close.handle<engine::Button>());
}

// Both answers go through the dispatcher, so their object names "Yes" and "No" are part of the
// contract with it.
void exitPanel(SceneObject& panels, MainScreenUi& out) {
  SceneObject& card = kit::modal(panels, "_exitPanel", {620, 330}, "QUIT GAME?", kWithBanner);
  out._exitPanel = kit::panelOf(card);
  kit::label(card, "ExitQuestion", Layout::at({0.5f, 1}, {560, 60}, {0, -100}), "Do you really want to leave?", 30,
              kSoft, false);
  auto& yes = kit::textButton(card, "Yes", Layout::at({0.5f, 0}, {220, 88}, {-130, 36}), "YES", kRed, 36);
  auto& no = kit::textButton(card, "No", Layout::at({0.5f, 0}, {220, 88}, {130, 36}), "NO", kGreen, 36);
  out.dispatched.push_back(yes.handle<engine::Button>());
  out.dispatched.push_back(no.handle<engine::Button>());
}

// What an offer card shows. The coins and views are used here for labels alone; changing them does
// not alter what is counted or paid.
struct Offer {
  const char* button;  // the offer's watch operation
  const char* coins;
  int views;
};

// The position is the offer's slot in freeCoinsOffers. The number in a button name is not the
// amount on the card: "WatchAdFor2000" shows 5000 coins and 5 views. Treat the names as keys and
// leave them as they are when an amount changes.
constexpr Offer kOffers[] = {{"WatchAdFor2000", "5000", 5},
                             {"WatchAdFor5000", "10000", 10},
                             {"WatchAdFor15000", "15000", 15},
                             {"WatchAdFor50000", "20000", 20}};

void freeCoinsPanel(SceneObject& panels, MainScreenUi& out) {
  SceneObject& card = kit::modal(panels, "freeCoinsPanel", {940, 470}, "FREE COINS", kWithBanner);
  out.freeCoinsPanel = kit::panelOf(card);
  kit::label(card, "FreeCoinsHint", Layout::at({0.5f, 1}, {860, 36}, {0, -86}),
              "Watch short videos - every few views pay a pile of coins!", 24, kSoft, false);
  out.TotalCoinsText =
      kit::counterPill(card, "TotalCoinsText", Layout::at({0, 1}, {170, 50}, {46, -24}), sprites::coin()).handle<engine::Text>();
  // The count must agree with both kOffers and the freeCoinsOffers array. Object names count from
  // 1, so slot 0 is "FreeCash1".
  for (size_t i = 0; i < 4; ++i) {
    const Offer& o = kOffers[i];
    const std::string n = std::to_string(i + 1);
    // Centres four cards around the middle: x is -321, -107, 107 and 321. With cards 196 wide the
    // step of 214 leaves gaps of 18, and the outer edges at 321 + 98 = 419 stay inside the card's
    // half width of 470.
    const float x = (static_cast<float>(i) - 1.5f) * 214;
    engine::Image& box = kit::card(card, "FreeCash" + n, Layout::at({0.5f, 0}, {196, 270}, {x, 34}), kTrack, 20);
    SceneObject& b = box.gameObject();
    ui::makeImage(b, "FreeCashCoin" + n, Layout::at({0.5f, 1}, {72, 72}, {0, -14}), sprites::coin()).setPreserveAspect(true);
    kit::label(b, "FreeCashAmount" + n, Layout::at({0.5f, 1}, {180, 44}, {0, -90}), o.coins, 38, kGold);
    SceneObject& row = ui::makeRect(b, "FreeCashViews" + n, Layout::at({0.5f, 1}, {180, 34}, {0, -138})).gameObject();
    // The count of views is a text of its own, so it can be updated without touching the target
    // beside it. It is aligned right and the target left, so the two read as one, such as "0 / 5".
    engine::Text& seen = kit::label(row, "AdsText" + n, Layout::at({0, 0.5f}, {80, 34}), "0", 26, Color::white(), true,
                                     engine::TextAlignment::MiddleRight);
    kit::label(row, "FreeCashTarget" + n, Layout::at({1, 0.5f}, {96, 34}), "/ " + std::to_string(o.views), 26, kSoft,
                true, engine::TextAlignment::MiddleLeft);
    auto& watch = kit::textButton(b, o.button, Layout::at({0.5f, 0}, {164, 62}, {0, 16}), "WATCH", kGreen, 28);
    // The watch button is stored with its offer and left out of `dispatched`; adding it there as
    // well would send each press to ButtonClick too.
    out.freeCoinsOffers[i] = {b.handle(), seen.handle<engine::Text>(), watch.handle<engine::Button>()};
  }
  auto& back = kit::iconButton(card, "Back", Layout::at({1, 1}, {64, 64}, {20, 20}), sprites::close(), kRed);
  out.dispatched.push_back(back.handle<engine::Button>());

  // The popup hangs on the panel canvas beside the free-coins panel and not inside it, so each is
  // shown and hidden separately.
  SceneObject& popup = kit::modal(panels, "FreeCashPopup", {520, 320}, "YOU GOT", kWithBanner);
  out.FreeCashPopup = kit::panelOf(popup);
  ui::makeImage(popup, "FreeCashPopupCoin", Layout::at({0.5f, 1}, {64, 64}, {-110, -104}), sprites::coin());
  out.FreeCashText = kit::label(popup, "FreeCashText", Layout::at({0.5f, 1}, {260, 64}, {40, -104}), "0", 52, kGold)
                         .handle<engine::Text>();
  out.closeFreeCashPopup = kit::textButton(popup, "CloseFreeCashPopup", Layout::at({0.5f, 0}, {220, 76}, {0, 30}),
                                            "COLLECT", kGreen, 30)
                               .handle<engine::Button>();
}

}  // namespace

// Builds everything in one pass and returns handles by value, so the result can be copied and does
// not own the widgets. The screen's parts go under the background and the modal panels under
// `panels`, so hiding the background leaves an open panel visible.
MainScreenUi buildMainScreenUi(SceneObject& screen, SceneObject& panels) {
  const engine::World::BuildScope scope(screen.world());
  MainScreenUi out;
  // The main screen and its panels show the top banner (ShowBanner); on wide phones what it
  // leaves is lower than the screen's design, which is then drawn smaller.
  SceneObject& bg = kit::safeArea(screen, {kit::AdSlot::Banner}, "MainBg", kMainDesign);
  out.MainBg = bg.handle();
  // Several builders append to out.dispatched, but the wiring binds its entries alike, so the
  // order of these calls does not affect which operation a button gets.
  topBar(bg, out);
  title(bg);
  moreGames(bg, out);
  bottomButtons(bg, out);
  settingsPanel(panels, out);
  exitPanel(panels, out);
  freeCoinsPanel(panels, out);
  return out;
}

}  // namespace scenes
