// A scene that plays (sprites, tweens, timers, touches, drawing) must not allocate once it
// runs: every allocation of this test program is counted while the check is on.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/support/engine_fixture.hpp"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}
// GCC sees free() meet a pointer from operator new once both are inlined; here they are
// one pair by construction.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace brunt::engine {
namespace {

using testing::EngineWorld;

// What a run scene does every frame, in miniature.
class Busy : public Scene {
 public:
  explicit Busy(Engine& e) : e_(e), group_(e.timers()) {}
  void create(Group& view, const SceneParams&) override {
    auto sheet = e_.display().newImageSheet("anim/pieton.png", 32, 32, 8);
    for (int i = 0; i < 300; ++i) {
      Sprite* s = e_.display().newSprite(view, {{sheet, 1, 8}},
                                         {{"walk", 1, 8, 400, 0}, {"fall", 5, 4, 300, 1}});
      s->x = static_cast<float>(i % 30) * 17;
      s->y = static_cast<float>(i / 30) * 38;
      s->setSequence(i % 2 == 0 ? "walk" : "fall");
      s->play();
      sprites_[i] = s;
    }
    btJump_ = e_.display().newRect(view, 60, 330, 80, 80);
    btJump_->name = "btJump";
    btJump_->addTouchListener([this](const TouchEvent& t) {
      if (t.phase == TouchPhase::Began) e_.timers().performWithDelay(500, [this] { ++dashEnds_; });
      return true;
    });
    btJump_->addTapListener([this](const TapEvent&) { return ++taps_, true; });
    score_ = e_.display().newText(view, "0", 400, 20, "Umbrage", 18);
  }
  void enter() override {
    e_.addFrameListener([this] { update(); });
    group_.add(100, [this] { ++spawns_; }, 0);
    pulse();
  }
  void update() {
    for (Sprite* s : sprites_) s->x -= 1;
    if (e_.frame() % 45 == 0) sprites_[3]->setSequence("fall"), sprites_[3]->play();
  }
  // A button that pulses for ever, one tween after the other.
  void pulse() {
    e_.tweens().to(*btJump_, {.xScale = btJump_->xScale > 1 ? 1.0f : 1.2f}, 200, [this] { pulse(); });
  }
  int dashEnds_ = 0, spawns_ = 0, taps_ = 0;

 private:
  Engine& e_;
  TimerGroup group_;
  Sprite* sprites_[300]{};
  RectShape* btJump_ = nullptr;
  Text* score_ = nullptr;
};

TEST(SteadyState, ARunningSceneAllocatesNothing) {
  EngineWorld w;
  Engine& e = *w.engine;
  auto scene = std::make_unique<Busy>(e);
  Busy& busy = *scene;
  e.scenes().registerScene("run", std::move(scene));
  e.input().setMultitouch(true);
  e.scenes().gotoScene("run");
  w.backend->onPump = [&](Input& in) {
    // Two fingers: one taps the button every 20 frames, the other slides across.
    const int64_t f = e.frame() % 20;
    if (f == 0) in.queueTouch(TouchPhase::Began, 1, 60, 330);
    if (f == 2) in.queueTouch(TouchPhase::Ended, 1, 60, 330);
    if (f == 5) in.queueTouch(TouchPhase::Began, 2, 300, 200);
    if (f > 5 && f < 15) in.queueTouch(TouchPhase::Moved, 2, 300 + static_cast<float>(f), 200);
    if (f == 15) in.queueTouch(TouchPhase::Ended, 2, 320, 200);
  };
  for (int i = 0; i < 90; ++i) e.tick();  // warm up: every list reaches its working size

  allocations = 0;
  counting = true;
  for (int i = 0; i < 300; ++i) e.tick();
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  // And the scene did play all along.
  EXPECT_GE(busy.taps_, 14);
  EXPECT_GE(busy.dashEnds_, 14);
  EXPECT_GT(busy.spawns_, 100);
  EXPECT_GT(w.backend->fake.quads.size(), 100u);  // the sprites still on screen, and the rest
}

}  // namespace
}  // namespace brunt::engine
