/*
 * Turns settings entries into a PlayerSettings and key bindings, and back again. One table pairs
 * each plain setting's key with a reader and a writer, so both directions share the same keys and
 * the table's order is the order of writing. Readers check a value completely before storing it,
 * so a refused one leaves its field untouched. Binding lines bypass the table: they are gathered
 * while the entries are walked and applied together afterwards, because they can clash with one
 * another.
 */
#include "engine/runtime/player_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/input/input_bindings.h"

namespace engine {
namespace {

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "60hz" is refused by the end check, and an empty or overflowing value by the error code. Leading
// spaces and a plus sign are refused too.
std::optional<int> parseInt(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Matching is case-sensitive, so "On" is no boolean. The empty optional lets callers tell a bad
// value from a false one.
std::optional<bool> parseBool(std::string_view s) {
  if (s == "on" || s == "true" || s == "yes" || s == "1") return true;
  if (s == "off" || s == "false" || s == "no" || s == "0") return false;
  return std::nullopt;
}

std::string boolText(bool on) { return on ? "on" : "off"; }

// "preset" leaves a detail to the quality preset.
constexpr std::string_view kPreset = "preset";

// Callers name T explicitly, since it can't be deduced through std::function from a lambda.
template <class T>
std::string optionalText(const std::optional<T>& v, const std::function<std::string(T)>& text) {
  return v ? text(*v) : std::string(kPreset);
}

// One line of the file: its key, how its value is read (an empty answer means it was good) and
// written.
struct Field {
  const char* key;
  std::function<std::string(std::string_view, PlayerSettings&)> read;
  std::function<std::string(const PlayerSettings&)> write;
};

// The member pointer is captured by both lambdas, so the reader and the writer can't drift onto
// different fields.
Field onOff(const char* key, bool PlayerSettings::*member) {
  return {key,
          [member](std::string_view v, PlayerSettings& s) -> std::string {
            const auto b = parseBool(v);
            if (!b) return "expected on or off";
            s.*member = *b;
            return {};
          },
          [member](const PlayerSettings& s) { return boolText(s.*member); }};
}

std::string range(int lo, int hi) { return std::to_string(lo) + ".." + std::to_string(hi); }

// Built once, on the first call. A new setting needs only an entry here to be read, reported and
// written.
const std::vector<Field>& fields() {
  static const std::vector<Field> kFields{
      onOff("display.fullscreen", &PlayerSettings::fullscreen),
      {"display.window_size",
       [](std::string_view v, PlayerSettings& s) -> std::string {
         // The split is at the first x, so "1280x720x2" leaves "720x2" for the height, which
         // parseInt refuses. Both halves are checked before either is stored; a bad height can't
         // leave a new width behind.
         const std::size_t x = v.find('x');
         const auto w = x == std::string_view::npos ? std::nullopt : parseInt(v.substr(0, x));
         const auto h = x == std::string_view::npos ? std::nullopt : parseInt(v.substr(x + 1));
         if (!w || !h) return "expected WIDTHxHEIGHT, such as 1280x720";
         if (*w < 640 || *w > 8192 || *h < 480 || *h > 8192) return "window size must be within 640x480..8192x8192";
         s.windowWidth = *w;
         s.windowHeight = *h;
         return {};
       },
       [](const PlayerSettings& s) { return std::to_string(s.windowWidth) + "x" + std::to_string(s.windowHeight); }},
      onOff("display.vsync", &PlayerSettings::vsync),
      onOff("camera.landing_kick", &PlayerSettings::cameraKick),
      {"display.frame_cap",
       [](std::string_view v, PlayerSettings& s) -> std::string {
         // "none" and "0" both give 0, which kFrameCaps contains; the writer turns it back into
         // "none".
         const auto hz = v == "none" ? std::optional<int>(0) : parseInt(v);
         if (!hz || std::find(std::begin(kFrameCaps), std::end(kFrameCaps), *hz) == std::end(kFrameCaps))
           return "expected 30, 60, 120 or none";
         s.frameCapHz = *hz;
         return {};
       },
       [](const PlayerSettings& s) { return s.frameCapHz == 0 ? std::string("none") : std::to_string(s.frameCapHz); }},
      {"graphics.render_scale",
       [](std::string_view v, PlayerSettings& s) -> std::string {
         // The comma operator clears the override first and then returns the empty string that
         // means success.
         if (v == kPreset) return s.detail.renderScale.reset(), std::string{};
         const auto pct = parseInt(v);
         if (!pct || *pct < 50 || *pct > 100) return "expected preset or a percentage " + range(50, 100);
         s.detail.renderScale = static_cast<float>(*pct) / 100.0f;
         return {};
       },
       [](const PlayerSettings& s) {
         // The stored fraction is rounded, not cut: a product landing just under a whole
         // percentage would otherwise be written one lower and change on the next reading.
         return optionalText<float>(s.detail.renderScale,
                                    [](float f) { return std::to_string(static_cast<int>(std::lround(f * 100))); });
       }},
      {"graphics.shadows",
       [](std::string_view v, PlayerSettings& s) -> std::string {
         if (v == kPreset) return s.detail.shadows.reset(), std::string{};
         const auto b = parseBool(v);
         if (!b) return "expected preset, on or off";
         s.detail.shadows = *b;
         return {};
       },
       [](const PlayerSettings& s) { return optionalText<bool>(s.detail.shadows, boolText); }},
      {"graphics.antialiasing",
       [](std::string_view v, PlayerSettings& s) -> std::string {
         if (v == kPreset) return s.detail.msaaSamples.reset(), std::string{};
         // Zero samples is a real choice, unlike the cleared optional, which hands the decision to
         // the preset.
         const auto n = v == "off" ? std::optional<int>(0) : parseInt(v);
         if (!n || (*n != 0 && *n != 2 && *n != 4)) return "expected preset, off, 2 or 4";
         s.detail.msaaSamples = *n;
         return {};
       },
       [](const PlayerSettings& s) {
         return optionalText<int>(s.detail.msaaSamples,
                                  [](int n) { return n == 0 ? std::string("off") : std::to_string(n); });
       }},
      {"graphics.draw_distance",
       [](std::string_view v, PlayerSettings& s) -> std::string {
         if (v == kPreset) return s.detail.drawDistance.reset(), std::string{};
         const auto m = parseInt(v);
         if (!m || *m < 100 || *m > 2000) return "expected preset or metres " + range(100, 2000);
         s.detail.drawDistance = static_cast<float>(*m);
         return {};
       },
       [](const PlayerSettings& s) {
         return optionalText<float>(s.detail.drawDistance,
                                    [](float m) { return std::to_string(static_cast<int>(std::lround(m))); });
       }},
      {"ui.scale",
       [](std::string_view v, PlayerSettings& s) -> std::string {
         const auto pct = parseInt(v);
         // Scales are compared as whole percentages, so "110" finds 1.1f without an exact float
         // comparison. Text that isn't a number matches nothing. The table's own float is stored,
         // not one computed from the text.
         const auto known = [&](float f) { return pct && std::lround(f * 100) == *pct; };
         const auto it = std::find_if(std::begin(kUiScales), std::end(kUiScales), known);
         if (it == std::end(kUiScales)) return "expected 100, 110 or 120";
         s.uiScale = *it;
         return {};
       },
       [](const PlayerSettings& s) { return std::to_string(std::lround(s.uiScale * 100)); }},
  };
  return kFields;
}

constexpr std::string_view kKeysPrefix = "keys.";
constexpr std::string_view kPadPrefix = "pad.";

// "up, w" -> the names between the commas, trimmed; "none" is an empty list.
std::vector<std::string> listOf(std::string_view value) {
  std::vector<std::string> out;
  while (!value.empty()) {
    // Without a comma, npos makes substr take all the rest, and the last line of the loop then
    // empties the value to end it.
    const std::size_t comma = value.find(',');
    std::string_view item = value.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    // Empty items are dropped, so "up,, w" gives two names. "none" is dropped wherever it stands:
    // "none, w" gives just w.
    if (!item.empty() && item != "none") out.emplace_back(item);
    value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
  }
  return out;
}

// An empty list is written as "none", which listOf reads back as an empty list.
template <class T, class Name>
std::string joined(const std::vector<T>& items, Name name) {
  if (items.empty()) return "none";
  std::string out;
  for (const T& item : items) out += (out.empty() ? "" : ", ") + std::string(name(item));
  return out;
}

// A keys.ACTION or pad.ACTION line; an empty answer means it was taken.
std::string readBinding(const SettingsEntry& e, InputBindings& bindings) {
  // Anything without the keys prefix is treated as a pad line, so the caller must pass only
  // entries with one of the two prefixes.
  const bool keys = e.key.starts_with(kKeysPrefix);
  const std::string action = e.key.substr((keys ? kKeysPrefix : kPadPrefix).size());
  if (!bindings.defined(action)) return "unknown action '" + action + "'";
  std::optional<std::string> taken;
  if (keys) {
    std::vector<Key> list;
    // Every name is resolved before the bindings are touched; one unknown name rejects the whole
    // line rather than binding part of it.
    for (const std::string& name : listOf(e.value)) {
      const auto k = keyFromName(name);
      if (!k) return "unknown key '" + name + "'";
      list.push_back(*k);
    }
    taken = bindings.setKeys(action, list);
  } else {
    std::vector<PadControl> list;
    for (const std::string& name : listOf(e.value)) {
      const auto c = padControlFromName(name);
      if (!c) return "unknown pad control '" + name + "'";
      list.push_back(*c);
    }
    taken = bindings.setPad(action, list);
  }
  if (taken) return "already used by '" + *taken + "'; the default stays";
  return {};
}

}  // namespace

ReadSettings readSettings(const SettingsText& text, std::string_view fileName, InputBindings* bindings) {
  ReadSettings out;
  out.problems = text.problems;
  const auto problem = [&](const SettingsEntry& e, const std::string& what) {
    out.problems.push_back(std::string(fileName) + ":" + std::to_string(e.line) + ": " + e.key + ": " + what);
  };
  // These point into the caller's entries, which stay put for the length of the call.
  std::vector<const SettingsEntry*> bindingLines;
  for (const SettingsEntry& e : text.entries) {
    if (e.key.starts_with(kKeysPrefix) || e.key.starts_with(kPadPrefix)) {
      // With no bindings to check against, the lines are kept as unknown entries so that they
      // aren't lost when the file is written again.
      if (bindings == nullptr) out.unknown.push_back(e);
      else bindingLines.push_back(&e);
      continue;
    }
    const auto& all = fields();
    const auto f = std::find_if(all.begin(), all.end(), [&](const Field& field) { return e.key == field.key; });
    if (f == all.end()) {
      problem(e, "unknown setting, ignored");
      out.unknown.push_back(e);
      continue;
    }
    if (std::string p = f->read(e.value, out.settings); !p.empty()) problem(e, p + "; the default stays");
  }
  if (bindings == nullptr) return out;
  // The file's lists replace the defaults together: first every list it names is emptied, so
  // keys the player swapped between two actions do not meet each other's defaults.
  for (const SettingsEntry* e : bindingLines) {
    // Suppose jump defaults to space and fire to x, and the file swaps them. Setting jump to x
    // while fire still held it would be reported as a clash. Only the named half is emptied: a
    // keys line leaves that action's pad controls alone.
    const bool keys = e->key.starts_with(kKeysPrefix);
    const std::string action = e->key.substr((keys ? kKeysPrefix : kPadPrefix).size());
    if (keys) bindings->setKeys(action, {});
    else bindings->setPad(action, {});
  }
  for (const SettingsEntry* e : bindingLines)
    if (std::string p = readBinding(*e, *bindings); !p.empty()) {
      problem(*e, p);
      const bool keys = e->key.starts_with(kKeysPrefix);
      const std::string action = e->key.substr((keys ? kKeysPrefix : kPadPrefix).size());
      // Back to its defaults, as far as they are still free.
      if (const ActionBinding* d = bindings->defaults(action)) {
        // The current list size is the next free slot, so defaults are appended in order. It is
        // looked up again for each one because the list grows as they are bound. An action without
        // defaults, such as an unknown name, is skipped.
        if (keys) {
          for (const Key k : d->keys) bindings->bindKey(action, static_cast<int>(bindings->find(action)->keys.size()), k);
        } else {
          for (const PadControl& c : d->pad)
            bindings->bindPad(action, static_cast<int>(bindings->find(action)->pad.size()), c);
        }
      }
    }
  return out;
}

// The plain settings come first in table order, then two lines for each action in the order the
// bindings hold them.
std::vector<SettingsEntry> settingsEntries(const PlayerSettings& settings, const InputBindings* bindings) {
  std::vector<SettingsEntry> out;
  for (const Field& f : fields()) out.push_back({f.key, f.write(settings)});
  if (bindings != nullptr)
    for (const ActionBinding& b : bindings->all()) {
      // Empty lists are written too: an action with no line in the file keeps its defaults on
      // reading, so leaving the line out would bring back keys the player removed.
      out.push_back({std::string(kKeysPrefix) + b.action, joined(b.keys, keyName)});
      out.push_back({std::string(kPadPrefix) + b.action, joined(b.pad, padControlName)});
    }
  return out;
}

}  // namespace engine
