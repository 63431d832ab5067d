/*
 * Attaches the coin offers to the free-coins cards and binds their buttons. Each card gets its
 * offer component, filled with the card's own ad text and the popup and text that all four offers
 * share; the panel gets the script that closes that popup. Click listeners hold handles, so a
 * click does nothing once its component is gone.
 */
#include "scenes/main_scene/free_coins_wiring.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "game/rewards/free_cash1.h"
#include "game/rewards/free_cash2.h"
#include "game/rewards/free_cash3.h"
#include "game/rewards/free_cash4.h"
#include "game/rewards/free_cash_script.h"

namespace scenes {

namespace {

// A card without an object is skipped whole; one without a button still gets its offer component.
// freeCoinsOffers must hold entries 0 to 3.
template <class Offer>
void place(const MainScreenUi& s, std::size_t i, void (Offer::*watch)()) {
  const FreeCoinsOfferUi& card = s.freeCoinsOffers[i];
  engine::SceneObject* object = card.offer.get();
  if (object == nullptr) return;
  auto& offer = object->addComponent<Offer>();
  offer.AdsText = card.AdsText;
  offer.FreeCashPopup = s.FreeCashPopup;
  offer.FreeCashText = s.FreeCashText;
  // The template keyword is needed because the type of offer depends on Offer.
  const engine::Handle<Offer> h = offer.template handle<Offer>();
  if (engine::Button* b = card.watch.get())
    b->onClick.addListener([h, watch](engine::Button&) {
      if (Offer* o = h.get()) (o->*watch)();
    });
}

}  // namespace

void wireFreeCoinsOffers(const MainScreenUi& s) {
  place<game::FreeCash1>(s, 0, &game::FreeCash1::WatchAdFor2000);
  place<game::FreeCash2>(s, 1, &game::FreeCash2::WatchAdFor5000);
  place<game::FreeCash3>(s, 2, &game::FreeCash3::WatchAdFor15000);
  place<game::FreeCash4>(s, 3, &game::FreeCash4::WatchAdFor50000);
  engine::SceneObject* panel = s.freeCoinsPanel.get();
  if (panel == nullptr) return;
  auto& script = panel->addComponent<game::FreeCashScript>();
  script.FreeCashPopup = s.FreeCashPopup;
  script.TotalCoinsText = s.TotalCoinsText;
  const engine::Handle<game::FreeCashScript> h = script.handle<game::FreeCashScript>();
  if (engine::Button* close = s.closeFreeCashPopup.get())
    close->onClick.addListener([h](engine::Button&) {
      if (game::FreeCashScript* f = h.get()) f->CloseFreeCashPopup();
    });
}

}  // namespace scenes
