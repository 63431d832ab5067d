#include "engine/ui_draw/font_files.h"

#include <imgui.h>
#ifdef SKYRAMP_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/product_names.h"

namespace engine {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

struct Face {
  bool bold;
  const char* file;  // its name in the product's font folder
};
constexpr Face kRegular{false, "DejaVuSans.ttf"};
constexpr Face kBold{true, "DejaVuSans-Bold.ttf"};

// The override folder first, then fontconfig; a file that is there but unusable says why rather
// than being passed over for another.
std::optional<FontBytes> findFont(const Face& face, std::string& error) {
  const std::string& variable = productNames().fontFolderVariable;
  if (const char* dir = variable.empty() ? nullptr : std::getenv(variable.c_str()); dir && *dir) {
    const std::string path = (std::filesystem::path(dir) / face.file).string();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return readFontFile(path, error);
  }
  const std::string path = fontconfigFile(kFamily, face.bold);
  if (path.empty()) {
    error = std::string(kFamily) + (face.bold ? " Bold" : "") +
            " not found through fontconfig (Debian's fonts-dejavu-core has it)";
    return std::nullopt;
  }
  return readFontFile(path, error);
}

}  // namespace

#ifdef SKYRAMP_FONTCONFIG
std::string fontconfigFile(const std::string& family, bool bold) {
  // A configuration of its own, read afresh: FONTCONFIG_FILE is honoured and nothing of
  // fontconfig's stays behind in the process once the fonts are read.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string out;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int weight = 0;
  // fontconfig always offers its nearest font; only the family asked for, at the weight, counts.
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
      family == reinterpret_cast<const char*>(matchedFamily) && (weight >= FC_WEIGHT_BOLD) == bold)
    out = reinterpret_cast<const char*>(file);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return out;
}
#else
// A build without fontconfig (the browser's) brings its fonts through the product's font folder.
std::string fontconfigFile(const std::string&, bool) { return {}; }
#endif

bool looksLikeFont(const std::vector<unsigned char>& data) {
  // Must come first, because the tests below read the first four bytes.
  if (data.size() < 12) return false;
  const auto tag = [&](const char* t) { return std::equal(t, t + 4, data.begin()); };
  const bool trueType = data[0] == 0 && data[1] == 1 && data[2] == 0 && data[3] == 0;
  // OTTO marks OpenType with CFF outlines and ttcf a font collection.
  return trueType || tag("true") || tag("OTTO") || tag("ttcf");
}

std::optional<FontBytes> readFontFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open font '" + path + "'";
    return std::nullopt;
  }
  FontBytes font{path, std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})};
  if (!looksLikeFont(font.data)) {
    error = "'" + path + "' is not a TrueType or OpenType font";
    return std::nullopt;
  }
  return font;
}

FontBytes builtInFont() {
  // The atlas unpacks its built-in font into plain TrueType bytes without building anything.
  ImFontAtlas atlas;
  atlas.AddFontDefault();
  const ImFontConfig& config = atlas.ConfigData[0];
  // The atlas owns these bytes and frees them when it goes out of scope, so the result has to be a
  // copy.
  const auto* bytes = static_cast<const unsigned char*>(config.FontData);
  return FontBytes{"built-in", std::vector<unsigned char>(bytes, bytes + config.FontDataSize)};
}

UiFontFiles loadUiFonts() {
  UiFontFiles out;
  std::string error;
  auto regular = findFont(kRegular, error);
  if (!regular) {
    log::error("UI font: " + error + "; using the small built-in font");
    out.regular = out.bold = builtInFont();
    out.fallback = true;
    return out;
  }
  out.regular = std::move(*regular);
  // Bold falls back to the regular face: text stays readable, only less heavy.
  if (auto bold = findFont(kBold, error)) {
    out.bold = std::move(*bold);
  } else {
    log::error("UI font: " + error + "; bold text uses " + out.regular.name);
    out.bold = out.regular;
  }
  return out;
}

}  // namespace engine
