// The settings page, from the options: the window or fullscreen, the music's and the
// effects' levels under the options' volume, the run's keys, and what makes the game
// easier on the eyes and the hands. Every change is saved at once in the settings file.
//
// A key is changed by choosing its action and pressing the new key: Escape (or the pad's
// back button) keeps the old one, a key another action has is refused with a word on the
// page and the page waits for another, and the keys the menus keep (the arrows, Return,
// Escape, F11, Tab) and the pad's buttons are not given away.
#include <algorithm>
#include <array>
#include <optional>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/focus.hpp"
#include "game/common/scene_builder.hpp"
#include "game/common/scene_support.hpp"
#include "game/common/scene_template.hpp"
#include "game/data/player_settings.hpp"
#include "game/menus/menu_scenes.hpp"

namespace brunt::game {

namespace {

constexpr int kSlideMs = 200;
// Two columns on the wall's board (x 88 to 425): display, sound and comfort on the left,
// the run's keys on the right, a line for what the page has to say under them.
constexpr float kTitleY = 42;
constexpr float kFirstRowY = 92, kRowStep = 40;
constexpr float kLeftLabelX = 96, kLeftControlX = 220;
constexpr float kRightLabelX = 272, kRightControlX = 376;
constexpr float kPlaqueW = 84, kPlaqueH = 22;
constexpr float kStepButton = 22;  // minus and plus, smaller than on the options
constexpr float kStepBeside = 31;
constexpr float kMessageY = 336;
constexpr float kWordsAbove = 1.5f;  // the plaques' face sits above their lip
constexpr TextStyle kTitle{"Umbrage", 30, {0.17f, 0.15f, 0.19f, 1}};
constexpr TextStyle kLabel{"Umbrage", 15, {0.17f, 0.15f, 0.19f, 1}};
constexpr TextStyle kOnPlaque{"Umbrage", 14, {1, 0.99f, 0.96f, 1}};
constexpr TextStyle kMessage{"FrancoisOne", 11, {0.55f, 0.16f, 0.11f, 1}};

// The object names of the run's key buttons, by action.
constexpr std::array<std::string_view, kRunActionCount> kKeyButtons{"keyJump", "keyDash", "keyBoost", "keyDynamite",
                                                                     "keyPause"};

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return out;
}

std::string onOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

struct SettingsVisit : VisitValues {
  using VisitValues::VisitValues;
  engine::Text* fullscreen = nullptr;
  engine::Text* music = nullptr;
  engine::Text* effects = nullptr;
  engine::Text* fewerFlashes = nullptr;
  engine::Text* rumble = nullptr;
  engine::Text* leftHanded = nullptr;
  std::array<engine::Text*, kRunActionCount> keys{};
  engine::Text* message = nullptr;
  std::optional<RunAction> capturing;  // the action waiting for its new key
  engine::SoundHandle click = engine::kNoSound, plusSound = engine::kNoSound, moinSound = engine::kNoSound;
};

class SettingsScene : public SceneTemplate<SettingsVisit> {
 public:
  using SceneTemplate::SceneTemplate;

