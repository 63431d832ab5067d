/*
 * Builds the garage's widgets from the vehicle catalogue and returns their handles in one
 * GarageUi. The showroom controls go under a single hidden root on the menu canvas, while the
 * confirmation, refusal and loading panels go on the canvas passed as panels. Per-vehicle widgets
 * are appended in catalogue order, so one vehicle number indexes the names, property panels, bars,
 * frames and thumbnails alike. No click handlers are bound here; the caller works through the
 * returned handles.
 */
#include "scenes/main_scene/garage_ui.h"

#include <cctype>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/model/car_catalogue.h"
#include "game/navigation/loading_garage.h"
#include "game/profile/profile_keys.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/cars/car_model_info.h"
#include "scenes/main_scene/button_sprites.h"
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

constexpr float kThumbWidth = 116;
constexpr float kThumbHeight = 104;
constexpr float kThumbGap = 10;
constexpr float kStripHeight = 132;
constexpr float kStandTravel = 1.5f;  // the stand moves this far toward or away from the camera

// Takes red from the top byte of a 0xRRGGBB value, then green and blue, with alpha always 1:
// 0xff8000 gives about (1, 0.5, 0, 1).
Color rgb(std::uint32_t hex) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, 1};
}

std::string indexed(const char* name, int v) { return name + std::to_string(v); }

std::string upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold. It works byte by byte, so it suits single-byte letters
  // only.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void topBar(SceneObject& bg, GarageUi& out) {
  out.back = kit::iconButton(bg, "GarageBack", Layout::at({0, 1}, {68, 68}, {24, -18}), sprites::arrowLeft(), kSteel)
                 .handle<engine::Button>();
  kit::label(bg, "GarageTitle", Layout::at({0, 1}, {260, 68}, {108, -18}), "GARAGE", 44, Color::white(), true,
              engine::TextAlignment::MiddleLeft);
  // The counters are laid out from the right edge. Each offset is the one before plus that pill's
  // width and a gap of 26: 24 + 180 + 26 = 230, then 230 + 140 + 26 = 396. Widening a pill means
  // moving those to its left.
  out.totalCoins = kit::counterPill(bg, "totalCoins", Layout::at({1, 1}, {180, 54}, {-24, -24}), sprites::coin())
                       .handle<engine::Text>();
  out.totalStarText = kit::counterPill(bg, "totalStarText", Layout::at({1, 1}, {140, 54}, {-230, -24}), sprites::star())
                          .handle<engine::Text>();
  out.totalCarSoretext = kit::counterPill(bg, "totalCarSoretext", Layout::at({1, 1}, {170, 54}, {-396, -24}),
                                           sprites::trophy(), Color::white())
                             .handle<engine::Text>();
}

void carNames(SceneObject& bg, const data::VehicleCatalogue& catalogue, GarageUi& out) {
  // The upgrade screen hides them: its panel covers the right half of a centred name.
  SceneObject& names = ui::makeRect(bg, "upgradeHide", Layout::fill()).gameObject();
  out.upgradeHide = names.handle();
  // One label per vehicle at the same spot, all built hidden, so only one should be shown at a
  // time. CarsNames[v] belongs to vehicle v because nothing is skipped in this loop.
  for (size_t i = 0; i < catalogue.vehicles.size(); ++i) {
    const int v = static_cast<int>(i);
    const data::CatalogueVehicle& car = catalogue.vehicles[i];
    engine::Text& name = kit::label(names, indexed("CarsNames", v), Layout::at({0.5f, 1}, {560, 64}, {0, -92}),
                                     car.name, 54, Color::white());
    name.setEffect(engine::TextEffect::Outline);
    name.setEffectColor({0.05f, 0.08f, 0.2f, 1});
    // The class line is a child of the name label, so it is shown and hidden with it and needs no
    // handle of its own.
    kit::label(name.gameObject(), indexed("CarClass", v), Layout::at({0.5f, 0}, {420, 34}, {0, -30}),
                upper(std::string(carModelInfo(car.model).className)) + " CLASS", 24, kGold);
    name.gameObject().setActive(false);
    out.CarsNames.push_back(name.gameObject().handle());
  }
}

// The icon is a function rather than a sprite, so setting up the static table below makes no
// sprites; each one is fetched when a property panel is built.
struct StatRow {
  const char* caption;
  const char* barName;
  const char* textName;
  engine::SpriteRef (*icon)();
};

