/*
 * Builds the tutorial's hints from one table, walking it in order and parenting each hint to the
 * shared canvas, the main screen or the garage. A row's kind picks the build: a card on a
 * full-screen dim, a plain card, or a pulsing bubble. Each finished hint is switched off before
 * its handle is stored, so a hint appears only once other code activates it. OK buttons go into a
 * second list that grows only for the kinds that have one.
 */
#include "scenes/main_scene/tutorial_hints.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/sprites/sprite_library.h"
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

enum class Kind {
  Welcome,  // a centred card over a dimmed screen, with OK
  Card,     // a card with OK, the screen stays visible
  Pointer,  // a pulsing bubble near what to tap; touches pass through
};

// Picks the parent object. Garage also gives a pointer its right-hand arrow, so a second garage
// pointer would get one too.
enum class Place { Overlay, MainScreen, Garage };

struct Hint {
  Kind kind;
  Place place;
  // For Welcome this places the card inside the full-screen dim; for the other kinds it places the
  // hint itself.
  Layout layout;
  const char* text;
};

// By hint index 0..8 (the tutorial step table says which step shows which).
const Hint kHints[] = {
    {Kind::Welcome, Place::Overlay, Layout::centered({720, 360}),
     "Welcome to Skyramp!\nWin races, pull off stunts, collect stars and buy faster cars."},
    {Kind::Pointer, Place::MainScreen, Layout::at({0.5f, 0}, {520, 72}, {0, 168}), "Tap PLAY to open your garage"},
    {Kind::Pointer, Place::Overlay, Layout::at({0.5f, 0}, {640, 72}, {0, 168}), "Upgrade time! Open the garage and tap UPGRADE"},
    // Level with the drive button ("nextbtn"), just left of it, its arrow pointing at it.
    {Kind::Pointer, Place::Garage, Layout::at({1, 0.5f}, {270, 84}, {-292, 82}), "Tap to drive\nthis car"},
    // Beside the SPEED row of the upgrade panel (on the right), clear of the car's name and the
    // performance panel.
    {Kind::Pointer, Place::Overlay, Layout::at({1, 1}, {270, 84}, {-555, -180}), "Tap SPEED for\na faster car"},
    {Kind::Card, Place::Overlay, Layout::at({0.5f, 1}, {600, 200}, {0, -100}), "Speed upgraded!\nEvery step raises the top speed."},
    {Kind::Card, Place::Overlay, Layout::at({0.5f, 1}, {600, 200}, {0, -100}), "Now upgrade STEERING for sharper turns."},
    {Kind::Card, Place::Overlay, Layout::at({0.5f, 1}, {600, 200}, {0, -100}), "Steering upgraded!\nYour car turns quicker now."},
    {Kind::Card, Place::Overlay, Layout::at({0.5f, 1}, {600, 200}, {0, -100}), "All set! Close the upgrade screen to hit the road."},
};

// Buttons are appended as hints are built, so their positions are not hint indices: the table
// yields buttons for hints 0, 5, 6, 7 and 8, and okButtons[1] belongs to hint 5. They share one
// object name, so tell them apart by handle.
void okButton(SceneObject& card, TutorialHints& out) {
  out.okButtons.push_back(
      kit::textButton(card, "StateOK", Layout::at({0.5f, 0}, {200, 72}, {0, 22}), "OK", kGreen, 34).handle<engine::Button>());
}

// Returns the outermost image of the hint, because the caller hides the hint through that object.
engine::Image& buildHint(SceneObject& canvas, int index, const Hint& hint, TutorialHints& out) {
  const std::string name = "TutStates" + std::to_string(index);
  switch (hint.kind) {
    case Kind::Welcome: {
      engine::Image& dim = ui::makePanel(canvas, name, Layout::fill(), kDim);
      engine::Image& body = kit::card(dim.gameObject(), name + "Card", hint.layout);
      kit::label(body.gameObject(), name + "Title", Layout::at({0.5f, 1}, {660, 70}, {0, -20}), "DRIVER!", 48, kGold);
      kit::label(body.gameObject(), name + "Text", Layout::fill(40, 100, 40, 90), hint.text, 30, Color::white(), false);
      okButton(body.gameObject(), out);
      body.gameObject().addComponent<engine::Animator>();
      // The card is a child of the dim panel, so switching the dim off hides both; returning the
      // card would leave the dim on screen.
      return dim;
    }
    case Kind::Card: {
      engine::Image& body = kit::card(canvas, name, hint.layout);
      kit::label(body.gameObject(), name + "Text", Layout::fill(30, 92, 30, 20), hint.text, 28, Color::white(), false);
      okButton(body.gameObject(), out);
      body.gameObject().addComponent<engine::Animator>();
      return body;
    }
    // Leaves the switch for the bubble build below; the other two kinds have already returned.
    case Kind::Pointer: break;
  }
  engine::Image& bubble = ui::makePanel(canvas, name, hint.layout, {1.0f, 0.86f, 0.25f, 0.96f}, hint.layout.size.y * 0.5f);
  bubble.setRaycastTarget(false);
  // The arrow is 40 wide and inset 14, so it takes up 54 units at the right; the text's right
  // margin grows from 20 to 60 to stay clear of it.
  const bool pointsRight = hint.place == Place::Garage;
  kit::label(bubble.gameObject(), name + "Text", Layout::fill(20, 0, pointsRight ? 60 : 20, 0), hint.text, 24,
             {0.12f, 0.08f, 0.02f, 1})
      .setEffect(engine::TextEffect::None);
  if (pointsRight)
    kit::picture(bubble.gameObject(), name + "Arrow", Layout::at({1, 0.5f}, {40, 40}, {-14, 0}), sprites::arrowRight(),
                 {0.12f, 0.08f, 0.02f, 1});
  // The group covers the label and the arrow too, whose own raycast flags are not cleared here.
  bubble.gameObject().addComponent<engine::CanvasGroup>().setBlocksRaycasts(false);
  auto& pulse = bubble.gameObject().addComponent<engine::Animator>();
  pulse.setPulse(true);
  return bubble;
}

}  // namespace

TutorialHints buildTutorialHints(SceneObject& canvas, SceneObject& mainScreen, SceneObject& garageScreen) {
  const engine::World::BuildScope scope(canvas.world());
  TutorialHints out;
  int index = 0;
  for (const Hint& hint : kHints) {
    SceneObject& parent = hint.place == Place::MainScreen ? mainScreen : hint.place == Place::Garage ? garageScreen : canvas;
    // The index rises once per row, so TutStates[i] is the hint of kHints[i] whichever parent it
    // went to.
    engine::Image& image = buildHint(parent, index++, hint, out);
    image.gameObject().setActive(false);
    out.TutStates.push_back(image.handle<engine::Image>());
  }
  return out;
}

}  // namespace scenes