  void create(engine::Group& view, const engine::SceneParams&) override {
    auto& engine = shared_->engine;
    const auto& screen = engine.screen();
    SettingsVisit& v = startVisit(view);
    applyVolume(*shared_);
    auto& audio = engine.audio();
    v.click = audio.loadSound("sound/click.mp3");
    v.plusSound = audio.loadSound("sound/plus.wav");
    v.moinSound = audio.loadSound("sound/moin.wav");

    SceneBuilder place(engine, view);
    place.image("background", "interface/wall.png", engine::kWidestContent, 384, {.x = screen.centerX(), .y = screen.centerY()});
    engine::Image* back = place.image("btBack", "interface/btBack.png", 61, 60, {.x = 30.5f, .y = 30});
    back->addTouchListener([this](const engine::TouchEvent&) { return goBack(); });
    engine.display().pin(*back, {engine::HEdge::Left, 30.5f, engine::VEdge::Top, 30});
    place.text("settingsTitle", "SETTINGS", kTitle, {.x = screen.centerX(), .y = kTitleY});

    auto rowY = [](int row) { return kFirstRowY + kRowStep * static_cast<float>(row); };
    auto label = [&](std::string_view name, std::string_view words, float x, float y) {
      place.text(name, words, kLabel, {.x = x, .y = y, .anchorX = 0});
    };
    // A blank plaque that takes the touch, with its words written over it.
    auto plaque = [&](std::string_view name, std::string_view file, float x, float y, auto onTap) {
      place.image(name, file, kPlaqueW, kPlaqueH, {.x = x, .y = y})
          ->addTapListener([this, onTap](const engine::TapEvent&) {
            if (!live()) return false;
            onTap();
            return true;
          });
      return place.text(std::string(name) + "Text", "", kOnPlaque, {.x = x, .y = y - kWordsAbove});
    };
    auto stepper = [&](std::string_view name, float y, auto onStep) {
      place.image(std::string(name) + "Moin", "interface/settings/moin.png", kStepButton, kStepButton,
                  {.x = kLeftControlX - kStepBeside, .y = y})
          ->addTapListener([this, onStep](const engine::TapEvent&) { return live() && (onStep(-1), true); });
      place.image(std::string(name) + "Plus", "interface/settings/plus.png", kStepButton, kStepButton,
                  {.x = kLeftControlX + kStepBeside, .y = y})
          ->addTapListener([this, onStep](const engine::TapEvent&) { return live() && (onStep(+1), true); });
      return place.text(std::string(name) + "Text", "", kLabel, {.x = kLeftControlX, .y = y});
    };

    label("displayLabel", "DISPLAY", kLeftLabelX, rowY(0));
    v.fullscreen = plaque("btFullscreen", "interface/settings/plaque.png", kLeftControlX, rowY(0), [this] {
      shared_->engine.audio().play(v_->click);
      shared_->engine.backend().toggleFullscreen();
    });
    label("musicLabel", "MUSIC", kLeftLabelX, rowY(1));
    v.music = stepper("music", rowY(1), [this](int d) { stepLevel(shared_->settings.musicTenths, d); });
    label("effectsLabel", "EFFECTS", kLeftLabelX, rowY(2));
    v.effects = stepper("effects", rowY(2), [this](int d) { stepLevel(shared_->settings.effectsTenths, d); });
    label("flashLabel", "FEWER FLASHES", kLeftLabelX, rowY(3));
    v.fewerFlashes = plaque("btFewerFlashes", "interface/settings/plaque.png", kLeftControlX, rowY(3),
                            [this] { toggle(shared_->settings.fewerFlashes); });
    label("rumbleLabel", "RUMBLE", kLeftLabelX, rowY(4));
    v.rumble = plaque("btRumble", "interface/settings/plaque.png", kLeftControlX, rowY(4), [this] {
      toggle(shared_->settings.rumble);
      // Felt at once where the device has it, so the player knows what it is.
      if (shared_->settings.rumble && shared_->engine.backend().canRumble())
        shared_->engine.backend().rumble(0.5f, 150);
    });
    label("handLabel", "LEFT-HANDED", kLeftLabelX, rowY(5));
    v.leftHanded = plaque("btLeftHanded", "interface/settings/plaque.png", kLeftControlX, rowY(5),
                          [this] { toggle(shared_->settings.leftHanded); });

    for (size_t i = 0; i < kRunActionCount; ++i) {
      const RunAction action = kRunActions[i];
      label(std::string(kKeyButtons[i]) + "Label", actionTitle(action), kRightLabelX, rowY(static_cast<int>(i)));
      v.keys[i] = plaque(kKeyButtons[i], "interface/settings/plaque.png", kRightControlX, rowY(static_cast<int>(i)),
                         [this, action] { capture(action); });
    }
    plaque("btResetKeys", "interface/settings/plaqueReset.png", kRightControlX, rowY(5), [this] { resetKeys(); })
        ->setText("DEFAULT KEYS");
    v.message = place.text("settingsMessage", "", kMessage, {.x = screen.centerX(), .y = kMessageY});

    setBackControls({"btBack"});
    refresh();
    probes().add("settingsCapture", [this] {
      return engine::ProbeValue(std::string(v_ && v_->capturing ? actionTitle(*v_->capturing) : ""));
    });
  }

