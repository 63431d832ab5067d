// The UI fonts: finding and reading the files, the fallback, and the glyph atlas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/product_names.h"
#include "engine/ui_draw/font_face.h"
#include "engine/ui_draw/font_files.h"
#include "engine/ui_draw/glyph_atlas.h"
#include "engine/ui_draw/ui_fonts.h"

namespace engine {
namespace {

// Points the font search somewhere else for one test, and back: the product's font variable
// (SKYRAMP_FONT_DIR here), and a fontconfig that knows only the fonts in fontconfigDir.
class FontDirs {
 public:
  // Saves both variables first, then changes them, so the destructor can put back what was there.
  // The directory must already exist, since the stream that writes fonts.conf does not create
  // folders.
  FontDirs(const std::optional<std::string>& overrideDir, const std::filesystem::path& fontconfigDir) {
    for (const char* name : {"SKYRAMP_FONT_DIR", "FONTCONFIG_FILE"}) {
      const char* v = std::getenv(name);
      // Copied into a string because a later setenv may overwrite what getenv returned; nullopt
      // keeps "was not set" apart from "set to nothing".
      saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    // Without an override the variable is removed, so a value from the surrounding shell cannot
    // steer the search.
    if (overrideDir) setenv("SKYRAMP_FONT_DIR", overrideDir->c_str(), 1);
    else unsetenv("SKYRAMP_FONT_DIR");
    const auto conf = fontconfigDir / "fonts.conf";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // FONTCONFIG_FILE names it. The cache lives in the test's own folder, which keeps one case's
    // scan out of the next.
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig><dir>" << fontconfigDir.string() << "</dir><cachedir>"
                        << (fontconfigDir / "cache").string() << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    ProductNames names;
    names.fontFolderVariable = "SKYRAMP_FONT_DIR";
    setProductNames(names);
  }
  // Product names go back to their defaults, not to a saved copy, while each environment variable
  // gets its earlier value or is unset again.
  ~FontDirs() {
    setProductNames({});
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }
  FontDirs(const FontDirs&) = delete;
  FontDirs& operator=(const FontDirs&) = delete;

 private:
  // The names point at the string literals in the constructor's loop, so the plain pointers stay
  // valid.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Empties what an earlier run left behind: copy_file refuses to overwrite, so an old font file
// would make the copy throw.
std::filesystem::path freshDir(const std::string& name) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(UiFontFiles, FindsBothDejaVuWeights) {
  // The sink comes before the load so that errors logged while loading are counted.
  log::CaptureSink log;
  const UiFontFiles files = loadUiFonts();
  EXPECT_FALSE(files.fallback);
  EXPECT_NE(files.regular.name.find("DejaVuSans.ttf"), std::string::npos) << files.regular.name;
  EXPECT_NE(files.bold.name.find("DejaVuSans-Bold.ttf"), std::string::npos) << files.bold.name;
  EXPECT_EQ(log.errorCount(), 0);
}

// Fonts where only fontconfig knows them, as on another distribution; a family that is not the
// UI's does not stand in for it.
TEST(UiFontFiles, FontconfigFindsTheFamilyWhereverItIsKept) {
  // Asked before any FontDirs exists, while fontconfig still sees the system's fonts. If nothing
  // is found the parent path is empty too, and the next line stops the test.
  const std::filesystem::path system = std::filesystem::path(fontconfigFile("DejaVu Sans", false)).parent_path();
  ASSERT_FALSE(system.empty()) << "DejaVu Sans is not installed";
  struct Case {
    const char* name;
    std::vector<const char*> files;  // copied from the system's DejaVu folder
    const char* regular;             // nullptr: the built-in font
    const char* bold;
    int errors;
  };
  // With only the regular file, bold takes that same file and one error is logged. A serif font
  // alone counts as no font at all.
  const Case cases[] = {
      {"both", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}, "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0},
      {"regular_only", {"DejaVuSans.ttf"}, "DejaVuSans.ttf", "DejaVuSans.ttf", 1},
      {"other_family", {"DejaVuSerif.ttf"}, nullptr, nullptr, 1},
      {"none", {}, nullptr, nullptr, 1},
  };
  for (const Case& c : cases) {
    const auto dir = freshDir(std::string("fc_") + c.name);
    // The fonts sit one level below the configured folder, beside fonts.conf and the cache;
    // fontconfig searches subfolders as well.
    std::filesystem::create_directories(dir / "fonts");
    for (const char* f : c.files) std::filesystem::copy_file(system / f, dir / "fonts" / f);
    // Scoped to the loop body, so the environment is restored after each case, also when continue
    // leaves early.
    FontDirs dirs(std::nullopt, dir);
    log::CaptureSink log;
    const UiFontFiles files = loadUiFonts();
    EXPECT_EQ(log.errorCount(), c.errors) << c.name;
    if (c.regular == nullptr) {
      EXPECT_TRUE(files.fallback) << c.name;
      EXPECT_TRUE(log.contains("DejaVu Sans not found through fontconfig")) << c.name;
      continue;
    }
    EXPECT_EQ(files.regular.name, (dir / "fonts" / c.regular).string()) << c.name;
    EXPECT_EQ(files.bold.name, (dir / "fonts" / c.bold).string()) << c.name;
  }
}

TEST(UiFontFiles, MissingFilesFallBackToTheBuiltInFontWithOneError) {
  const auto dir = freshDir("no_fonts");
  // The same folder serves both routes and holds no font, so neither the override nor fontconfig
  // can find one.
  FontDirs dirs(dir.string(), dir);
  log::CaptureSink log;
  UiFonts fonts;
  EXPECT_TRUE(fonts.fallback());
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_TRUE(log.contains("built-in"));
  // The stand-in still draws letters.
  EXPECT_FALSE(fonts.atlas().glyph(fonts.face(false), U'A').empty());
}

TEST(UiFontFiles, AFileThatIsNotAFontIsRefusedWithItsName) {
  const auto dir = freshDir("bad_font");
  // The file name is right and only the content is wrong, so a search that went by name alone
  // would accept it.
  std::ofstream(dir / "DejaVuSans.ttf") << "<html>not a font</html>";
  std::string error;
  EXPECT_FALSE(readFontFile((dir / "DejaVuSans.ttf").string(), error));
  EXPECT_NE(error.find("DejaVuSans.ttf"), std::string::npos) << error;
  // Here the bytes go straight to create(), so the refusal comes from parsing and not from reading
  // a file.
  EXPECT_FALSE(FontFace::create({"junk", {0, 1, 0, 0, 9, 9}}, error));

  // The override folder wins, even over a good font fontconfig knows.
  const auto known = freshDir("bad_font_fc");
  const std::filesystem::path system = std::filesystem::path(fontconfigFile("DejaVu Sans", false));
  ASSERT_FALSE(system.empty());
  std::filesystem::copy_file(system, known / "DejaVuSans.ttf");
  FontDirs dirs(dir.string(), known);
  log::CaptureSink log;
  UiFonts fonts;
  // The loader does not move on to fontconfig once the override's file is refused, although a good
  // copy waits in the other folder.
  EXPECT_TRUE(fonts.fallback());
  EXPECT_TRUE(log.contains("not a TrueType"));
}

// Member order matters: the atlas reference and both face numbers are taken from fonts, which must
// be built first. Each test gets its own UiFonts and so starts with an empty atlas.
class GlyphAtlasTest : public ::testing::Test {
 protected:
  UiFonts fonts;
  GlyphAtlas& atlas = fonts.atlas();
  int regular = fonts.face(false);
  int bold = fonts.face(true);
};

TEST_F(GlyphAtlasTest, MetricsAreSaneForTheUiFont) {
  const FontFace& f = atlas.face(regular);
  // The bounds suit metrics given as fractions of the font size, with descent negative because it
  // lies below the baseline.
  EXPECT_GT(f.ascent(), 0.6f);
  EXPECT_LT(f.descent(), -0.1f);
  EXPECT_GT(f.lineHeight(), 1.0f);
  EXPECT_LT(f.lineHeight(), 1.5f);
  // Bold letters run wider than regular ones.
  EXPECT_GT(atlas.glyph(bold, U'm').advance, atlas.glyph(regular, U'm').advance);
  // "AV" is a kerned pair in the UI font.
  EXPECT_LT(f.kerning(atlas.glyph(regular, U'A').glyph, atlas.glyph(regular, U'V').glyph), 0.0f);
}

TEST_F(GlyphAtlasTest, GlyphsCarryFieldsThatCrossTheEdge) {
  const AtlasGlyph& space = atlas.glyph(regular, U' ');
  EXPECT_TRUE(space.empty());
  EXPECT_GT(space.advance, 0.2f);

  const AtlasGlyph& o = atlas.glyph(regular, U'O');
  ASSERT_FALSE(o.empty());
  EXPECT_LE(o.x + o.width, atlas.width());
  EXPECT_LE(o.y + o.height, atlas.height());
  // The padding is outside (low values), the stroke of the O inside (high values).
  const auto value = [&](int x, int y) { return atlas.pixels()[static_cast<std::size_t>((o.y + y) * atlas.width() + o.x + x)]; };
  EXPECT_LT(value(0, 0), 20);
  int inside = 0;
  // Counts the pixels above 160 along the middle row, where the O's left and right strokes cross
  // it.
  for (int x = 0; x < o.width; ++x) inside += value(x, o.height / 2) > 160;
  EXPECT_GE(inside, 2) << "no stroke across the middle of the O";
}

TEST_F(GlyphAtlasTest, NewCharactersAreAddedOnceAndMissingOnesDrawAsQuestionMarks) {
  const std::uint64_t before = atlas.version();
  const int count = atlas.glyphCount();
  const AtlasGlyph& e = atlas.glyph(regular, U'é');
  EXPECT_NE(e.glyph, 0);
  EXPECT_GT(atlas.version(), before);
  const std::uint64_t after = atlas.version();
  atlas.glyph(regular, U'é');
  // Asking again for a known character must leave the version alone; it moves only when something
  // was added.
  EXPECT_EQ(atlas.version(), after);
  EXPECT_EQ(atlas.glyphCount(), count + 1);

  // Both references are read after later glyph() calls, so entries must stay in place when the
  // atlas gains more.
  const AtlasGlyph& missing = atlas.glyph(regular, U'\uE000');  // private use: in no font
  const AtlasGlyph& question = atlas.glyph(regular, U'?');
  // Glyph 0 marks the character as missing even though its place in the atlas is the question
  // mark's.
  EXPECT_EQ(missing.glyph, 0);
  EXPECT_EQ(missing.x, question.x);
  EXPECT_EQ(missing.y, question.y);
}

// Fields rendered ahead, side by side, are packed where glyph() alone would put them.
TEST_F(GlyphAtlasTest, RenderingAheadLeavesTheSameAtlas) {
  const std::u32string text = U"Upgrade time! Open the garage \uE000 and tap UPGRADE";
  UiFonts plain;
  // The fixture's face number is used on the other atlas as well, which relies on both UiFonts
  // numbering their faces alike.
  for (const char32_t c : text) plain.atlas().glyph(regular, c);
  atlas.renderAhead(regular, text);
  EXPECT_EQ(atlas.glyphCount(), 0) << "rendering ahead packs nothing yet";
  // Same characters in the same order as for the plain atlas, since packing depends on the order
  // of asking.
  for (const char32_t c : text) atlas.glyph(regular, c);
  EXPECT_EQ(atlas.glyphCount(), plain.atlas().glyphCount());
  EXPECT_EQ(atlas.pixels(), plain.atlas().pixels());
  for (const char32_t c : text) {
    EXPECT_EQ(atlas.glyph(regular, c).x, plain.atlas().glyph(regular, c).x);
    EXPECT_EQ(atlas.glyph(regular, c).y, plain.atlas().glyph(regular, c).y);
  }
}

TEST_F(GlyphAtlasTest, GrowsDownwardsKeepingPlacedGlyphs) {
  // A copy, not a reference, so the old position is still there to compare once the atlas has
  // grown.
  const AtlasGlyph first = atlas.glyph(regular, U'A');
  const auto fieldOfA = [&] {
    std::vector<std::uint8_t> out;
    for (int y = first.y; y < first.y + first.height; ++y)
      for (int x = first.x; x < first.x + first.width; ++x)
        out.push_back(atlas.pixels()[static_cast<std::size_t>(y * atlas.width() + x)]);
    return out;
  };
  const std::vector<std::uint8_t> before = fieldOfA();
  const int height = atlas.height();
  // Asks for at most 256 characters and stops at the first growth; if they all fitted, the
  // assertion below would fail.
  for (char32_t c = 0x400; c < 0x500 && atlas.height() == height; ++c) atlas.glyph(regular, c);  // Cyrillic
  ASSERT_GT(atlas.height(), height);
  EXPECT_EQ(atlas.glyph(regular, U'A').y, first.y);
  EXPECT_EQ(fieldOfA(), before);
}

}  // namespace
}  // namespace engine