// In GarageUi::stats order.
const std::array<StatRow, 4> kRows{{
    {"SPEED", "speedProperty", "speedText", sprites::speedometer},
    {"NITRO", "nitroProperty", "nitroText", sprites::nitroFlame},
    {"ACCEL", "accelProperty", "accelText", sprites::arrowRight},
    {"HANDLING", "strProperty", "steeringText", menu::steeringIcon},
}};

void purchaseColumn(SceneObject& controls, GarageUi& out) {
  SceneObject& column = ui::makeRect(controls, "BuyColumn", Layout::at({1, 0.5f}, {260, 360}, {-28, 30})).gameObject();

  // The star badge and the price label below have the same size and position in the column. Both
  // start hidden, and showing them together would draw one over the other.
  engine::Image& star = ui::makePanel(column, "CarStar", Layout::at({0.5f, 1}, {240, 64}, {0, 0}), kBar, 32);
  ui::makeImage(star.gameObject(), "CarStarIcon", Layout::at({0, 0.5f}, {60, 60}, {6, 0}), sprites::star());
  out.CarStarText = kit::label(star.gameObject(), "CarStarText", Layout::fill(72, 0, 14, 0), "20", 36, kGold, true,
                                engine::TextAlignment::MiddleLeft)
                        .handle<engine::Text>();
  kit::label(star.gameObject(), "CarStarCaption", Layout::fill(72, 0, 16, 0), "STARS", 20, kSoft, true,
              engine::TextAlignment::MiddleRight);
  star.gameObject().setActive(false);
  out.CarStar = star.gameObject().handle();

  engine::Image& price = ui::makePanel(column, "priceLabel", Layout::at({0.5f, 1}, {240, 64}, {0, 0}), kBar, 32);
  ui::makeImage(price.gameObject(), "priceIcon", Layout::at({0, 0.5f}, {56, 56}, {8, 0}), sprites::coin());
  out.priceText = kit::label(price.gameObject(), "priceText", Layout::fill(70, 0, 18, 0), "0", 36, kGold, true,
                              engine::TextAlignment::MiddleRight)
                      .handle<engine::Text>();
  price.gameObject().setActive(false);
  out.priceLabel = price.gameObject().handle();

  ui::ButtonStyle next;
  // White tint and square corners leave the look to the sprite, which already carries the pill's
  // shape and colour. The caption on top starts empty and hidden.
  next.color = Color::white();
  next.cornerRadius = 0;
  next.sprite = menu::nextButtonSprite();
  // The column stacks downwards with gaps of 16: the 64 high label, this button at 64 + 16 = 80,
  // Upgrade at 80 + 96 + 16 = 192 and the classic garage button at 192 + 70 + 16 = 278. A height
  // changed here shifts every offset after it.
  engine::Button& nextbtn = ui::makeButton(column, "nextbtn", Layout::at({0.5f, 1}, {240, 96}, {0, -80}), "", next);
  nextbtn.gameObject().getComponent<engine::Image>()->setPreserveAspect(true);
  out.nextbtn = nextbtn.gameObject().handle();
  engine::Text& caption = kit::label(nextbtn.gameObject(), "nextbtnText", Layout::fill(16, 12, 16, 4), "", 36);
  caption.gameObject().setActive(false);
  out.buyCaption = caption.handle<engine::Text>();

  out.upgradeBtn = kit::textButton(column, "Upgrade", Layout::at({0.5f, 1}, {240, 70}, {0, -192}), "UPGRADE", kBlue, 32)
                       .gameObject()
                       .handle();
  out.classicGarage =
      kit::textButton(column, "ClassicGarage", Layout::at({0.5f, 1}, {240, 46}, {0, -278}), "CLASSIC GARAGE", kSteel, 20)
          .handle<engine::Button>();
}

void standSlider(SceneObject& controls, engine::PrefStore* prefs, GarageUi& out) {
  // The row starts 14 above the thumbnail strip, at 132 + 14 = 146, so it follows the strip's
  // height.
  SceneObject& row = ui::makeRect(controls, "StandRow", Layout::at({0, 0}, {300, 60}, {28, kStripHeight + 14})).gameObject();
  kit::label(row, "StandCaption", Layout::at({0, 0.5f}, {100, 40}), "STAND", 22, kSoft, true,
              engine::TextAlignment::MiddleLeft);
  ui::SliderStyle style;
  style.track = kTrack;
  style.fill = {0.25f, 0.75f, 1, 1};
  style.handleWidth = 30;
  // The slider opens at the saved offset, or in the middle of its -1.5 to 1.5 range when there is
  // no preference store. This function only reads the value; saving a change is left to whoever
  // uses the slider.
  const float stored = prefs != nullptr ? prefs->getFloat(game::profile::kCarParentPosChanger) : 0.0f;
  out.standOffset = ui::makeSlider(row, "StandOffset", Layout::at({0, 0.5f}, {190, 16}, {100, 0}), -kStandTravel,
                                   kStandTravel, stored, style)
                        .handle<engine::Slider>();
}

