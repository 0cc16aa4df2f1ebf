// Every picture and sound the game asks for is made by the generators, at the size it is
// asked for. Each registered scene is started headless on a fresh data folder (with a
// table of saved games, so the upgrade bars, cash pop-ups and item icons of every level are
// asked for too), runs a few dozen frames, and every asset it asked for is looked up in the
// generators' manifests: the plain file, its "-x2" variant where the screen takes it, the
// frame size and count of every sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "assets/asset_manifest.hpp"
#include "assets_test_support.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/game.hpp"
#include "game/run/upgrades.hpp"

namespace brunt::test {
namespace {

namespace fs = std::filesystem;
using engine::PictureRequest;

constexpr int kFrames = 45;  // a second and a half: every scene has built its view by then


struct ScreenCase {
  const char* name;
  int width, height;
};

// 1024 x 768 takes the "-x2" files everywhere; 512 x 384 the plain ones.
const ScreenCase kScreens[] = {{"x2", 1024, 768}, {"plain", 512, 384}};

struct DataPreset {
  std::string name;
  std::string json;  // empty: no saved game at all
};

void PrintTo(const ScreenCase& s, std::ostream* out) { *out << s.width << "x" << s.height; }
void PrintTo(const DataPreset& p, std::ostream* out) { *out << p.name; }

// The saved games every scene is started with: a new player, one who holds both items,
// then one preset a level, every upgrade at that level (or its highest) with the items held
// and the cities done one after the other, until every upgrade has shown its top level.
std::vector<DataPreset> dataPresets() {
  struct Upgrade {
    const char* key;
    int maxLevel;
  };
  const Upgrade upgrades[] = {{"speedLimit", game::kMaxSpeedLevel},   {"lifeLimit", game::kMaxLifeLevel},
                              {"dashLimit", game::kMaxDashLevel},     {"multiplier", game::kMaxMultiplierLevel},
                              {"startSpeed", game::kMaxStartSpeedLevel}, {"hitSpeed", game::kMaxHitSpeedLevel}};
  const char* cities[] = {"road66", "montreal", "paris"};
  std::vector<DataPreset> presets{{"new player", ""}, {"items held", R"({"dynamite": 1, "boost": 1})"}};
  int top = 0;
  for (const auto& u : upgrades) top = std::max(top, u.maxLevel);
  for (int level = 1; level <= top; ++level) {
    std::ostringstream json;
    json << R"({"dynamite": 1, "boost": 1, "tutorial": 1, "intro": 1)";
    for (const auto& u : upgrades) json << ", \"" << u.key << "\": " << std::min(level, u.maxLevel);
    for (int c = 0; c < std::min(level, 3); ++c) json << ", \"" << cities[c] << "\": 1";
    if (level >= 3) json << R"(, "credit": 1, "miniGame01": 1, "miniGame02": 1)";
    json << R"(, "moneyUsa": 12345, "moneyCan": 2345, "moneyEur": 345})";
    presets.push_back({"level " + std::to_string(level), json.str()});
  }
  return presets;
}

// What one start of a scene asked for.
struct SceneRun {
  std::map<std::string, std::string> requestedBy;  // game path -> the scene current when first asked
  std::set<std::string> missing;
  std::set<PictureRequest> pictures;
  std::vector<std::string> scenesSeen;
  bool x2Images = false;
  bool x2Sheets = false;
};

void noteNewRequests(const engine::Engine& engine, const std::string& scene, SceneRun& run) {
  for (const auto& path : engine.assets().requested()) run.requestedBy.emplace(path, scene);
}

SceneRun runScene(const std::string& scene, const DataPreset& preset, const ScreenCase& screen) {
  TempDataDir data;
  if (!preset.json.empty()) std::ofstream(data.path() / "gameData.json") << preset.json;
  QuietLog quiet;
  SceneRun run;
  engine::EngineConfig config;
  config.dataDir = data.path();
  config.assetRoot = BRUNT_TEST_ASSET_DIR;
  config.seed = 7;
  engine::BackendOptions backend;
  backend.width = screen.width;
  backend.height = screen.height;
  // No sound object given: the engine's silent one looks sounds up through the same
  // locator as the pictures, so one record holds them all.
  engine::Engine engine(config, engine::makeNullBackend(backend), nullptr);
  game::startGame(engine, game::BootOptions{scene});
  noteNewRequests(engine, scene, run);
  run.scenesSeen.push_back(engine.scenes().currentName());
  for (int i = 0; i < kFrames; ++i) {
    engine.tick(false);
    const std::string& now = engine.scenes().currentName();
    if (run.scenesSeen.back() != now) run.scenesSeen.push_back(now);
    noteNewRequests(engine, now, run);
  }
  run.missing = engine.assets().missing();
  run.pictures = engine.display().pictureRequests();
  run.x2Images = engine.screen().useX2Images();
  run.x2Sheets = engine.screen().useX2Sheets();
  return run;
}

std::vector<std::string> registeredScenes() {
  TempDataDir data;
  QuietLog quiet;
  engine::EngineConfig config;
  config.dataDir = data.path();
  config.assetRoot = BRUNT_TEST_ASSET_DIR;
  engine::Engine engine(config, engine::makeNullBackend({}), nullptr);
  game::startGame(engine, game::BootOptions{});
  return engine.scenes().names();
}

const AssetManifest& manifest() {
  static const AssetManifest m = AssetManifest::read(BRUNT_TEST_ASSET_DIR);
  return m;
}

bool isX2Path(std::string_view path) {
  const auto dot = path.rfind('.');
  return dot != std::string_view::npos && dot >= 3 && path.substr(dot - 3, 3) == "-x2";
}

// "a/b-x2.png" -> "a/b.png"
std::string plainName(const std::string& x2Path) {
  const auto dot = x2Path.rfind('.');
  return x2Path.substr(0, dot - 3) + x2Path.substr(dot);
}

// The variants the browser's common data holds beside the pictures made in one size.
const std::set<std::string>& readAtEverySize() {
  static const std::set<std::string> list = [] {
    std::set<std::string> out;
    std::ifstream in(std::string(BRUNT_SOURCE_DIR) + "/app/web/read_at_every_size.txt");
    EXPECT_TRUE(in) << "no app/web/read_at_every_size.txt";
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') out.insert(line);
    return out;
  }();
  return list;
}

std::string sizeText(double w, double h) {
  std::ostringstream s;
  s << w << " x " << h;
  return s.str();
}

// A file matches a size asked in content units when it is that size, within the rounding of
// a half unit. A picture one content unit wide (or high) is a fill the game stretches along
// that axis to any length (the life and dash bars): only its other side is fixed.
bool fitsSize(const ManifestEntry& e, double w, double h, double scale) {
  const bool widthOk = e.width <= scale || std::abs(e.width - w * scale) < 1;
  const bool heightOk = e.height <= scale || std::abs(e.height - h * scale) < 1;
  return widthOk && heightOk;
}

// Pictures a scene draws, on purpose, at another size than the file's own. Each is exact (the
// scene, the picture, the size), so the same file asked for at any other size is still wrong.
struct DrawnAtOtherSize {
  const char* scene;
  const char* path;
  float width, height;
  const char* why;
};
const DrawnAtOtherSize kDrawnAtOtherSize[] = {
    {"endless", "decors/montreal/batiment_6.png", 866, 315, "the endless skyline sizes its buildings itself"},
    {"endless", "decors/montreal/batiment_2.png", 954, 353, "the endless skyline sizes its buildings itself"},
    {"endless", "decors/montreal/batiment_3.png", 901, 333, "the endless skyline sizes its buildings itself"},
    {"endless", "obstacle/montreal/midLevel.png", 255, 244, "the endless wall is the Montreal one drawn 255 x 244"},
    {"carte", "interface/btBack.png", 56, 40, "the world map draws the shared back button at 56 x 40"},
    {"option", "interface/btBack.png", 60, 61, "the options draw the shared back button at 60 x 61"},
};

bool drawnAtOtherSize(const std::string& scene, const PictureRequest& r) {
  return std::any_of(std::begin(kDrawnAtOtherSize), std::end(kDrawnAtOtherSize), [&](const DrawnAtOtherSize& d) {
    return scene == d.scene && r.path == d.path && r.width == d.width && r.height == d.height;
  });
}

// Collects the problems of a whole table row: one line a problem, with every scene that
// met it, so a wrong file is named once and not once a scene.
class Findings {
 public:
  void add(const std::string& problem, const std::string& scene) { found_[problem].insert(scene); }
  void report(const std::string& context) const {
    for (const auto& [problem, scenes] : found_) {
      std::string where;
      for (const auto& s : scenes) where += (where.empty() ? "" : ", ") + s;
      ADD_FAILURE() << problem << "\n    asked for in: " << where << " (" << context << ")";
    }
  }

