/*
 * Builds the level selection screen for both level families with one shared function; the two
 * public builders differ in the FamilyLook they pass. A card is made per level, and its handles go
 * to a game::levelselection component in level order, so one index means the same card in levels,
 * locked and cardResults. Name and picture come from the checked level where there is one,
 * otherwise the card falls back to the family's picture. At the end the collected buttons are
 * bound to the component's methods through a table keyed by object name, so the names given to the
 * buttons and those in the table must agree.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/navigation/levelselection.h"
#include "game/profile/profile_keys.h"
#include "platform/sprites/sprite_library.h"
#include "scenes/data/assets_folder.h"
#include "scenes/data/level_library.h"
#include "scenes/data/level_loader.h"
#include "scenes/navigation/level_card_pictures.h"
#include "scenes/navigation/navigation_pictures.h"
#include "scenes/navigation/navigation_scenes.h"
#include "scenes/ui_kit/safe_area.h"
#include "scenes/ui_kit/screen_parts.h"
#include "scenes/ui_kit/widgets.h"
#include "scenes/navigation/screen_buttons.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using ui::Layout;

// Holds what differs between the two screens: family selects the level files, while picture serves
// both as the fallback on cards and as the loading picture.
struct FamilyLook {
  const char* title;
  Color rim;
  size_t picture;  // of art::loadingPictures()
  LevelFamily family;
};
// The picture numbers 0 and 1 rely on the order of art::loadingPictures(), which is racing, stunt,
// night.
const FamilyLook kRacing{"RACING LEVELS", kit::kBlue, 0, LevelFamily::Racing};
const FamilyLook kStunt{"STUNT LEVELS", kit::kOrange, 1, LevelFamily::Stunt};

// The level as the start-up check read it; nothing when the run has no such check.
std::shared_ptr<const LaidOutLevel> checkedLevel(const engine::World& w, LevelFamily family, int i) {
  const data::LevelLibrary* library = w.service<data::LevelLibrary>();
  // A null result is a normal case for the callers: the card is then built without a name and with
  // the family's picture.
  if (library == nullptr) return nullptr;
  return library->find(data::assetsFolder() / "levels" / data::levelFileName(family, i));
}

// The strip: three cards in view. Its scroll positions are saved by the level scenes (about
// 404 units a level, the last three sharing the end position -4871.283), so the pitch and the
// content length are matched to them.
constexpr engine::Vec2 kViewport{1212, 390};
// With a pitch of 404, cards 360 wide stand 44 units apart. The third one ends at 30 + 2 * 404 +
// 360 = 1198, just inside the viewport's 1212.
constexpr engine::Vec2 kCard{360, 370};
constexpr float kPitch = 404;
constexpr float kLead = 30;
// The strip can scroll by its content length minus the viewport, so adding the viewport's width
// makes the furthest position exactly 4871.283. With fifteen levels the last card ends at 30 + 14
// * 404 + 360 = 6046, within the 6083.283 units of content.
constexpr float kContentLength = 4871.283f + kViewport.x;

// A finished level's stars and best time, right of the level number; levelselection shows it
// for a finished level and fills it in.
game::levelselection::CardResult bestResultPanel(engine::SceneObject& card, const std::string& n) {
  game::levelselection::CardResult result;
  engine::SceneObject& panel =
      ui::makeRect(card, "levels" + n + "Result", Layout::at({1, 1}, {180, 148}, {-12, -204})).gameObject();
  engine::SceneObject& stars = ui::makeRect(panel, "levels" + n + "Stars", Layout::at({0.5f, 1}, {180, 48})).gameObject();
  for (size_t s = 0; s < result.stars.size(); ++s) {
    // The cast comes before the subtraction because s is unsigned and 0 - 1 would wrap. Stars 0, 1
    // and 2 land at -58, 0 and 58.
    const float x = (static_cast<float>(s) - 1) * 58;
    result.stars[s] = kit::picture(stars, "levels" + n + "Star" + std::to_string(s), Layout::centered({48, 48}, {x, 0}),
                                   platform::sprites::starEmpty())
                          .handle<engine::Image>();
  }
  kit::label(panel, "levels" + n + "BestCaption", Layout::at({0.5f, 1}, {180, 26}, {0, -56}), "BEST TIME", 20,
             kit::kSoft);
  result.time = kit::label(panel, "levels" + n + "Best", Layout::at({0.5f, 1}, {180, 48}, {0, -84}), "", 36, kit::kGold)
                    .handle<engine::Text>();
  result.panel = panel.handle();
  // Hides stars, caption and time as one block, so a single handle is enough to show the result.
  panel.setActive(false);
  return result;
}

// Appends to selection.cardResults and selection.locked, while the caller appends to
// selection.levels. It must therefore run once per level, in rising order, or the lists stop
// matching. level may be null.
engine::Button& levelCard(engine::SceneObject& content, int i, const FamilyLook& look, const LaidOutLevel* level,
                          game::levelselection& selection) {
  const std::string n = std::to_string(i);
  ui::ButtonStyle style;
  style.color = look.rim;
  style.cornerRadius = 30;
  // Cards are placed from the left end of the content: card 0 at 30, card 1 at 434, card 2 at 838.
  engine::Button& b = ui::makeButton(content, "levels" + n, Layout::at({0, 0.5f}, kCard, {kLead + kPitch * static_cast<float>(i), 0}),
                                     "", style);
  // Locked cards stay solid under their overlay instead of fading out.
  engine::ButtonTints tints;
  tints.disabled = Color{0.9f, 0.9f, 0.9f, 1};
  b.setTints(tints);
  engine::SceneObject& o = b.gameObject();
  // The inset of 6 lets the button's own colour show around the plate as the rim. The radius is
  // smaller than the button's 30 so that the corners follow each other.
  engine::Image& inner = kit::plate(o, "levelCard" + n, Layout::fill(6), kit::kCard, 25);
  engine::SceneObject& in = inner.gameObject();
  // The level's own picture; the family's picture for a level the run did not check.
  const engine::SpriteRef picture = level ? art::levelCardPicture(*level) : art::loadingPictures()[look.picture];
  // The box of 336 x 150 has the same 2.24 ratio as the 224 x 100 frame in which the level
  // pictures are drawn.
  kit::picture(in, "levelPicture" + n, Layout::at({0.5f, 1}, {336, 150}, {0, -6}), picture, Color::white(), false);
  kit::label(in, "levels" + n + "Name", Layout::at({0.5f, 1}, {330, 40}, {0, -160}), level ? level->data.name : "",
             28, Color::white());
  kit::label(in, "levelCaption" + n, Layout::at({0, 1}, {150, 30}, {14, -206}), "LEVEL", 24, kit::kSoft);
  // Levels count from 0 in the code and from 1 on the card.
  kit::label(in, "levels" + n + "Number", Layout::at({0, 1}, {150, 104}, {14, -238}), std::to_string(i + 1), 84,
               Color::white());
  selection.cardResults.push_back(bestResultPanel(in, n));

  // Sits on the button rather than on the inner plate, with the same inset and radius, so it
  // covers the plate's content and leaves the rim visible.
  engine::Image& lock = kit::plate(o, "locked" + n, Layout::fill(6), Color{0.01f, 0.02f, 0.06f, 0.86f}, 25);
  kit::picture(lock.gameObject(), "lockedIcon" + n, Layout::centered({130, 130}, {0, 30}), platform::sprites::padlock());
  kit::label(lock.gameObject(), "lockedCaption" + n, Layout::at({0.5f, 0}, {300, 40}, {0, 56}), "LOCKED", 30,
               kit::kSoft);
  // The overlay is left switched on, so a card reads as locked until the overlay is turned off
  // through this handle.
  selection.locked.push_back(lock.gameObject().handle());
  return b;
}

engine::Button& unlockAllButton(engine::SceneObject& c) {
  ui::ButtonStyle style;
  style.color = kit::kOrange;
  style.cornerRadius = 38;
  // This object name is also the key in the action table below; change both together.
  engine::Button& b = ui::makeButton(c, "UnloackLevelButton", Layout::at({0.5f, 0}, {540, 78}, {0, 36}), "", style);
  kit::picture(b.gameObject(), "UnlockAllIcon", Layout::at({0, 0.5f}, {56, 56}, {22, 0}), platform::sprites::padlock());
  // The text starts at 80, just past the padlock, which ends at 22 + 56 = 78.
  kit::label(b.gameObject(), "UnlockAllText", Layout::fill(80, 0, 20, 0), "UNLOCK ALL LEVELS", 30);
  return b;
}

void buildLevelSelection(engine::World& w, const FamilyLook& look) {
  // Lives until the function returns, so the whole build falls within the scope, including the
  // component's fields that are set after addComponent.
  const engine::World::BuildScope scope(w);
  engine::SceneObject& canvas = kit::screenCanvas(w, "LevelSelectionCanvas").gameObject();
  kit::background(canvas, art::menuBackground());
  // The selection screens show the top banner (ShowBanner); narrower screens than their design
  // draw it smaller.
  engine::SceneObject& c = kit::safeArea(canvas, {kit::AdSlot::Banner}, "SafeArea", kit::kSelectionDesign);
  kit::title(c, look.title);
  // Plain pointers, collected for the binding at the end of this function.
  std::vector<engine::Button*> buttons{&kit::backButton(c)};

  ui::ScrollStripOptions strip;
  strip.contentLength = kContentLength;
  strip.contentName = "container";
  strip.background = Color::clear();
  engine::ScrollRect& scroll = ui::makeScrollStrip(c, "LevelStrip", Layout::centered(kViewport, {0, -22}), strip);
  engine::RectTransform& content = *scroll.content();

  auto& screenObject = w.createObject("levelselection");
  auto& selection = screenObject.addComponent<game::levelselection>();
  for (int i = 0; i < game::profile::kLevelCount; ++i) {
    // The shared pointer is a temporary that lives until this statement ends. levelCard may read
    // the level but must not keep the pointer; the picture's deferred painter holds copies for
    // that reason.
    engine::Button& card = levelCard(content.gameObject(), i, look, checkedLevel(w, look.family, i).get(), selection);
    // The tutorial hint below dereferences the first entry, so the loop has to run before it and
    // kLevelCount must be at least 1.
    selection.levels.push_back(card.gameObject().handle());
    buttons.push_back(&card);
  }
  engine::Button& unlockAll = unlockAllButton(c);
  buttons.push_back(&unlockAll);
  // The hint sits on the first card, which the tutorial asks the player to tap.
  engine::Image& hint = kit::tutorialHint(*selection.levels.front(),
                                            Layout::at({0.5f, 1}, {300, 56}, {0, -50}), "TAP TO PLAY!");
  const kit::LoadingPicture loading =
      kit::loadingPicture(w, art::loadingPictures()[look.picture], "LOADING LEVEL...");

  // Receives the full list, night picture included, while the loading picture above starts with
  // the family's own.
  selection.loadingSprite = art::loadingPictures();
  selection.upperlayerText = kit::totalsBar(c);
  selection.loading = loading.object;
  selection.loadingfill = loading.fill;
  selection.container = content.handle<engine::RectTransform>();
  selection.Tutstates = hint.handle<engine::Image>();
  selection.UnloackLevelButton = unlockAll.handle<engine::Button>();
  selection.earnedStar = platform::sprites::star();
  selection.missingStar = platform::sprites::starEmpty();

  using Selection = game::levelselection;
  std::vector<ButtonAction<Selection>> actions{{"Back", [](Selection& s) { s.backBtn(); }},
                                               {"UnloackLevelButton", [](Selection& s) { s.UnlockLevels(); }}};
  // i is captured by value because the action runs on a later tap, long after the loop variable is
  // gone.
  for (int i = 0; i < game::profile::kLevelCount; ++i)
    actions.push_back({"levels" + std::to_string(i), [i](Selection& s) { s.levelClick(i); }});
  // Comes last because it needs the finished button list and the full action table, which is moved
  // away here.
  bindScreenButtons<Selection>(screenObject, selection.handle<Selection>(), buttons, std::move(actions));
}

}  // namespace

void buildLevelSelectionScene(engine::World& w) { buildLevelSelection(w, kRacing); }
void buildLevelSelectionStuntScene(engine::World& w) { buildLevelSelection(w, kStunt); }

}  // namespace scenes
