/*
 * Runs text scripts against a Harness. run cuts the input into lines; runLine splits a line into
 * words, looks up the first one in the command table and passes the others to its handler.
 * Handlers write to a buffer that is escaped and printed when they finish. A ScriptError stops the
 * script with code 2, while a control or object that cannot be found or used is reported in the
 * answer and the script goes on.
 */
#include "engine/testing/script_runner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/prefs/pref_store.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// Handlers call this before they index their arguments, so a[0] and the like exist afterwards.
void expectArgs(const ScriptRunner::Args& a, size_t count, std::string_view usage) {
  if (a.size() != count) throw ScriptError("expected: " + std::string(usage));
}

void expectAtLeast(const ScriptRunner::Args& a, size_t count, std::string_view usage) {
  if (a.size() < count) throw ScriptError("expected: " + std::string(usage));
}

// The text must be one number and nothing else: "12x" stops at the x and is refused. from_chars
// also takes no leading space or plus sign, and it fails on an empty text or a value too large for
// T, such as 3000000000 for a 32-bit int.
template <class T>
T parseNumber(const std::string& text, std::string_view what) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) throw ScriptError("bad " + std::string(what) + " '" + text + "'");
  return value;
}

// Everything after the first `skip` arguments, joined back with single spaces.
std::string rest(const ScriptRunner::Args& a, size_t skip) {
  // Spaces inside a quoted argument survive, but the gaps between arguments become one space each.
  // With nothing left after skip the result is empty, which "type" and "set string" use for an
  // empty value.
  std::string out;
  for (size_t i = skip; i < a.size(); ++i) {
    if (i > skip) out += ' ';
    out += a[i];
  }
  return out;
}

}  // namespace

std::string ScriptRunner::rectText(const Rect& r) {
  // lround rounds halves away from zero, so 20.5 prints as 21 and 10.4 as 10.
  const auto px = [](float v) { return std::to_string(std::lround(v)); };
  return "rect " + px(r.x) + " " + px(r.y) + " " + px(r.width) + " " + px(r.height);
}

ScriptRunner::ScriptRunner(Harness& harness, std::ostream& out, std::ostream& err)
    : harness_(harness), out_(out), err_(err) {
  addBuiltins();
}

