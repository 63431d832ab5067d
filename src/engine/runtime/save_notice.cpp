/*
 * Keeps one hidden panel on a canvas of its own and checks the preference store every frame to
 * decide when to show it. Only a change in the store's failing state shows the panel and sets its
 * hide time; otherwise the check just waits for that time to pass. The component sits on the
 * canvas object rather than on the panel it switches off.
 */
#include "engine/runtime/save_notice.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace engine {
namespace {
constexpr int kAboveEverything = 10000;
}

void SaveNotice::install(World& world) {
  Canvas& canvas = ui::makeCanvas(world, "SaveNoticeCanvas", kAboveEverything);
  world.keepAlive(canvas.gameObject());
  canvas.gameObject().addComponent<SaveNotice>();
  // Just below where a top banner ad sits: the ads draw over every canvas.
  Image& panel = ui::makePanel(canvas.gameObject(), "SaveNotice", ui::Layout::at({0.5f, 1}, {520, 44}, {0, -108}),
                               {0.08f, 0.08f, 0.1f, 0.8f}, 10);
  panel.setRaycastTarget(false);  // never takes a touch meant for the screen below
  ui::makeText(panel.gameObject(), "SaveNoticeText", ui::Layout::fill(8), "", {22, Color::white()});
  panel.gameObject().setActive(false);
}

void SaveNotice::Update() {
  const PrefStore* prefs = world().service<PrefStore>();
  SceneObject* notice = transform().find("SaveNotice");
  if (prefs == nullptr || notice == nullptr) return;
  const double now = world().time().unscaledTime;
  // wasFailing_ starts false, so a store that works from the start shows nothing. A change while
  // the notice is up swaps the text and restarts the time: failing at 10 s sets hiding to 14 s,
  // and recovery at 12 s moves it to 16 s.
  if (prefs->savingFails() != wasFailing_) {
    wasFailing_ = prefs->savingFails();
    if (Text* text = notice->getComponentInChildren<Text>(true))
      text->setText(wasFailing_ ? "PROGRESS IS NOT BEING SAVED" : "PROGRESS SAVED");
    notice->setActive(true);
    hideAt_ = now + SaveNoticeSeconds;
  } else if (notice->activeSelf() && now >= hideAt_) {
    notice->setActive(false);
  }
}

}  // namespace engine
