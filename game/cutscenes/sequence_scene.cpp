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
#include "game/common/input_prompt.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/cutscenes/sequence.hpp"

namespace brunt::game {

namespace {

constexpr float kPageStartScale = 2;
constexpr float kPromptBelowMiddle = 150;
constexpr float kPromptBandH = 21, kPromptBandAlpha = 0.72f;
constexpr int kLeaveFadeMs = 150;

struct Page {
  engine::Image* picture;
  bool shown;  // landed at full size and opacity
};

// What one visit builds; a new one on every visit.
struct SequenceVisit : VisitValues {
  using VisitValues::VisitValues;
  std::vector<Page> pages;
  engine::SoundHandle punch = engine::kNoSound, music = engine::kNoSound;
  std::vector<int> fingersDown;  // touches that began here and may still end as a tap
  engine::Sprite* prompt = nullptr;
};

class SequenceScene : public SceneTemplate<SequenceVisit> {
 public:
  SequenceScene(std::shared_ptr<Shared> shared, SequenceSpec spec)
      : SceneTemplate(std::move(shared)), spec_(std::move(spec)) {}

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    startVisit(view);
    applyVolume(*shared_);
    auto& audio = engine.audio();
    v_->punch = audio.loadSound("sound/introPunch.wav");
    v_->music = audio.loadStream(spec_.music);
    audio.playMusic(v_->music);
    shared_->backgroundMusicChannel = v_->music;

    SceneBuilder place(engine, view);
    const At pagesAt{.x = screen.centerX(), .y = screen.centerY() - spec_.pagesAboveCentre};
    for (size_t i = 0; i < spec_.pages.size(); ++i) {
      const SequencePage& p = spec_.pages[i];
      engine::Image* page = placeNewspaperPage(place, "page" + std::to_string(i + 1), p.picture, pagesAt, p.tilt);
      page->xScale = page->yScale = kPageStartScale;
      page->alpha = i == 0 ? 1 : 0;
      v_->pages.push_back({page, i == 0});
    }
    // The prompt's white letters lie over the bottom of the pages: a dark band across the
    // screen behind them keeps them readable over any page.
    const At promptAt{.x = screen.centerX(), .y = screen.centerY() + kPromptBelowMiddle};
    place.rect("continuBand", engine::kWidestContent, kPromptBandH, {0, 0, 0, kPromptBandAlpha}, promptAt);
    v_->prompt = placeInputPrompt(place, engine, "continu", {"anim/continu.png", 139, 13, 10, "", 800, 0, 278, 24},
                                  promptAt);

    probes().add("pagesShown", [this] {
      const auto shown =
          v_ ? std::count_if(v_->pages.begin(), v_->pages.end(), [](const Page& p) { return p.shown; }) : 0;
      return engine::ProbeValue(static_cast<double>(shown));
    });
  }

  void entered() override {
    v_->visit.everyFrame([this] { followInput(*v_->prompt, shared_->engine); });
    v_->visit.onScreenTouch([this](const engine::TouchEvent& e) {
      onTouch(e);
      return false;
    });
    v_->visit.onKeyPress({"Space", "Return"}, [this] {
      nextPage();
      return true;
    });
    slam(0);
  }

  void exited() override { v_->pages.clear(); }

 private:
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
    SequenceVisit* v = v_.get();
    slamPage(shared_->engine, *v->pages[index].picture, v->punch, [v, index] { v->pages[index].shown = true; });
  }

  // The first page after the first that has not landed yet; none left: leave.
  void nextPage() {
    if (!live()) return;
    for (size_t i = 1; i < v_->pages.size(); ++i) {
      if (!v_->pages[i].shown) {
        slam(i);
        return;
      }
    }
    loaded();
  }

  void loaded() {
    Shared& shared = *shared_;
    const engine::SoundHandle music = v_->music;
    if (spec_.doneMark) {
      Progress progress{shared.gameData};
      progress.markSeen(*spec_.doneMark);
      progress.save();
    }
    // Refused (a transition still runs): the last page stays and the next tap tries again.
    if (!v_->visit.leave(spec_.next, {engine::Effect::Fade, kLeaveFadeMs}, spec_.nextParams)) return;
    shared.engine.audio().stop(engine::Audio::kMusicChannel);
    if (shared.backgroundMusicChannel == music) shared.backgroundMusicChannel = engine::kNoSound;
  }

  const SequenceSpec spec_;
};

}  // namespace

std::unique_ptr<engine::Scene> makeSequenceScene(std::shared_ptr<Shared> shared, SequenceSpec spec) {
  return std::make_unique<SequenceScene>(std::move(shared), std::move(spec));
}

}  // namespace brunt::game
