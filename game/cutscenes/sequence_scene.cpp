// A newspaper sequence: front pages slam onto the screen one after the other, the first on
// its own as the scene opens, each tap the next. A tap while a page is still coming finds
// that same page and slams it again from where it is, so quick taps never skip a page. The
// tap after the last page leaves. There is no way to skip the whole sequence.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/common/newspaper_page.hpp"
#include "game/common/scene_support.hpp"
#include "game/cutscenes/sequence.hpp"

namespace brunt::game {

namespace {

constexpr float kPageStartScale = 2;
constexpr float kPromptBelowMiddle = 150;
constexpr int kLeaveFadeMs = 150;

class SequenceScene : public engine::Scene {
 public:
  SequenceScene(std::shared_ptr<Shared> shared, SequenceSpec spec)
      : shared_(std::move(shared)), spec_(std::move(spec)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    auto& display = engine.display();
    const auto& screen = engine.screen();
    v_ = std::make_unique<Visit>();
    v_->view = &view;
    applyVolume(*shared_);
    auto& audio = engine.audio();
    v_->punch = audio.loadSound("sound/introPunch.wav");
    v_->music = audio.loadStream(spec_.music);
    audio.playMusic(v_->music);
    shared_->backgroundMusicChannel = v_->music;

    const float x = screen.centerX(), y = screen.centerY() - spec_.pagesAboveCentre;
    for (size_t i = 0; i < spec_.pages.size(); ++i) {
      const SequencePage& p = spec_.pages[i];
      engine::Image* page = newNewspaperPage(display, view, p.picture, "page" + std::to_string(i + 1), x, y, p.tilt);
      page->xScale = page->yScale = kPageStartScale;
      page->alpha = i == 0 ? 1 : 0;
      v_->pages.push_back({page, i == 0});
    }

    v_->promptSheet = loadSheet(engine, "anim/continu.png", 139, 13, 10, 278, 24);
    v_->prompt = display.newSprite(view, {{v_->promptSheet.sheet, 1, 10}}, {engine::Sequence{"blink", 1, 10, 800, 0}});
    v_->prompt->name = "continu";
    v_->prompt->x = screen.centerX();
    v_->prompt->y = screen.centerY() + kPromptBelowMiddle;
    v_->prompt->xScale = v_->prompt->yScale = v_->promptSheet.spriteScale;
    v_->prompt->setSequence("blink");
    v_->prompt->play();

    probes().add("pagesShown", [this] {
      double shown = 0;
      if (v_)
        for (const Page& p : v_->pages) shown += p.shown ? 1 : 0;
      return engine::ProbeValue(shown);
    });
  }

  void enter() override {
    auto& input = shared_->engine.input();
    v_->touch = input.addScreenTouchListener([this](const engine::TouchEvent& e) {
      onTouch(e);
      return false;
    });
    v_->keys = input.addKeyListener([this](const engine::KeyEvent& k) {
      if (!k.down || k.repeat || (k.keyName != "Space" && k.keyName != "Return")) return false;
      nextPage();
      return true;
    });
    slam(0);
  }

  void exit() override {
    if (!v_) return;
    auto& input = shared_->engine.input();
    input.removeListener(v_->touch);
    input.removeListener(v_->keys);
    if (v_->prompt) v_->prompt->removeSelf();
    v_->prompt = nullptr;
    v_->promptSheet = {};
    v_->pages.clear();
    tearDown(*v_->view);
  }

  void destroy() override { v_.reset(); }

 private:
  struct Page {
    engine::Image* picture;
    bool shown;  // landed at full size and opacity
  };

  // What one visit builds; a new one on every visit.
  struct Visit {
    engine::Group* view = nullptr;
    std::vector<Page> pages;
    engine::Sprite* prompt = nullptr;
    SheetChoice promptSheet;
    engine::SoundHandle punch = engine::kNoSound, music = engine::kNoSound;
    engine::ListenerId touch = 0, keys = 0;
    std::vector<int> fingersDown;  // touches that began here and may still end as a tap
    bool leaving = false;
  };

  // A tap anywhere: a finger that went down and came up again, wherever it moved between.
  void onTouch(const engine::TouchEvent& e) {
    auto& down = v_->fingersDown;
    const auto it = std::find(down.begin(), down.end(), e.id);
    if (e.phase == engine::TouchPhase::Began) {
      if (it == down.end()) down.push_back(e.id);
      return;
    }
    if (it == down.end() || (e.phase != engine::TouchPhase::Ended && e.phase != engine::TouchPhase::Cancelled)) return;
    down.erase(it);
    if (e.phase == engine::TouchPhase::Ended) nextPage();
  }

  void slam(size_t index) {
    Visit* v = v_.get();
    slamPage(shared_->engine, *v->pages[index].picture, v->punch, [v, index] { v->pages[index].shown = true; });
  }

  // The first page after the first that has not landed yet; none left: leave.
  void nextPage() {
    if (v_->leaving) return;
    for (size_t i = 1; i < v_->pages.size(); ++i) {
      if (!v_->pages[i].shown) {
        slam(i);
        return;
      }
    }
    loaded();
  }

  void loaded() {
    auto& engine = shared_->engine;
    if (!spec_.doneKey.empty()) {
      shared_->gameData.store(spec_.doneKey, 1);
      shared_->gameData.save();
    }
    v_->leaving = engine.scenes().gotoScene(spec_.next, {engine::Effect::Fade, kLeaveFadeMs}, spec_.nextParams);
    if (!v_ || !v_->leaving) return;  // refused: the last page stays and the next tap tries again
    engine.audio().stop(engine::Audio::kMusicChannel);
    if (shared_->backgroundMusicChannel == v_->music) shared_->backgroundMusicChannel = engine::kNoSound;
  }

  std::shared_ptr<Shared> shared_;
  const SequenceSpec spec_;
  std::unique_ptr<Visit> v_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeSequenceScene(std::shared_ptr<Shared> shared, SequenceSpec spec) {
  return std::make_unique<SequenceScene>(std::move(shared), std::move(spec));
}

}  // namespace brunt::game
