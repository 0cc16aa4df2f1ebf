// Headless, only the photographed frames are drawn (and the still a transition starts
// from); the pictures are the same as when every frame is drawn, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/harness.hpp"
#include "app_test_support.hpp"

namespace brunt::app {
namespace {

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A block sliding right one unit a frame; on frame 5 a fade of 300 ms to a green screen.
struct Slide {
  explicit Slide(bool drawEveryFrame) : t(engine::makeOffscreenBackend(test::backendSize(256, 192))) {
    t.show("moving", [this](engine::Group& view, engine::Scene&) {
      auto* block = view.display().newRect(view, 40, 96, 30, 30);
      block->fill = {1, 0.5f, 0, 1};
      t.engine->addFrameListener([this, block] {
        block->x += 1;
        if (++ticks == 5) t.engine->scenes().gotoScene("green", {engine::Effect::Fade, 300});
      });
    });
    t.engine->scenes().registerScene("green", std::make_unique<test::LambdaScene>([](engine::Group& view,
                                                                                    engine::Scene&) {
      view.display().newRect(view, 256, 192, 512, 384)->fill = {0, 0.8f, 0.2f, 1};
    }));
    HarnessConfig config;
    config.drawEveryFrame = drawEveryFrame;
    for (int64_t f : {3, 8, 20}) config.screenshots.push_back({f, t.dir / ("f" + std::to_string(f) + ".png")});
    Harness harness(*t.engine, config);
    harness.run(20);
    drawn = t.engine->display().framesDrawn();
  }
  test::TestEngine t;
  int ticks = 0;
  uint64_t drawn = 0;
};

TEST(HeadlessDrawing, DrawsOnlyWhatIsPhotographedAndTheSamePixels) {
  Slide everyFrame(true), photographed(false);
  // Drawing every frame: frames 1 to 14 change (the block, then the fade that ends on frame
  // 14); the green screen after it stands still and draws nothing.
  EXPECT_EQ(everyFrame.drawn, 14u);
  // Three screenshots and the still of frame 4 the fade starts from.
  EXPECT_EQ(photographed.drawn, 4u);
  for (const char* f : {"f3.png", "f8.png", "f20.png"}) {
    const std::string a = bytesOf(everyFrame.t.dir / f), b = bytesOf(photographed.t.dir / f);
    ASSERT_FALSE(a.empty()) << f;
    EXPECT_TRUE(a == b) << f << " differs";
  }
  // Mid-fade the two screens are both in the picture: not the same as the end.
  EXPECT_NE(bytesOf(photographed.t.dir / "f8.png"), bytesOf(photographed.t.dir / "f20.png"));
}

}  // namespace
}  // namespace brunt::app
