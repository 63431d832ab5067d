#include "scenes/level_scene/driving_hud_wiring.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/driving/car_recovery.h"
#include "game/level/driving_hud.h"
#include "game/level/game_play_controller.h"
#include "game/level/playercontroller.h"
#include "game/level/race_gaps.h"
#include "platform/sprites/sprite_library.h"
#include "platform/vehicle/driving_inputs.h"
#include "scenes/track/track_road_guide.h"
#include "scenes/ui_kit/palette.h"
#include "scenes/ui_kit/widgets.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using ui::Layout;

constexpr int kFadeSortOrder = 25;  // over the driving canvas and panels, under the intro's letterbox
// Beyond the racing roads' own ground (it reaches 350 m past the road) and the stunt tracks' sky.
constexpr float kRacingMargin = 340;
constexpr float kStuntMargin = 60;
constexpr float kFreeDriveHalfSize = 680;  // the open ground is 1400 m across

MapLimits limitsFor(DrivenMap map) {
  MapLimits limits;
  if (map == DrivenMap::FreeDrive) {
    limits.area = MapArea{-kFreeDriveHalfSize, kFreeDriveHalfSize, -kFreeDriveHalfSize, kFreeDriveHalfSize};
    limits.neverAhead = false;  // a loop with the field inside it: the nearest road is the right one
    return limits;
  }
  const bool stunt = map == DrivenMap::StuntLevel;
  limits.margin = stunt ? kStuntMargin : kRacingMargin;
  if (stunt) limits.fallBelowNearRoad = 5.0f;
  return limits;
}

struct HudTexts {
  engine::Handle<engine::Text> speed, runTime, checkpoints;
  engine::Handle<engine::Image> nitro;
  engine::Handle<SceneObject> ghostRow;
  engine::Handle<engine::Text> ghostGap;
};

// Left, below where a top banner can be, above the steering arrows. Free drive has no clock and
// no checkpoints: only the speed.
HudTexts buildHudPanel(SceneObject& canvas, bool level) {
  engine::Image& panel = kit::plate(canvas, "hudPanel", Layout::at({0, 1}, {250, level ? 190.0f : 96.0f}, {20, -124}),
                                    Color{0, 0, 0, 0.45f}, 24);
  SceneObject& p = panel.gameObject();
  HudTexts out;
  out.speed = kit::label(p, "hudSpeed", Layout::at({0, 1}, {150, 70}, {14, -6}), "0", 60, Color::white(), true,
                         engine::TextAlignment::MiddleRight)
                  .handle<engine::Text>();
  kit::label(p, "hudSpeedUnit", Layout::at({0, 1}, {80, 70}, {168, -10}), "km/h", 28, kit::kSoft, false,
             engine::TextAlignment::MiddleLeft);
  // The nitro left, for a driver whose nitro button is out of sight (keyboard or pad).
  const float barY = level ? -174.0f : -80.0f;
  kit::plate(p, "hudNitroBg", Layout::at({0, 1}, {222, 8}, {14, barY}), Color{1, 1, 1, 0.15f}, 4);
  engine::Image& nitro = kit::plate(p, "hudNitro", Layout::at({0, 1}, {222, 8}, {14, barY}), kit::kBarFill, 4);
  nitro.setImageType(engine::ImageType::Filled);
  nitro.setFillMethod(engine::FillMethod::Horizontal);
  out.nitro = nitro.handle<engine::Image>();
  if (!level) return out;
  kit::picture(p, "hudClockIcon", Layout::at({0, 1}, {36, 36}, {18, -88}), platform::sprites::play(), kit::kSoft);
  out.runTime = kit::label(p, "hudRunTime", Layout::at({0, 1}, {180, 44}, {62, -84}), "0:00.00", 36, Color::white(),
                           true, engine::TextAlignment::MiddleLeft)
                    .handle<engine::Text>();
  kit::picture(p, "hudCheckpointIcon", Layout::at({0, 1}, {36, 36}, {18, -134}), platform::sprites::check(), kit::kGreen);
  out.checkpoints = kit::label(p, "hudCheckpoints", Layout::at({0, 1}, {180, 44}, {62, -130}), "0 / 0", 36,
                               Color::white(), true, engine::TextAlignment::MiddleLeft)
                        .handle<engine::Text>();
  // The ghost of the best run, and how far behind (+) or ahead (-) of it the car is: a row of its
  // own under the panel, there only while the ghost plays.
  engine::Image& ghostPlate = kit::plate(canvas, "hudGhost", Layout::at({0, 1}, {250, 50}, {20, -322}),
                                         Color{0, 0, 0, 0.45f}, 20);
  SceneObject& ghost = ghostPlate.gameObject();
  kit::label(ghost, "hudGhostLabel", Layout::at({0, 0.5f}, {78, 36}, {16, 0}), "BEST", 24, kit::kSoft, true,
             engine::TextAlignment::MiddleLeft);
  out.ghostGap = kit::label(ghost, "hudGhostGap", Layout::at({0, 0.5f}, {150, 44}, {94, 0}), "+0.00", 34,
                            Color::white(), true, engine::TextAlignment::MiddleLeft)
                     .handle<engine::Text>();
  out.ghostRow = ghost.handle();
  return out;
}

