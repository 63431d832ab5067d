// What the page (and its browser test) may ask the running game, one line at a time: where a
// control is on the screen, whether it shows, the scene, the car's place, a saved value; the
// page's new size after a rotation; and two switches the QA scripts use, the autopilot and the
// ad viewer. Taps themselves come from real touch events.
#include <emscripten.h>

#include <exception>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/page_probe.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/rect_transform.h"
#include "platform/overlays/ad_viewer_policy.h"
#include "platform/vehicle/player_tag.h"
#include "scenes/autoplay.h"

namespace app {
namespace {

FrameLoop* running = nullptr;

using Words = std::vector<std::string>;
using Answer = std::function<std::string(engine::Runtime&, const Words&)>;

std::string rectOf(engine::Runtime& r, const Words& w) {
  const engine::SceneObject* o = r.world().find(w[1]);
  const engine::RectTransform* t = o ? o->getComponent<engine::RectTransform>() : nullptr;
  if (t == nullptr) return "missing";
  // Window pixels, origin bottom left: the page turns them into its own coordinates.
  const engine::Rect s = t->screenRect();
  std::ostringstream out;
  out << s.x << " " << s.y << " " << s.width << " " << s.height;
  return out.str();
}

const std::map<std::string, std::pair<std::size_t, Answer>>& questions() {
  static const std::map<std::string, std::pair<std::size_t, Answer>> table{
      {"scene", {1, [](engine::Runtime& r, const Words&) { return r.world().activeSceneName(); }}},
      {"rect", {2, rectOf}},
      {"active",
       {2, [](engine::Runtime& r, const Words& w) {
          const engine::SceneObject* o = r.world().find(w[1]);
          return std::string(o != nullptr && o->activeInHierarchy() ? "true" : "false");
        }}},
      {"car",
       {1, [](engine::Runtime& r, const Words&) {
          const engine::SceneObject* car = r.world().findWithTag(platform::kPlayerTag);
          if (car == nullptr) return std::string("missing");
          const engine::Vec3 p = car->transform().position();
          std::ostringstream out;
          out << p.x << " " << p.y << " " << p.z;
          return out.str();
        }}},
      {"get",
       {2, [](engine::Runtime& r, const Words& w) {
          const engine::PrefStore& p = r.prefs();
          switch (p.typeOf(w[1])) {
            case engine::PrefType::Int: return std::to_string(p.getInt(w[1]));
            case engine::PrefType::Float: return std::to_string(p.getFloat(w[1]));
            case engine::PrefType::String: return p.getString(w[1]);
            case engine::PrefType::Missing: break;
          }
          return std::string("missing");
        }}},
      {"size",
       {3, [](engine::Runtime& r, const Words& w) {
          int width = 0, height = 0;
          try {
            width = std::stoi(w[1]);
            height = std::stoi(w[2]);
          } catch (const std::exception&) {
            return std::string("error: bad size");
          }
          if (width < 64 || height < 64 || width > 8192 || height > 8192) return std::string("error: size must be 64..8192");
          r.resize(width, height);
          return std::string("ok");
        }}},
      {"autoplay",
       {2, [](engine::Runtime& r, const Words& w) {
          scenes::setAutoplay(r.world(), w[1] == "on");
          return std::string("ok");
        }}},
      {"adviewer",
       {2, [](engine::Runtime& r, const Words& w) {
          platform::AdViewerPolicy::install(r.world())
              .set(r.world(), w[1] == "manual" ? platform::AdViewer::Manual : platform::AdViewer::Auto);
          return std::string("ok");
        }}},
  };
  return table;
}

}  // namespace

void setProbedLoop(FrameLoop* loop) { running = loop; }

}  // namespace app

// The answer stays valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* skyramp_ask(const char* line) {
  static std::string answer;
  std::istringstream in(line != nullptr ? line : "");
  app::Words words;
  for (std::string w; in >> w;) words.push_back(w);
  const auto& table = app::questions();
  const auto it = words.empty() ? table.end() : table.find(words[0]);
  if (app::running == nullptr) answer = "error: the game is not running";
  else if (it == table.end()) answer = "error: unknown question '" + (words.empty() ? "" : words[0]) + "'";
  else if (words.size() != it->second.first) answer = "error: '" + words[0] + "' takes " + std::to_string(it->second.first - 1) + " word(s)";
  else answer = it->second.second(app::running->runtime(), words);
  return answer.c_str();
}