void thumbnailStrip(SceneObject& controls, const data::VehicleCatalogue& catalogue, GarageUi& out) {
  const size_t count = catalogue.vehicles.size();
  // Each thumbnail takes its width plus one gap, and one more gap closes the row: ten cars need 10
  // * 126 + 10 = 1270. An empty catalogue leaves a length of 10 and no thumbnails.
  const float length = static_cast<float>(count) * (kThumbWidth + kThumbGap) + kThumbGap;
  ui::ScrollStripOptions options;
  options.contentLength = length;
  options.contentName = "Cars";
  // A bar across the whole bottom edge behind the strip, whatever the screen's width.
  ui::makePanel(controls, "CarStripBar", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kStripHeight}}, {0.03f, 0.05f, 0.1f, 0.78f})
      .setRaycastTarget(false);
  // Across the screen: all ten cars fit without scrolling on the reference screen, and scroll
  // on narrower ones.
  engine::ScrollRect& strip = ui::makeScrollStrip(
      controls, "CarStrip", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, kStripHeight}}, options);
  strip.setMovementType(engine::ScrollMovement::Clamped);
  out.strip = strip.handle<engine::ScrollRect>();
  SceneObject& content = strip.content()->gameObject();
  for (size_t i = 0; i < count; ++i) {
    const int v = static_cast<int>(i);
    const data::CatalogueVehicle& car = catalogue.vehicles[i];
    // Starts after the leading gap, using the same step as the content length. With ten cars the
    // last slot begins at 10 + 9 * 126 = 1144 and ends at 1260, which leaves the closing gap of
    // 10.
    const float x = kThumbGap + static_cast<float>(i) * (kThumbWidth + kThumbGap);
    SceneObject& slot = ui::makeRect(content, indexed("Slot", v), Layout::at({0, 0.5f}, {kThumbWidth, kThumbHeight}, {x, 0}))
                            .gameObject();
    // The frame reaches 5 beyond the slot on each side and is made before the button, so the
    // button covers its middle and a gold rim remains. Two neighbouring frames would just meet in
    // the gap of 10, so a wider rim needs a wider gap.
    engine::Image& frame = ui::makePanel(slot, indexed("highlighter", v), Layout::fill(-5), kGold, 20);
    frame.setRaycastTarget(false);
    frame.gameObject().setActive(false);
    out.highlighter.push_back(frame.handle<engine::Image>());

    ui::ButtonStyle style;
    style.color = {0.12f, 0.16f, 0.27f, 1};
    style.cornerRadius = 16;
    engine::Button& thumb = ui::makeButton(slot, indexed("Car", v), Layout::fill(), "", style);
    engine::Image& picture = ui::makeImage(thumb.gameObject(), indexed("CarPicture", v),
                                           Layout::at({0.5f, 1}, {96, 48}, {0, -12}), sprites::car(), rgb(car.color));
    picture.setPreserveAspect(true);
    // The picture sits on the button but is no raycast target, so a tap on it still counts for the
    // button; the frame and badge are set the same way.
    picture.setRaycastTarget(false);
    kit::label(thumb.gameObject(), indexed("CarLabel", v), Layout::at({0.5f, 0}, {kThumbWidth - 8, 30}, {0, 8}),
                car.name, 20, Color::white());
    // Only cars that need stars get a badge. It has no handle in GarageUi, so the thumbnails stay
    // aligned with the vehicle numbers whether or not it is made. The badge rises 8 above the
    // slot, inside the margin of (132 - 104) / 2 = 14 that the strip leaves.
    if (car.car.starsNeeded > 0) {
      engine::Image& badge = ui::makePanel(thumb.gameObject(), indexed("CarStarBadge", v),
                                           Layout::at({1, 1}, {58, 26}, {4, 8}), {0.55f, 0.35f, 0, 0.95f}, 13);
      badge.setRaycastTarget(false);
      ui::makeImage(badge.gameObject(), indexed("CarStarBadgeIcon", v), Layout::at({0, 0.5f}, {24, 24}, {2, 0}),
                    sprites::star())
          .setRaycastTarget(false);
      kit::label(badge.gameObject(), indexed("CarStarBadgeText", v), Layout::fill(26, 0, 4, 0), car.starText, 17,
                  Color::white());
    }
    out.thumbnails.push_back(thumb.handle<engine::Button>());
  }
}