// The split at a checkpoint, up for a moment at the top of the screen under the level caption.
game::RaceGaps& buildSplitPanel(SceneObject& canvas, SceneObject& owner, const HudTexts& texts) {
  engine::Image& pill = kit::plate(canvas, "splitPanel", Layout::at({0.5f, 1}, {380, 64}, {0, -112}),
                                   Color{0, 0, 0, 0.5f}, 32);
  SceneObject& p = pill.gameObject();
  auto& gaps = owner.addComponent<game::RaceGaps>();
  gaps.splitPanel = p.handle();
  gaps.splitTimeText = kit::label(p, "splitTime", Layout::at({0, 0.5f}, {200, 56}, {18, 0}), "0:00.00", 40,
                                  Color::white(), true, engine::TextAlignment::MiddleLeft)
                           .handle<engine::Text>();
  gaps.splitGapText = kit::label(p, "splitGap", Layout::at({1, 0.5f}, {150, 56}, {-18, 0}), "+0.00", 40,
                                 Color::white(), true, engine::TextAlignment::MiddleRight)
                          .handle<engine::Text>();
  engine::Image& tag = kit::plate(canvas, "ghostTag", Layout::at({0.5f, 0.5f}, {190, 40}, {0, 0}),
                                  Color{0, 0, 0, 0.4f}, 20);
  gaps.ghostTag = tag.gameObject().handle();
  gaps.ghostTagText = kit::label(tag.gameObject(), "ghostTagText", Layout::fill(4), "BEST +0.00", 26,
                                 Color::white(), true)
                          .handle<engine::Text>();
  gaps.ghostPanel = texts.ghostRow;
  gaps.ghostGapText = texts.ghostGap;
  gaps.aheadColor = kit::kGreen;
  gaps.behindColor = kit::kRed;
  return gaps;
}

engine::Image& buildFade(engine::World& world) {
  engine::Canvas& canvas = ui::makeCanvas(world, "RecoverFadeCanvas", kFadeSortOrder);
  engine::Image& cover = ui::makePanel(canvas.gameObject(), "RecoverFade", Layout::fill(), Color{0, 0, 0, 0});
  cover.setRaycastTarget(false);
  return cover;
}

}  // namespace

void addDrivingHudAndRecovery(engine::World& world, const kit::DrivingKit& controls, DrivenMap map) {
  SceneObject* canvas = controls.canvas.get();
  if (canvas == nullptr) return;
  const HudTexts texts = buildHudPanel(*canvas, map != DrivenMap::FreeDrive);
  // Beside the pause button, small: it is there for when the car is stuck, not to be hit by
  // accident; under it the nitro button comes up when the controls keep clear of a bottom banner.
  engine::Button& recover =
      kit::roundButton(*canvas, "Recover", {1, 1}, {-132, -30}, 84, kit::kOrange.withAlpha(0.8f), platform::sprites::restart());
  if (auto* inputs = canvas->getComponent<platform::DrivingInputs>()) inputs->recover = recover.handle<engine::Button>();

  SceneObject& o = world.createObject("CarRecovery");
  auto& recovery = o.addComponent<game::CarRecovery>();
  recovery.road = std::make_shared<TrackRoadGuide>(world, limitsFor(map));
  recovery.fade = buildFade(world).handle<engine::Image>();
  if (map != DrivenMap::FreeDrive) {
    recovery.allowed = [] {
      const game::GamePlayController* level = game::GamePlayController::instance.get();
      return level != nullptr && !level->isWin && !level->isInvoking("FailDelay") && level->world().timeScale() > 0;
    };
    recovery.leftMap = [] {
      if (game::playercontroller* handler = game::playercontroller::instance.get()) handler->LeftTrack();
    };
  }
  const auto handle = recovery.handle<game::CarRecovery>();
  recover.onClick.addListener([handle](engine::Button&) {
    if (game::CarRecovery* r = handle.get()) r->Recover();
  });

  auto& hudComponent = o.addComponent<game::DrivingHud>();
  hudComponent.speedText = texts.speed;
  hudComponent.runTimeText = texts.runTime;
  hudComponent.checkpointText = texts.checkpoints;
  hudComponent.nitroGauge = texts.nitro;
  if (map != DrivenMap::FreeDrive) buildSplitPanel(*canvas, o, texts);
}

}  // namespace scenes
