// Where the HUD and the results panel sit, from the edges of the viewable area, on a
// screen wider than the content area and on one wider than the widest backdrop (the edges
// then lie in the side margins, or at the backdrop's ends).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "engine/engine.hpp"
#include "game/game.hpp"
#include "game/run/hud.hpp"
#include "game/run/run_context.hpp"
#include "game/run/run_scenes.hpp"

namespace brunt::game {
namespace {

struct ScreenCase {
  int width, height;
};

void PrintTo(const ScreenCase& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class HudLayoutTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "brunt-hud-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "gameData.json") << R"({"dynamite": 1, "boost": 1, "posRoad": [200, 75]})";
    engine::EngineConfig config;
    config.dataDir = dir_;
    config.assetRoot = BRUNT_TEST_ASSET_DIR;
    config.seed = 7;
    assets_ = std::make_unique<engine::AssetLocator>(config.assetRoot, std::nullopt);
    engine::BackendOptions screen;
    screen.width = GetParam().width;
    screen.height = GetParam().height;
    engine_ = std::make_unique<engine::Engine>(config, engine::makeNullBackend(screen), engine::makeNullAudio(*assets_));
    startGame(*engine_, BootOptions{"route66"});
    for (int i = 0; i < 30 && !(currentRunContext(*engine_) && currentRunContext(*engine_)->state.isPlaying); ++i)
      engine_->tick(false);
    ASSERT_NE(currentRunContext(*engine_), nullptr);
  }
  void TearDown() override {
    engine_.reset();
    assets_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::AssetLocator> assets_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_P(HudLayoutTest, ItemsSitAtTheirEdges) {
  const engine::Screen& s = engine_->screen();
  // The test screens put the edges in the margins, so an item placed from the content
  // area instead of its edge shows here.
  ASSERT_LT(s.leftEdge(), -1) << "not a letterboxed screen";
  ASSERT_TRUE(s.useX2Sheets());
  const float L = s.leftEdge(), R = s.rightEdge(), T = s.topEdge(), B = s.bottomEdge();
  const float CX = s.centerX(), CY = s.centerY();
  const RunContext& r = *currentRunContext(*engine_);
  const RunHud& h = r.hud;
  const ResultsPanel& p = r.panel;

  // Each item is placed by its centre or by its top-left corner; a text's size depends on
  // its face, so only its corner is checked.
  enum Ref { Centre, TopLeft };
  struct Row {
    const char* what;
    const engine::DisplayObject* object;
    Ref ref;
    float x, y, w, h;
  };
  const Row rows[] = {
      {"tntIcon", h.tntIcon, Centre, L + 25, 105, 28, 29},
      {"boostIcon", h.boostIcon, Centre, L + 60, 105, 28, 29},
      {"lifeLiquid", h.lifeLiquid, TopLeft, L + 97, B - 33.5f, 0, 0},  // as wide as the life left
      {"lifebar", h.lifebar, TopLeft, L + 97, B - 35, 50, 16},
      {"dashLiquid", h.dashLiquid, TopLeft, L + 70, B - 62.5f, 64, 27},
      {"dashbar", h.dashbar, TopLeft, L + 70, B - 62.3f, 64, 29},  // Road 66's own
      {"btJump", h.btJump, Centre, R - 35, B - 35, 60, 59},
      {"btDash", h.btDash, Centre, L + 35, B - 33, 60, 59},
      {"btXJump", h.btXJump, Centre, R - 35, B - 35, 31, 41},
      {"btXDash", h.btXDash, Centre, L + 35, B - 33, 31, 41},
      {"btPause", h.btPause, Centre, R - 32, T + 35, 60, 60},
      {"btQuit", h.btQuit, Centre, R - 32, T + 35, 61, 60},
      {"btResume", h.btResume, Centre, 256, 192, 60, 59},
      // Both screens take the "-x2" sheets, drawn at half scale: the speedometer's frames
      // are 161 by 161 there, the warnings' 412 by 91.
      {"speedMeter", h.speedMeter, Centre, L + 45, 45, 80.5f, 80.5f},
      {"score label", h.scoreLabel, TopLeft, CX + 20, T + 25, 160, 18},
      {"scoreText", h.scoreText, TopLeft, CX + 82, T + kCounterTop, 0, 0},
      {"currency label", h.currencyLabel, TopLeft, CX - 160, T + 25, 160, 18},
      {"moneyText", h.moneyText, TopLeft, CX - 95, T + kCounterTop, 0, 0},
      {"midWarning", h.midWarning, Centre, CX, CY - 75, 206, 45.5f},
      {"endWarning", h.endWarning, Centre, CX, CY - 75, 206, 45.5f},
      {"goalUnlock", h.goalUnlock, Centre, 256, 125, 64, 62},
      {"track", h.track, TopLeft, CX - 160, T + 60, 320, 27},
      {"flag", h.flag, Centre, 200, 75 - 12, 16, 20},
      {"headIcon", h.headIcon, Centre, CX - 160, T + 60 + 15, 37, 43},
      // The panel's items, from its origin parked at half the viewable width, y -400.
      {"winsPage", p.winsPage, Centre, CX, -400, 350, 293},
      {"failsPage", p.failsPage, Centre, CX, -400, 350, 293},
      {"panelDistance", p.panelDistance, TopLeft, CX + 95, -400 - 53, 0, 0},
      {"panelScore", p.panelScore, TopLeft, CX + 95, -400 - 13, 0, 0},
      {"panelMoney", p.panelMoney, TopLeft, CX + 95, -400 + 25, 0, 0},
      {"panelTotal", p.panelTotal, TopLeft, CX + 95, -400 + 90, 0, 0},
      {"btReStart", p.btReStart, Centre, CX - 40, -400 + 100, 55, 25},
      {"btShop", p.btShop, Centre, CX - 100, -400 + 100, 55, 25},
      {"btNext", p.btNext, Centre, CX + 20, -400 + 100, 55, 25},
      {"btExit", p.btExit, Centre, CX + 20, -400 + 100, 55, 25},
  };
  for (const Row& row : rows) {
    ASSERT_NE(row.object, nullptr) << row.what;
    const engine::Rect b = row.object->contentBounds();
    const float x = row.ref == Centre ? (b.xMin + b.xMax) / 2 : b.xMin;
    const float y = row.ref == Centre ? (b.yMin + b.yMax) / 2 : b.yMin;
    EXPECT_NEAR(x, row.x, 0.01) << row.what;
    EXPECT_NEAR(y, row.y, 0.01) << row.what;
    if (row.w > 0) {
      EXPECT_NEAR(b.width(), row.w, 0.01) << row.what;
      EXPECT_NEAR(b.height(), row.h, 0.01) << row.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{2000, 800}));

}  // namespace
}  // namespace brunt::game