void unlockPanels(SceneObject& panels, GarageUi& out) {
  SceneObject& confirm = kit::modal(panels, "UnlockPanel", {640, 340}, "UNLOCK THIS CAR?");
  // The content goes into the box that modal returns, but the handle kept for showing and hiding
  // is the panel around it, taken through panelOf. The refusal panel below follows the same
  // pattern.
  out.UnlockPanel = kit::panelOf(confirm);
  kit::label(confirm, "UnlockQuestion", Layout::at({0.5f, 1}, {580, 60}, {0, -100}),
              "Spend your coins on this car?", 30, kSoft, false);
  // The two 230 wide buttons are centred 130 to either side of the middle, which leaves 30 between
  // BUY and CANCEL.
  out.unlockYes = kit::textButton(confirm, "UnlockYes", Layout::at({0.5f, 0}, {230, 88}, {-130, 36}), "BUY", kGreen, 36)
                      .handle<engine::Button>();
  out.unlockNo = kit::textButton(confirm, "UnlockNo", Layout::at({0.5f, 0}, {230, 88}, {130, 36}), "CANCEL", kRed, 32)
                     .handle<engine::Button>();

  SceneObject& refuse = kit::modal(panels, "lockPanel", {640, 340}, "NOT YET!", kit::menuPanelLook({}, kRed));
  out.lockPanel = kit::panelOf(refuse);
  ui::makeImage(refuse, "lockPanelIcon", Layout::at({0.5f, 1}, {72, 72}, {0, -96}), sprites::padlock())
      .setPreserveAspect(true);
  kit::label(refuse, "Insufficient", Layout::at({0.5f, 1}, {580, 50}, {0, -178}), "Insufficient Coins", 34, kGold);
  out.lockOk = kit::textButton(refuse, "LockOk", Layout::at({0.5f, 0}, {220, 80}, {0, 30}), "OK", kBlue, 36)
                   .handle<engine::Button>();
}

void loadingPanel(SceneObject& panels, GarageUi& out) {
  engine::Image& screen = ui::makePanel(panels, "loading", Layout::fill(), {0.03f, 0.05f, 0.11f, 1});
  SceneObject& s = screen.gameObject();
  kit::label(s, "LoadingTitle", Layout::centered({700, 90}, {0, 60}), "LOADING...", 60, Color::white());
  ui::makePanel(s, "LoadingTrack", Layout::centered({620, 28}, {0, -30}), kTrack, 14);
  // Despite its object name this is a filled image, not a Slider. It has the same rectangle as the
  // track made just before it, so the unfilled part shows the track.
  engine::Image& bar = ui::makePanel(s, "slider", Layout::centered({620, 28}, {0, -30}), kGold, 14);
  bar.setImageType(engine::ImageType::Filled);
  bar.setFillMethod(engine::FillMethod::Horizontal);
  // The starting fill and the "22%" text below state the same progress, so change them together.
  bar.setFillAmount(0.22f);
  engine::Text& progress = kit::label(s, "ProgressText", Layout::centered({200, 50}, {0, -84}), "22%", 32, kSoft);
  // The component sits on the panel itself and gets its bar and text before the panel is hidden,
  // so both are set by the time the panel is first shown.
  auto& filler = s.addComponent<game::Loading_Garage>();
  filler.slider = bar.handle<engine::Image>();
  filler.ProgressText = progress.handle<engine::Text>();
  s.setActive(false);
  out.loading = s.handle();
}

}  // namespace

