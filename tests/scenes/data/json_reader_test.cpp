/*
 * Feeds small JSON texts to the reader and checks the values it hands over and the wording of its
 * complaints. A reader is made from text or from a file, its root gives typed access to the
 * fields, and each call that meets a problem records it and carries on with a fallback. finish
 * then turns the value into a result, or into an error holding all the recorded lines.
 * readUntilFirstProblem is the other way of reading: it breaks off at the first problem instead.
 * Unknown keys are rejected after the fields have been read, because reading a field is what makes
 * its key known.
 */
#include "scenes/data/json_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using scenes::data::JsonReader;
using scenes::data::ObjectReader;

// The numbers matter: the same type is read once as a number in 0..2 and once from a text.
enum class Colour { Red = 0, Green = 1, Blue = 2 };

// Several initial values differ from the fallbacks in readRecord, such as false against true for
// on, so a fallback that was not applied would show.
struct Record {
  int count = 0;
  double rate = 0;
  bool on = false;
  std::string name;
  Colour colour = Colour::Red;
  Colour named = Colour::Red;
  std::vector<int> list;
  std::vector<std::string> childNames;
};

// Shared by the good and the bad case. Problems are recorded as the calls meet them, so the order
// of these lines fixes the order of the expected error text.
Record readRecord(ObjectReader& o) {
  Record r;
  r.count = o.getInt("count", -1, {0, 10});
  r.rate = o.getNumber("rate", 0.5, {0, 1});
  r.on = o.getBool("on", true);
  // A missing name is recorded as a problem and comes back empty; the stand-by text merely lets
  // the reading go on to the remaining fields.
  r.name = o.requireString("name").value_or("?");
  r.colour = o.getEnum("colour", Colour::Green, 0, 2);
  r.named = o.getChoice("named", Colour::Red, {{"red", Colour::Red}, {"green", Colour::Green}, {"blue", Colour::Blue}});
  r.list = o.getIntArray("list", {0, 9});
  o.forEachObject("children", false, 0, [&](ObjectReader& child, size_t) {
    r.childNames.push_back(child.requireString("name").value_or("?"));
    // Each child checks its own keys. The check of the parent further down does not cover them.
    child.rejectUnknownKeys();
  });
  // Must stay last: a field read after this call would still count as unknown.
  o.rejectUnknownKeys();
  return r;
}

TEST(JsonReader, ReadsTypedFieldsWithDefaultsForWhatIsAbsent) {
  auto reader = JsonReader::fromText(R"({"count": 3, "name": "x", "named": "blue", "list": [1, 2],
                                         "children": [{"name": "a"}, {"name": "b"}]})",
                                     "record.json");
  ASSERT_TRUE(reader) << reader.error();
  ObjectReader root = reader->root();
  // The record is read while the argument is evaluated, before finish runs, so finish sees every
  // problem the reading has recorded.
  const auto result = reader->finish(readRecord(root));
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(result->count, 3);
  // rate, on and colour are absent from the text; the fallbacks 0.5, true and Green come through
  // without an error.
  EXPECT_EQ(result->rate, 0.5);
  EXPECT_TRUE(result->on);
  EXPECT_EQ(result->name, "x");
  EXPECT_EQ(result->colour, Colour::Green);
  EXPECT_EQ(result->named, Colour::Blue);
  EXPECT_EQ(result->list, (std::vector<int>{1, 2}));
  EXPECT_EQ(result->childNames, (std::vector<std::string>{"a", "b"}));
}