 private:
  std::map<std::string, std::set<std::string>> found_;
};

void checkPicture(const PictureRequest& r, bool x2Images, const std::string& startScene, const std::string& scene,
                  Findings& findings) {
  const ManifestEntry* e = manifest().find(r.path);
  if (!e) {
    findings.add(r.path + ": no generator makes this picture", scene);
    return;
  }
  const std::string owner = " (made by " + e->generator + ")";
  if (r.kind == PictureRequest::Kind::Sheet) {
    if (e->frameWidth != static_cast<int>(r.width) || e->frameHeight != static_cast<int>(r.height)) {
      findings.add(r.path + ": the game reads frames of " + sizeText(r.width, r.height) + ", the file has frames of " +
                       sizeText(e->frameWidth, e->frameHeight) + owner,
                   scene);
    }
    if (r.frameCount > 0 && e->frameCount != r.frameCount) {
      findings.add(r.path + ": the game reads " + std::to_string(r.frameCount) + " frames, the file has " +
                       std::to_string(e->frameCount) + owner,
                   scene);
    }
    return;
  }
  if (drawnAtOtherSize(startScene, r)) return;
  const double scale = isX2Path(r.path) ? 2 : 1;
  if (!fitsSize(*e, r.width, r.height, scale)) {
    findings.add(r.path + ": shown at " + sizeText(r.width, r.height) + " content units, so the file should be " +
                     sizeText(r.width * scale, r.height * scale) + " pixels; it is " + sizeText(e->width, e->height) +
                     owner,
                 scene);
  }
  // A plain image on a large screen is drawn from its "-x2" file when there is one.
  if (r.kind == PictureRequest::Kind::Image && x2Images && !isX2Path(r.path)) {
    const std::string variant = engine::x2Name(r.path);
    const ManifestEntry* v = manifest().find(variant);
    if (!v) {
      findings.add(variant + ": no generator makes the double-resolution variant of " + r.path + owner, scene);
    } else if (!fitsSize(*v, r.width, r.height, 2)) {
      findings.add(variant + ": should be " + sizeText(r.width * 2, r.height * 2) + " pixels (twice " + r.path +
                       " shown at " + sizeText(r.width, r.height) + "); it is " + sizeText(v->width, v->height) +
                       " (made by " + v->generator + ")",
                   scene);
    }
  }
}

void checkRun(const SceneRun& run, Findings& findings) {
  for (const auto& [path, scene] : run.requestedBy) {
    if (run.missing.count(path)) {
      findings.add(path + ": missing, the game shows a placeholder (or silence) instead", scene);
      continue;
    }
    if (isSoundPath(path)) {
      if (!manifest().findSound(path)) findings.add(path + ": found on disk but no generator makes this sound", scene);
    } else if (!manifest().find(path)) {
      findings.add(path + ": found on disk but no generator makes it (a file left from an old build?)", scene);
    }
  }
  for (const auto& path : run.missing)
    if (!run.requestedBy.count(path)) findings.add(path + ": missing (named in the log only)", run.scenesSeen.front());
  // Every picture goes through the display, which records the size it was asked at.
  std::set<std::string> sized;
  for (const auto& r : run.pictures) sized.insert(r.path);
  for (const auto& [path, scene] : run.requestedBy)
    if (!isSoundPath(path) && !sized.count(path)) findings.add(path + ": asked for, but at no recorded size", scene);
  for (const auto& r : run.pictures) {
    auto it = run.requestedBy.find(r.path);
    const std::string& start = run.scenesSeen.front();
    checkPicture(r, run.x2Images, start, it == run.requestedBy.end() ? start : it->second, findings);
  }
  // The browser downloads the pictures of one resolution only (app/web/pack_data.py): the
  // "-x2" files, or the plain files that have one, besides what every device gets (the
  // pictures made in one size, and the variants listed as read at every size). A screen that
  // takes the "-x2" files by both rules must read no plain file that has a variant (an image
  // asked for by its plain name reads the variant there), and a screen that takes neither no
  // variant of the double-size data, or the device's package would lack it.
  const bool both = run.x2Images && run.x2Sheets, neither = !run.x2Images && !run.x2Sheets;
  for (const auto& r : run.pictures) {
    if (!manifest().find(r.path)) continue;
    const std::string scene = run.requestedBy.count(r.path) ? run.requestedBy.at(r.path) : run.scenesSeen.front();
    if (both && !isX2Path(r.path) && r.kind != PictureRequest::Kind::Image && manifest().find(engine::x2Name(r.path)))
      findings.add(r.path + ": read as the plain file on a screen that takes the -x2 files, so the browser's "
                   "double-size data lacks it", scene);
    if (neither && isX2Path(r.path) && manifest().find(plainName(r.path)) && !readAtEverySize().count(r.path))
      findings.add(r.path + ": read on a screen that takes the plain files, so the browser's plain data lacks it "
                   "(list it in app/web/read_at_every_size.txt)", scene);
  }
}

TEST(AssetManifestTest, EveryGeneratorListedItsFilesReadably) {
  EXPECT_GT(manifest().size(), 0u) << "no manifest in " << BRUNT_TEST_ASSET_DIR;
  for (const auto& error : manifest().errors()) ADD_FAILURE() << error;
  for (const auto& path : manifest().paths()) {
    std::error_code ec;
    EXPECT_TRUE(fs::is_regular_file(fs::path(BRUNT_TEST_ASSET_DIR) / path, ec))
        << path << " is listed by " << manifest().find(path)->generator << " but is not in the asset folder";
  }
}

TEST(AssetManifestTest, ASoundAskedForAsMp3IsFoundUnderItsMadeName) {
  // The game names its sounds ".mp3"; the generator writes another format of the same stem.
  std::string madeAs;
  const ManifestEntry* e = manifest().findSound("music/menu.mp3", &madeAs);
  ASSERT_NE(e, nullptr) << "music/menu.mp3 is made in no format";
  EXPECT_TRUE(e->isSound);
  EXPECT_EQ(fs::path(madeAs).stem(), "menu");
  EXPECT_EQ(manifest().findSound("music/no-such-track.mp3"), nullptr);
}

using CoverageCase = std::tuple<ScreenCase, DataPreset>;

class AssetCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(AssetCoverageTest, EverySceneFindsEveryAssetAtItsSize) {
  const auto& [screen, preset] = GetParam();
  // Whatever the game registers is covered, scenes added later included.
  const std::vector<std::string> scenes = registeredScenes();
  ASSERT_FALSE(scenes.empty()) << "the game registered no scene";
  Findings findings;
  for (const auto& scene : scenes) {
    SceneRun run = runScene(scene, preset, screen);
    EXPECT_EQ(run.scenesSeen.front(), scene) << "scene '" << scene << "' could not be started";
    EXPECT_FALSE(run.requestedBy.empty()) << "scene '" << scene << "' asked for no asset at all";
    checkRun(run, findings);
  }
  findings.report("saved game: " + preset.name + ", screen " + std::to_string(screen.width) + "x" +
                  std::to_string(screen.height));
}

std::string caseName(const ::testing::TestParamInfo<CoverageCase>& info) {
  std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(ScreensAndSaves, AssetCoverageTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(dataPresets())),
                         caseName);

}  // namespace
}  // namespace brunt::test