// Each call appends one bar and one text per stat, plus one figures line, to out. The vehicle
// number only goes into the object names, so callers must go through the vehicles in order from 0
// for the vector positions to match.
SceneObject& buildPropertyPanel(SceneObject& parent, int vehicle, GarageUi& out) {
  engine::Image& box = kit::card(parent, indexed("properties", vehicle), Layout::at({0, 0.5f}, {420, 284}, {28, 36}));
  SceneObject& c = box.gameObject();
  kit::label(c, indexed("PerformanceTitle", vehicle), Layout::at({0.5f, 1}, {360, 36}, {0, -10}), "PERFORMANCE", 24,
              kGold);
  // Rows step down by 46 from -56: -56, -102, -148 and -194. That leaves y at -240 for the figures
  // line, which runs from -244 to -274 inside the 284 high card.
  float y = -56;
  // The range texts run up to "21.5 - 22.5" (handling): their box takes what the bars leave.
  for (std::size_t s = 0; s < kRows.size(); ++s) {
    const StatRow& row = kRows[s];
    // Rows are 42 high, so the 30 high icon drops by 6 and the 14 high bar by 14 to sit in the
    // middle of the row.
    engine::Image& icon = ui::makeImage(c, indexed(row.caption, vehicle) + "Icon", Layout::at({0, 1}, {30, 30}, {16, y - 6}),
                                        row.icon(), kSoft);
    icon.setPreserveAspect(true);
    kit::label(c, indexed(row.caption, vehicle) + "Caption", Layout::at({0, 1}, {120, 42}, {52, y}), row.caption, 20,
                Color::white(), true, engine::TextAlignment::MiddleLeft);
    // The bar spans 194 to 310 across the 420 wide card, and the range text starts at 420 - 10 -
    // 100 = 310. They touch without overlapping, so widening either one needs room from the other.
    ui::makePanel(c, indexed(row.barName, vehicle) + "Track", Layout::at({0, 1}, {116, 14}, {194, y - 14}), kTrack, 7);
    engine::Image& fill =
        ui::makePanel(c, indexed(row.barName, vehicle), Layout::at({0, 1}, {116, 14}, {194, y - 14}), {0.25f, 0.78f, 1, 1}, 7);
    fill.setImageType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setFillAmount(0);
    // The row index picks the stat, so kRows must keep the order of GarageUi::stats or values
    // would land on the wrong bar.
    out.stats[s].property.push_back(fill.handle<engine::Image>());
    engine::Text& range = kit::label(c, indexed(row.textName, vehicle), Layout::at({1, 1}, {100, 42}, {-10, y}), "", 17,
                                      kSoft, false, engine::TextAlignment::MiddleRight);
    out.stats[s].text.push_back(range.handle<engine::Text>());
    y -= 46;
  }
  engine::Text& figures = kit::label(c, indexed("figuresText", vehicle), Layout::at({0.5f, 1}, {390, 30}, {0, y - 4}), "", 17,
                                     kGold, false, engine::TextAlignment::MiddleCenter);
  out.figures.push_back(figures.handle<engine::Text>());
  // Returned hidden, with empty bars and texts; the caller fills it in and shows the panel of the
  // vehicle it wants.
  c.setActive(false);
  return c;
}

GarageUi buildGarageUi(SceneObject& screen, SceneObject& panels, const data::VehicleCatalogue& catalogue) {
  engine::World& world = screen.world();
  const engine::World::BuildScope scope(world);
  GarageUi out;
  SceneObject& bg = ui::makeRect(screen, "CarBg", Layout::fill()).gameObject();
  out.CarBg = bg.handle();
  topBar(bg, out);
  carNames(bg, catalogue, out);

  SceneObject& property = ui::makeRect(bg, "property", Layout::fill()).gameObject();
  out.property = property.handle();
  // Going through the catalogue in order keeps properties[v], the stat vectors and figures on the
  // same vehicle. A panel is visible only when it, the "property" parent and CarBg are all active.
  for (size_t i = 0; i < catalogue.vehicles.size(); ++i)
    out.properties.push_back(buildPropertyPanel(property, static_cast<int>(i), out).handle());
  property.setActive(false);

  engine::Image& lock = ui::makeImage(bg, "_lock", Layout::at({0.5f, 0.5f}, {104, 104}, {0, 60}), sprites::padlock());
  lock.setPreserveAspect(true);
  // The padlock lies over the middle of the showroom and must not take taps.
  lock.setRaycastTarget(false);
  lock.gameObject().setActive(false);
  out._lock = lock.gameObject().handle();

  // The buy column, the stand slider and the thumbnail strip share this parent, so one switch
  // hides all three. The top bar, property panels and padlock sit outside it and are not affected.
  SceneObject& controls = ui::makeRect(bg, "disableonUpgrade", Layout::fill()).gameObject();
  out.disableonUpgrade = controls.handle();
  purchaseColumn(controls, out);
  standSlider(controls, world.service<engine::PrefStore>(), out);
  thumbnailStrip(controls, catalogue, out);
  // The whole garage screen starts hidden, whatever its children's own state. The panels built
  // next are not under CarBg, so showing or hiding it does not touch them.
  bg.setActive(false);

  unlockPanels(panels, out);
  loadingPanel(panels, out);
  return out;
}

}  // namespace scenes