// One pass reports every problem, each with the file, the field's path and what is wrong.
TEST(JsonReader, EveryProblemNamesTheFileTheFieldAndTheProblem) {
  // Nearly every field is faulty, in a different way each time. Among the children, the first has
  // a misspelt extra key, the second is a number and the third lacks its name.
  auto reader = JsonReader::fromText(R"({"count": 2.5, "rate": 3, "on": "yes", "colour": 3, "named": "pink",
                                         "list": [4, "x", 12], "children": [{"name": "a", "nmae": "b"}, 7, {}],
                                         "extra": null})",
                                     "record.json");
  ASSERT_TRUE(reader);
  ObjectReader root = reader->root();
  const auto result = reader->finish(readRecord(root));
  ASSERT_FALSE(result);
  // Lines follow the order of reading, not that of the file: the missing name stands between on
  // and colour. In the list the valid 4 draws no complaint, and a bad element does not stop the
  // ones after it from being checked.
  EXPECT_EQ(result.error(),
            "record.json: count: expected a whole number, found 2.5\n"
            "record.json: rate: 3 is outside the allowed range 0..1\n"
            "record.json: on: expected true or false, found the text \"yes\"\n"
            "record.json: name: is missing\n"
            "record.json: colour: 3 is outside the allowed range 0..2\n"
            "record.json: named: the text \"pink\" is not one of \"red\", \"green\", \"blue\"\n"
            "record.json: list[1]: expected a whole number, found the text \"x\"\n"
            "record.json: list[2]: 12 is outside the allowed range 0..9\n"
            "record.json: children[0].nmae: is not a known field\n"
            "record.json: children[1]: expected an object, found 7\n"
            "record.json: children[2].name: is missing\n"
            "record.json: extra: is not a known field");
}

// Cut to 32 bits these would look harmless: 4294967296 would become 0, 18446744073709551615 would
// become -1, and -2147483649, one below the smallest int, would become 2147483647.
TEST(JsonReader, NumbersBeyondTheIntRangeAreRejectedNotWrapped) {
  for (const char* text : {R"({"n": 4294967296})", R"({"n": 18446744073709551615})", R"({"n": -2147483649})"}) {
    auto reader = JsonReader::fromText(text, "big.json");
    ASSERT_TRUE(reader);
    ObjectReader root = reader->root();
    // The call returns the fallback and records the problem on the side, so both have to be
    // checked.
    EXPECT_EQ(root.getInt("n", 7), 7) << text;
    EXPECT_NE(reader->errorText().find("big.json: n: "), std::string::npos) << text;
    EXPECT_NE(reader->errorText().find("outside the allowed range"), std::string::npos) << text;
  }
}

TEST(JsonReader, MalformedTextIsAClearErrorAndNeverAThrow) {
  struct Case {
    const char* text;
    const char* expected;  // a fragment of the error
  };
  // Some of these fail while parsing, others are valid JSON with the wrong top level. The loop
  // accepts the error from either stage.
  const Case cases[] = {
      {R"({"a": 1,})", "bad.json: (file): not valid JSON: parse error at line 1, column 9"},
      {"", "bad.json: (file): not valid JSON"},
      {"{\"a\": \n  tru}", "line 2"},
      {"[1, 2]", "bad.json: (file): the top level must be an object, found a value of type array"},
      {"\"text\"", "the top level must be an object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_NO_THROW({
      auto reader = JsonReader::fromText(c.text, "bad.json");
      if (!reader) {
        error = reader.error();
      } else {
        // Called for its effect alone: asking for the root is what may record that the top level
        // is no object.
        reader->root();
        error = reader->errorText();
      }
    });
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
  }
  // 100000 nested arrays would exhaust the stack of a parser that recurses once per level. Only
  // survival is checked, not the message.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_NO_THROW(JsonReader::fromText(deep, "deep.json"));
}

// Every loader on the reader reports one problem a line, each starting with the file's name; a
// key with a newline in it used to split its line in two.
TEST(JsonReader, AProblemStaysOnOneLineWhateverTheFileHolds) {
  // The escapes are JSON's own, so the parsed keys and text really contain a newline, a tab and a
  // control character, and the error text has to escape them again.
  auto reader = JsonReader::fromText("{\"a\\nb\": 1, \"c\": \"x\\ty\", \"d\\u0001\": 2}", "odd.json");
  ASSERT_TRUE(reader);
  ObjectReader root = reader->root();
  // Reading c makes it a known key, even though its value is refused; that leaves only the other
  // two for the check of unknown keys.
  root.getInt("c", 0);
  root.rejectUnknownKeys();
  EXPECT_EQ(reader->errorText(),
            "odd.json: c: expected a whole number, found the text \"x\\ty\"\n"
            "odd.json: a\\nb: is not a known field\n"
            "odd.json: d\\x01: is not a known field");
}

TEST(JsonReader, AMissingFileNamesTheFile) {
  const auto reader = JsonReader::openFile(std::filesystem::path("no-such-folder") / "settings.json");
  ASSERT_FALSE(reader);
  // Only the file's name opens the message, without the folder it was looked for in.
  EXPECT_EQ(reader.error().rfind("settings.json: (file): cannot be read", 0), 0u) << reader.error();
}