  void entered() override {
    playMenuMusic(*shared_);
    // Every frame: the fullscreen may change by F11 or the browser as well as here.
    v_->visit.everyFrame([this] { refresh(); });
    v_->visit.onKey([this](const engine::KeyEvent& k) { return onKey(k); });
  }

  void exited() override { v_->capturing.reset(); }

 private:
  void refresh() {
    SettingsVisit& v = *v_;
    const PlayerSettings& s = shared_->settings;
    v.fullscreen->setText(shared_->engine.backend().fullscreen() ? "FULLSCREEN" : "WINDOW");
    v.music->setText(std::to_string(s.musicTenths) + " / " + std::to_string(kLevelTenths));
    v.effects->setText(std::to_string(s.effectsTenths) + " / " + std::to_string(kLevelTenths));
    v.fewerFlashes->setText(onOff(s.fewerFlashes));
    v.rumble->setText(onOff(s.rumble));
    v.leftHanded->setText(onOff(s.leftHanded));
    for (size_t i = 0; i < kRunActionCount; ++i)
      v.keys[i]->setText(v.capturing == kRunActions[i] ? "PRESS A KEY" : upper(s.keys[i]));
  }

  void save() {
    writeSettings(shared_->engine.settingsBox(), shared_->settings);
    applyVolume(*shared_);
    refresh();
  }

  void say(const std::string& words) { v_->message->setText(words); }

  void stepLevel(int& tenths, int step) {
    cancelCapture();
    const int next = std::clamp(tenths + step, 0, kLevelTenths);
    const bool changed = next != tenths;
    tenths = next;
    if (changed) save();
    shared_->engine.audio().play(step > 0 ? v_->plusSound : v_->moinSound);
  }

  void toggle(bool& value) {
    cancelCapture();
    value = !value;
    shared_->engine.audio().play(v_->click);
    save();
  }

  void capture(RunAction action) {
    shared_->engine.audio().play(v_->click);
    v_->capturing = action;
    say("PRESS THE NEW KEY FOR " + std::string(actionTitle(action)) + " - ESCAPE KEEPS " +
        upper(shared_->settings.key(action)));
    refresh();
  }

  void cancelCapture() {
    if (!v_->capturing) return;
    v_->capturing.reset();
    say("");
    refresh();
  }

  void resetKeys() {
    cancelCapture();
    shared_->engine.audio().play(v_->click);
    shared_->settings.keys = defaultKeyBindings();
    save();
    say("THE KEYS ARE BACK TO THEIR DEFAULTS");
  }

  // While a key is awaited every key is the page's, so none moves the highlight or leaves.
  bool onKey(const engine::KeyEvent& k) {
    if (!live()) return false;
    if (!v_->capturing) {
      if (k.down && !k.repeat && (k.keyName == "Escape")) return goBack();
      return false;
    }
    if (!k.down || k.repeat) return true;
    const RunAction action = *v_->capturing;
    if (k.keyName == "Escape" || k.keyName == engine::pad::kEast || k.keyName == engine::pad::kBack) {
      cancelCapture();
      say(std::string(actionTitle(action)) + " KEEPS " + upper(shared_->settings.key(action)));
      return true;
    }
    const BindOutcome outcome = bindKey(shared_->settings, action, k.keyName);
    switch (outcome.result) {
      case BindResult::Bound:
      case BindResult::Unchanged:
        v_->capturing.reset();
        save();
        say(std::string(actionTitle(action)) + " IS " + upper(k.keyName));
        break;
      case BindResult::Taken:
        say(upper(k.keyName) + " IS " + std::string(actionTitle(*outcome.holder)) + "'S KEY - PRESS ANOTHER");
        break;
      case BindResult::Reserved:
        say(k.keyName.starts_with("Pad") ? "A PAD KEEPS ITS BUTTONS - PRESS A KEY"
                                         : upper(k.keyName) + " STAYS WITH THE MENUS - PRESS ANOTHER");
        break;
    }
    return true;
  }

  bool goBack() {
    if (!live()) return false;
    shared_->engine.audio().play(v_->click);
    v_->visit.leave("option", {engine::Effect::SlideDown, kSlideMs});
    return true;
  }
};

template std::unique_ptr<engine::Scene> newScene<SettingsScene>(std::shared_ptr<Shared>);

}  // namespace brunt::game
