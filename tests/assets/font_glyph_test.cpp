// The browser's fonts are cut down to the glyphs of app/web/glyphs.txt (app/web/pack_data.py):
// every character the game draws must be among them, or the page shows a missing glyph
// where the desktop shows the letter. Checked two ways: every scene is started and drawn
// headless with saved games of a new and of a seasoned player, and every character of every
// text it measures or draws is looked up; and every string in the game's sources (game/: the
// texts a short run never reaches, endings, notices, results) is read for characters.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets_test_support.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/game.hpp"

namespace brunt::test {
namespace {

namespace fs = std::filesystem;

// The code points of UTF-8 text (a broken sequence reads as U+FFFD, which no list holds).
std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      ok = ok && (next >> 6) == 2;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(ok ? c : 0xFFFD);
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

std::string describe(char32_t c) {
  char text[32];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

const std::set<char32_t>& glyphList() {
  static const std::set<char32_t> glyphs = [] {
    std::ifstream in(std::string(BRUNT_SOURCE_DIR) + "/app/web/glyphs.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::set<char32_t> out;
    for (char32_t c : codePoints(text.str()))
      if (c != '\n' && c != '\r') out.insert(c);
    return out;
  }();
  return glyphs;
}

// What one drawn text asks of a font: every text, its font and the scene it was in.
struct DrawnText {
  std::string font, text, scene;
};

// A renderer (the offscreen one, which draws every frame), noting every text it is asked to measure or draw.
class RecordingRenderer : public engine::Renderer {
 public:
  RecordingRenderer(engine::Renderer& inner, std::vector<DrawnText>& texts, const std::string& scene)
      : inner_(inner), texts_(texts), scene_(scene) {}
  std::shared_ptr<engine::Texture> loadTexture(const fs::path& file) override { return inner_.loadTexture(file); }
  std::string whyUnreadable() const override { return inner_.whyUnreadable(); }
  bool decodesApart() const override { return inner_.decodesApart(); }
  std::unique_ptr<engine::DecodedPicture> decodePicture(const fs::path& file) const override {
    return inner_.decodePicture(file);
  }
  std::shared_ptr<engine::Texture> makeTexture(engine::DecodedPicture& decoded) override {
    return inner_.makeTexture(decoded);
  }
  void decodeThreadEnds() const override { inner_.decodeThreadEnds(); }
  std::shared_ptr<engine::Texture> renderText(std::string_view utf8, const engine::TextStyle& style) override {
    note(utf8, style);
    return inner_.renderText(utf8, style);
  }
  engine::Vec2 measureText(std::string_view utf8, const engine::TextStyle& style) override {
    note(utf8, style);
    return inner_.measureText(utf8, style);
  }
  void beginFrame(engine::Color clear) override { inner_.beginFrame(clear); }
  void clipTo(const engine::Rect& pixels) override { inner_.clipTo(pixels); }
  void drawQuad(const engine::Texture* t, float sx, float sy, float sw, float sh, const engine::Vec2 (&c)[4],
                engine::Color tint) override {
    inner_.drawQuad(t, sx, sy, sw, sh, c, tint);
  }
  void endFrame() override { inner_.endFrame(); }
  std::shared_ptr<engine::Texture> snapshot() override { return inner_.snapshot(); }
  bool writeScreenshot(const fs::path& png) override { return inner_.writeScreenshot(png); }
  bool drawsPixels() const override { return inner_.drawsPixels(); }

 private:
  void note(std::string_view utf8, const engine::TextStyle& style) {
    if (!utf8.empty()) texts_.push_back({style.font, std::string(utf8), scene_});
  }
  engine::Renderer& inner_;
  std::vector<DrawnText>& texts_;
  const std::string& scene_;
};

class RecordingBackend : public engine::Backend {
 public:
  RecordingBackend(std::unique_ptr<engine::Backend> inner, std::vector<DrawnText>& texts, const std::string& scene)
      : inner_(std::move(inner)), renderer_(inner_->renderer(), texts, scene) {}
  engine::Renderer& renderer() override { return renderer_; }
  int pixelWidth() const override { return inner_->pixelWidth(); }
  int pixelHeight() const override { return inner_->pixelHeight(); }
  void pumpEvents(engine::Input& input, const engine::Screen& screen) override { inner_->pumpEvents(input, screen); }
  bool wantsAudioDevice() const override { return false; }
  const char* name() const override { return inner_->name(); }

 private:
  std::unique_ptr<engine::Backend> inner_;
  RecordingRenderer renderer_;
};


// Every scene from a saved game, drawn for four seconds; returns what it drew.
std::vector<DrawnText> drawEveryScene(const std::string& savedGame) {
  QuietLog quiet;
  std::vector<DrawnText> texts;
  std::vector<std::string> scenes;
  {
    TempDataDir data;
    engine::EngineConfig config;
    config.dataDir = data.path();
    config.assetRoot = BRUNT_TEST_ASSET_DIR;
    engine::Engine engine(config, engine::makeNullBackend({}), nullptr);
    game::startGame(engine, game::BootOptions{});
    scenes = engine.scenes().names();
  }
  for (const std::string& scene : scenes) {
    TempDataDir data;
    if (!savedGame.empty()) std::ofstream(data.path() / "gameData.json") << savedGame;
    engine::EngineConfig config;
    config.dataDir = data.path();
    config.assetRoot = BRUNT_TEST_ASSET_DIR;
    config.seed = 7;
    std::string current = scene;
    engine::Engine engine(config, std::make_unique<RecordingBackend>(engine::makeOffscreenBackend({}), texts, current),
                          nullptr);
    game::startGame(engine, game::BootOptions{scene});
    for (int frame = 0; frame < 120; ++frame) {
      engine.tick(true);
      current = engine.scenes().currentName();
    }
  }
  return texts;
}

TEST(WebFontGlyphs, TheListHoldsPrintableAscii) {
  // The subset the page's fonts are cut to: at least the letters, digits and signs of
  // printable ASCII, which any text the game composes may hold.
  for (char32_t c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(glyphList().count(c)) << describe(c) << " is not in the list";
}

TEST(WebFontGlyphs, EveryCharacterAnySceneDrawsIsInTheList) {
  const std::string seasoned =
      R"({"dynamite": 1, "boost": 1, "tutorial": 1, "intro": 1, "road66": 1, "montreal": 1, "paris": 1,
          "credit": 1, "miniGame01": 1, "miniGame02": 1, "speedLimit": 3, "lifeLimit": 3, "dashLimit": 3,
          "multiplier": 3, "moneyUsa": 1234567, "moneyCan": 2345, "moneyEur": 345})";
  std::map<std::string, std::set<std::string>> fonts;
  std::map<std::string, std::string> missing;  // "font U+XXXX" -> where
  for (const std::string& saved : {std::string(), seasoned}) {
    for (const DrawnText& t : drawEveryScene(saved)) {
      fonts[t.font].insert(t.scene);
      for (char32_t c : codePoints(t.text)) {
        if (c == '\n' || glyphList().count(c)) continue;
        missing.emplace(t.font + " " + describe(c), "in \"" + t.text + "\" (scene " + t.scene + ")");
      }
    }
  }
  // The game writes in all three of its fonts.
  for (const char* font : {"Umbrage", "FrancoisOne", "PixelSix"})
    EXPECT_TRUE(fonts.count(font)) << "no scene drew a text in " << font << ": the record missed them";
  for (const auto& [what, where] : missing)
    ADD_FAILURE() << what << " is drawn " << where << ", but app/web/glyphs.txt lacks it: the browser's fonts "
                  << "would show a missing glyph";
}

// The strings of a C++ source: the text between the quotes of every string literal
// (raw strings included), escapes kept as written; comments and character literals skipped.
std::vector<std::string> stringLiterals(const std::string& src) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < src.size(); ++i) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (src[i] == '\'') {
      for (++i; i < src.size() && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
    } else if (src[i] == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
      const std::size_t open = src.find('(', i);
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = src.find(close, open);
      if (open == std::string::npos || end == std::string::npos) break;
      out.push_back(src.substr(open + 1, end - open - 1));
      i = end + close.size() - 1;
    } else if (src[i] == '"') {
      std::string s;
      for (++i; i < src.size() && src[i] != '"'; ++i) {
        if (src[i] == '\\' && i + 1 < src.size()) s += src[i++];
        s += src[i];
      }
      out.push_back(s);
    }
  }
  return out;
}

TEST(WebFontGlyphs, EveryCharacterOfTheGamesStringsIsInTheList) {
  ASSERT_EQ(stringLiterals(R"x(a = "caf\u00e9"; // "no" )x" "\n" R"x(b = 'x'; c = R"(é)";)x"),
            (std::vector<std::string>{"caf\\u00e9", "é"}));
  int files = 0;
  {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(BRUNT_SOURCE_DIR) / "game")) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".hpp") continue;
      ++files;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      for (const std::string& literal : stringLiterals(text.str())) {
        // A character written as an escape is not seen here: name it in the list's terms.
        for (const char* escape : {"\\u", "\\U", "\\x"}) {
          EXPECT_EQ(literal.find(escape), std::string::npos)
              << entry.path().string() << ": \"" << literal << "\" writes a character as an escape; write it "
              << "as itself, so this test can see it";
        }
        for (char32_t c : codePoints(literal)) {
          if (c < 0x20 || glyphList().count(c)) continue;
          ADD_FAILURE() << entry.path().string() << ": \"" << literal << "\" holds " << describe(c)
                        << ", which app/web/glyphs.txt lacks";
        }
      }
    }
  }
  EXPECT_GT(files, 0) << "no source found under " << BRUNT_SOURCE_DIR;
}

}  // namespace
}  // namespace brunt::test