TEST(JsonReader, RequiredArraysAndNestedObjectsReportTheirShape) {
  auto reader = JsonReader::fromText(R"({"sequences": [{}], "inner": {"x": "1"}, "flat": 3})", "shape.json");
  ASSERT_TRUE(reader);
  ObjectReader root = reader->root();
  // The array is required and needs two entries. The one it has is still visited, which is how the
  // missing items inside it gets reported as well.
  root.forEachObject("sequences", true, 2, [](ObjectReader& s, size_t) { s.getIntArray("items", {}, true); });
  root.forEachObject("missing", true, 0, [](ObjectReader&, size_t) {});
  if (auto inner = root.object("inner")) inner->getInt("x", 0);
  // Both lookups come back empty, but only flat, which is present with the wrong type, adds a
  // problem; an absent object is treated as optional.
  EXPECT_FALSE(root.object("flat").has_value());
  EXPECT_FALSE(root.object("absent").has_value());
  EXPECT_EQ(reader->errorText(),
            "shape.json: sequences: needs at least 2 entries, found 1\n"
            "shape.json: sequences[0].items: is missing\n"
            "shape.json: missing: is missing\n"
            "shape.json: inner.x: expected a whole number, found the text \"1\"\n"
            "shape.json: flat: expected an object, found 3");
}

// Reading until the first problem: the problem ends the reading where it was met, so what came
// after never sees an unsound value, and the file gives no value.
TEST(JsonReader, ReadingUntilTheFirstProblemStopsWhereItIsMet) {
  struct Case {
    const char* text;
    const char* error;  // empty: the value is given
    int stepsDone;        // of the reading's three
  };
  // The step count shows where reading stopped. With "names": ["a", 1] the speed is done and the
  // names are not, so it is 1, and the bad kind after it is never reported. An unknown key is
  // found only after all three steps.
  const Case cases[] = {
      {R"({"speed": 2, "names": ["a", "b"], "kind": "bar"})", "", 3},
      {R"({"speed": "fast", "names": [1], "kind": "saw"})",
       R"(first.json: speed: expected a number, found the text "fast")", 0},
      {R"({"speed": 2, "names": ["a", 1], "kind": "saw"})", "first.json: names[1]: expected a text, found 1", 1},
      {R"({"speed": 2, "names": [], "kind": "saw"})",
       R"(first.json: kind: the text "saw" is not one of "paddle", "bar")", 2},
      {R"({"speed": 2, "names": [], "kind": "bar", "colour": 1})", "first.json: colour: is not a known field (a hint)",
       3},
      {R"({"speed": 2, "names": []})", "first.json: kind: is missing", 2},
      {"[]", "first.json: (file): the top level must be an object, found a value of type array", 0},
  };
  enum class Kind { Paddle, Bar };
  for (const Case& c : cases) {
    auto reader = JsonReader::fromText(c.text, "first.json");
    // Holds for the text [] too: it parses, and its wrong top level is reported by the reading
    // itself before the function is entered.
    ASSERT_TRUE(reader) << c.text;
    int steps = 0;
    const auto r = reader->readUntilFirstProblem([&](ObjectReader& root) {
      // The result is dereferenced unchecked, which is sound only in this mode: a missing or wrong
      // value ends the reading inside the call. Under finish the same line could dereference an
      // empty optional.
      const double speed = *root.requireNumber("speed");
      ++steps;
      const size_t names = root.getStringArray("names", true).size();
      ++steps;
      const Kind kind = *root.requireChoice<Kind>("kind", {{"paddle", Kind::Paddle}, {"bar", Kind::Bar}});
      ++steps;
      root.rejectUnknownKeys("a hint");
      return speed + static_cast<double>(names) + (kind == Kind::Bar ? 10 : 0);
    });
    EXPECT_EQ(steps, c.stepsDone) << c.text;
    if (*c.error == '\0') {
      ASSERT_TRUE(r) << r.error();
      // A speed of 2, two names and 10 for the bar add up to 14.
      EXPECT_EQ(r.value(), 14);
    } else {
      EXPECT_FALSE(r) << c.text;
      EXPECT_EQ(r.error(), c.error);
    }
  }
}

}  // namespace