void ScriptRunner::addCommand(std::string name, std::string usage, Handler handler) {
  // A name that is already in the table gets the new usage and handler in place of the old ones.
  commands_[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

std::string ScriptRunner::formatFloat(float value) {
  std::array<char, 32> buf{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float: 0.1f
  // gives "0.1" and 1.0f gives "1". Answers therefore do not depend on the locale or on stream
  // settings.
  const auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return ec == std::errc() ? std::string(buf.data(), ptr) : std::string("nan");
}

ScriptRunner::Args ScriptRunner::split(const std::string& line) {
  Args out;
  std::string cur;
  // any records that a word has begun, even one without characters, so "" in a script gives an
  // empty argument instead of none. Quotes may also open inside a word: a"b c"d is the single
  // argument ab cd. There is no way to write a quote character itself.
  bool quoted = false, any = false;
  for (const char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      any = true;
      continue;
    }
    if (!quoted && (ch == ' ' || ch == '\t')) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
      continue;
    }
    cur += ch;
    any = true;
  }
  if (quoted) throw ScriptError("unclosed quote");
  if (any) out.push_back(cur);
  return out;
}

int ScriptRunner::runLine(const std::string& rawLine, int lineNumber, std::string_view sourceName) {
  std::string line = rawLine;
  // Scripts with Windows line ends leave a carriage return here, which would otherwise become part
  // of the last argument.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t start = line.find_first_not_of(" \t");
  // Only a # at the start of a line makes a comment, so "load #2" keeps its argument.
  if (start == std::string::npos || line[start] == '#') return 0;
  // Answers carry profile strings and object texts from outside. The commands escape what they
  // print of those (so a stored newline stays inside its answer); here every other control
  // character of an answer line is escaped too, as the log's are, so nothing reaches the
  // terminal as an escape sequence.
  std::ostringstream answer;
  const auto writeAnswer = [&] {
    const std::string text = answer.str();
    for (std::size_t from = 0; from < text.size();) {
      // Each piece between line breaks is escaped alone, so the breaks the handlers wrote stay
      // real. min turns "no more breaks" into the end of the text. An answer that ends in a break
      // adds no empty line, because from then equals the size and the loop ends.
      const std::size_t end = std::min(text.find('\n', from), text.size());
      out_ << log::escapeControls(std::string_view(text).substr(from, end - from));
      if (end < text.size()) out_ << '\n';
      from = end + 1;
    }
    out_.flush();
  };
  try {
    Args args = split(line);
    // front() is valid because the line has at least one character that is not a blank, so split
    // either returned a word or threw.
    const auto it = commands_.find(args.front());
    if (it == commands_.end()) throw ScriptError("unknown command '" + args.front() + "'");
    // Removes the command name, so handlers find their first argument at a[0]. The iterator points
    // into commands_ and is not affected.
    args.erase(args.begin());
    it->second.handler(args, answer);
    writeAnswer();
    return 0;
  } catch (const ScriptError& e) {
    // What the handler had written before it threw is still printed, ahead of the error.
    // Exceptions of other types are not caught here and leave runLine without that output.
    writeAnswer();
    // The message quotes the line, which may hold control characters: one line on the terminal.
    err_ << sourceName << ":" << lineNumber << ": " << log::escapeControls(e.what()) << "\n";
    return 2;
  }
}

int ScriptRunner::run(std::istream& script, std::string_view sourceName) {
  // A line has a length limit, so an endless input without line breaks (a device on standard
  // input) stops the run instead of filling memory.
  constexpr std::size_t kMaxLineBytes = 64 * 1024;
  std::string line;
  int number = 0;
  for (;;) {
    // Checked before each line. Waits also return early on a stop, so the script ends here instead
    // of running its remaining commands.
    if (harness_.stopped()) return 0;  // the caller says why
    line.clear();
    int c = 0;
    // The size test lets the line grow one byte past the limit, which is how the check below tells
    // a line of exactly 65536 bytes, which is accepted, from a longer one.
    while ((c = script.get()) != std::char_traits<char>::eof() && c != '\n' && line.size() <= kMaxLineBytes)
      line += static_cast<char>(c);
    // An input that ends right after a line break has no further line. A last line without a break
    // is not empty, so it still runs, and the end is handled after it.
    if (c == std::char_traits<char>::eof() && line.empty()) return 0;
    // Blank and comment lines count too, so the number in a message matches the one in an editor.
    ++number;
    if (line.size() > kMaxLineBytes) {
      out_.flush();
      err_ << sourceName << ":" << number << ": line longer than 64 KiB\n";
      return 2;
    }
    if (const int rc = runLine(line, number, sourceName); rc != 0) return rc;
    if (c == std::char_traits<char>::eof()) return 0;
  }
}

void ScriptRunner::addBuiltins() {
  // The handlers keep a reference to the harness itself, so it must outlive this runner.
  Harness& h = harness_;
  // A missing object and an empty text give different answers: "NAME: missing" against "NAME: "
  // with nothing after it.
  auto printOr = [](std::ostream& out, const std::string& name, const std::optional<std::string>& value) {
    out << name << ": " << (value ? log::escapeControls(*value) : std::string("missing")) << "\n";
  };

  addCommand("load", "load SCENE | load #N", [&h](const Args& a, std::ostream&) {
    expectArgs(a, 1, "load SCENE | load #N");
    if (!h.load(a[0])) throw ScriptError("no scene '" + a[0] + "' in the scene list");
  });
  addCommand("wait", "wait SECONDS", [&h](const Args& a, std::ostream&) {
    expectArgs(a, 1, "wait SECONDS");
    const double s = parseNumber<double>(a[0], "seconds");
    // Also refuses nan and inf, which from_chars reads.
    if (!(s >= 0 && s <= kMaxWaitSeconds)) throw ScriptError("seconds must be from 0 to 86400 (a day), not " + a[0]);
    // The longest wait, 86400 s at 60 frames a second, is 5184000 frames, which fits the int that
    // waitReal converts to.
    h.waitReal(s);
  });
  addCommand("frames", "frames N", [&h](const Args& a, std::ostream&) {
    expectArgs(a, 1, "frames N");
    const int n = parseNumber<int>(a[0], "frame count");
    if (n < 0 || n > kMaxFrames) throw ScriptError("frame count must be from 0 to 5184000 (a day), not " + a[0]);
    h.frames(n);
  });
  using ButtonOp = bool (Harness::*)(std::string_view);
  const std::array<std::pair<const char*, ButtonOp>, 3> buttonOps{
      {{"press", &Harness::press}, {"hold", &Harness::hold}, {"release", &Harness::release}}};
  for (const auto& [name, op] : buttonOps) {
    // The handler outlives this loop and the table above, so it captures its own copies of the
    // name and the member pointer.
    const std::string cmd = name;
    addCommand(cmd, cmd + " NAME", [&h, cmd, op = op](const Args& a, std::ostream& out) {
      expectArgs(a, 1, cmd + " NAME");
      // A refused button is an answer and not an error, so a script can check that a button does
      // not react.
      if (!(h.*op)(a[0])) out << cmd << " " << a[0] << ": not pressable\n";
    });
  }
  addCommand("slider", "slider NAME VALUE", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 2, "slider NAME VALUE");
    if (!h.setSlider(a[0], parseNumber<float>(a[1], "slider value"))) out << a[0] << ": missing\n";
  });
  addCommand("type", "type NAME TEXT", [&h](const Args& a, std::ostream& out) {
    expectAtLeast(a, 1, "type NAME TEXT");
    // Without TEXT the field is set to an empty string.
    if (!h.typeInto(a[0], rest(a, 1))) out << a[0] << ": missing\n";
  });
  addCommand("enter", "enter NAME | enter #TAG", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "enter NAME | enter #TAG");
    // This answer also appears when the volume exists but no subject was found, for example
    // because no subject tag is set.
    if (!h.enter(a[0])) out << a[0] << ": missing\n";
  });
  addCommand("exit", "exit NAME | exit #TAG", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "exit NAME | exit #TAG");
    if (!h.exit(a[0])) out << a[0] << ": missing\n";
  });
  addCommand("touch", "touch down|move|up FINGER X Y", [&h](const Args& a, std::ostream&) {
    expectArgs(a, 4, "touch down|move|up FINGER X Y");
    // The numbers are parsed before the phase is checked, so a bad number is reported first. The
    // touch is only queued, so a script needs "frames 1" or a wait before it asks for the effect.
    const int finger = parseNumber<int>(a[1], "finger");
    const float x = parseNumber<float>(a[2], "x"), y = parseNumber<float>(a[3], "y");
    if (a[0] == "down") {
      h.touchDown(finger, x, y);
    } else if (a[0] == "move") {
      h.touchMove(finger, x, y);
    } else if (a[0] == "up") {
      h.touchUp(finger, x, y);
    } else {
      throw ScriptError("touch phase must be down, move or up, not '" + a[0] + "'");
    }
  });
  addCommand("set", "set int|float|string KEY VALUE", [&h](const Args& a, std::ostream&) {
    // Two arguments are enough here because a string value may be empty. The other types need
    // exactly three, which is checked once string is ruled out.
    expectAtLeast(a, 2, "set int|float|string KEY VALUE");
    const std::string& type = a[0];
    const std::string& key = a[1];
    if (type == "string") {
      h.prefs().setString(key, rest(a, 2));
      return;
    }
    expectArgs(a, 3, "set int|float KEY VALUE");
    if (type == "int") {
      h.prefs().setInt(key, parseNumber<int32_t>(a[2], "int"));
    } else if (type == "float") {
      h.prefs().setFloat(key, parseNumber<float>(a[2], "float"));
    } else {
      throw ScriptError("type must be int, float or string, not '" + type + "'");
    }
  });
  addCommand("get", "get KEY", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "get KEY");
    const PrefStore& p = h.prefs();
    const std::string& k = a[0];
    // The stored type picks the getter, so a value is read as the type it was saved with.
    switch (p.typeOf(k)) {
      case PrefType::Missing: out << k << ": missing\n"; break;
      case PrefType::Int: out << k << ": int " << p.getInt(k) << "\n"; break;
      case PrefType::Float: out << k << ": float " << formatFloat(p.getFloat(k)) << "\n"; break;
      case PrefType::String: out << k << ": string " << log::escapeControls(p.getString(k)) << "\n"; break;
    }
  });
  addCommand("text", "text NAME", [&h, printOr](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "text NAME");
    printOr(out, a[0], h.text(a[0]));
  });
  addCommand("active", "active NAME", [&h, printOr](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "active NAME");
    const auto v = h.active(a[0]);
    printOr(out, a[0], v ? std::optional<std::string>(*v ? "true" : "false") : std::nullopt);
  });
  addCommand("fill", "fill NAME", [&h, printOr](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "fill NAME");
    const auto v = h.fill(a[0]);
    printOr(out, a[0], v ? std::optional<std::string>(formatFloat(*v)) : std::nullopt);
  });
  addCommand("rect", "rect NAME", [&h, printOr](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "rect NAME");
    const auto r = h.rect(a[0]);
    printOr(out, a[0], r ? std::optional<std::string>(rectText(*r)) : std::nullopt);
  });
  addCommand("position", "position NAME", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 1, "position NAME");
    // The order decides which object answers: an active one by name, then a hidden one by name,
    // then a tag. An object whose name itself starts with # therefore wins over a tag. Unlike
    // enter and exit, the tag lookup does not choose by distance to the subject.
    SceneObject* o = h.world().find(a[0]);
    if (o == nullptr) o = h.world().findIncludingInactive(a[0]);
    if (o == nullptr && !a[0].empty() && a[0][0] == '#') o = h.world().findWithTag(a[0].substr(1));
    if (o == nullptr) {
      out << a[0] << ": missing\n";
      return;
    }
    const Vec3 p = o->transform().position();
    out << a[0] << ": " << formatFloat(p.x) << " " << formatFloat(p.y) << " " << formatFloat(p.z) << "\n";
  });
  addCommand("focus", "focus lost|gained", [&h](const Args& a, std::ostream&) {
    expectArgs(a, 1, "focus lost|gained");
    // Checked first because the comparison below would treat every word other than "gained" as
    // lost.
    if (a[0] != "lost" && a[0] != "gained") throw ScriptError("expected: focus lost|gained");
    h.runtime().setFocused(a[0] == "gained");
  });
  addCommand("timescale", "timescale", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 0, "timescale");
    out << "timescale: " << formatFloat(h.timeScale()) << "\n";
  });
  addCommand("scene", "scene", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 0, "scene");
    out << "scene: " << h.scene() << "\n";
  });
  addCommand("invokes", "invokes", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 0, "invokes");
    // The names come sorted by due time, so a script can rely on their order.
    const auto names = h.invokes();
    out << "invokes:";
    if (names.empty()) out << " none";
    for (const auto& n : names) out << " " << n;
    out << "\n";
  });
  addCommand("log", "log", [&h](const Args& a, std::ostream& out) {
    expectArgs(a, 0, "log");
    // By level: error, warning, info, debug; the lines below errors read alike as they always have.
    static constexpr const char* kLogPrefix[] = {"error: ", "warning: ", "log: ", "log: "};
    // takeLog hands over the captured lines, so a second "log" prints only what came after the
    // first. The level is used as an index, so a new level needs its own entry in kLogPrefix.
    for (const auto& l : h.takeLog()) out << kLogPrefix[static_cast<size_t>(l.level)] << l.text << "\n";
  });
}

}  // namespace engine
