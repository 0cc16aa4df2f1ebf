/*
 * Plays the game from start to finish without a player, on null video and audio, and writes a
 * report of its runs and purchases. Before each tick the hand acts first, tapping through menus,
 * map, shop and results pages, then the bot, which steers the runs. The hand restarts its
 * per-screen state whenever the switch count or scene name changes, and reads wallet, levels and
 * prices afresh from the saved data. After a run, what the wallet covers and which city the plan
 * picks decide between shop, retry and leaving. The loop stops when the hand is done, a scene
 * holds it too long, the engine quits or the frames run out.
 */
#include "app/campaign/campaign.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "app/autoplay.hpp"
#include "app/harness.hpp"
#include "app/settings_folder.hpp"
#include "engine/log.hpp"

namespace brunt::app::campaign {
namespace {

using game::Amounts;
using game::ItemInfo;
using game::ItemKind;

// A city as the world map shows it: its course (scene name, record, length) and the map's
// marker and run button.
struct City {
  const game::CourseTable& course;
  const char* marker;  // on the world map
  const char* runButton;
  std::string_view scene() const { return course.sceneName; }
  // A course listed in kCities must have a record, since the wallet and the completion check both
  // read through this pointer.
  const game::CourseRecord& record() const { return *course.record; }
};
// The order matters: frontier opens a city once the one before it is completed, and chooseCity
// walks from the first entry up to that frontier.
const std::array<City, 3> kCities{{
    {game::kRoute66, "texas", "btStartRoad"},
    {game::kMontreal, "montreal", "btStartMontreal"},
    {game::kParis, "paris", "btStartParis"},
}};

// The result doubles as an index into the three amounts of a price or a wallet; chooseCity
// compares it with the currency that is lacking.
int currencyOf(const City& c) { return static_cast<int>(*c.record().wallet); }

// The buying policy's order: speed, life and dash first, then the other upgrades, then the
// one-shot items; the unlocks never (they do not help on the road).
int policyGroup(const ItemInfo& item) {
  // Tested before the kind, so these three land in group 1 whatever their kind says.
  switch (item.item) {
    case game::Item::Speed:
    case game::Item::Life:
    case game::Item::Dash:
      return 1;
    default:
      break;
  }
  if (item.kind == ItemKind::Upgrade) return 2;
  if (item.kind == ItemKind::OneShot) return 3;
  // Group 0 is asked for by neither nextWanted (1 and 2) nor nextPurchase (3), which is what keeps
  // such items from being bought.
  return 0;
}

// The shop's picture of an item: upgrade01 .. upgrade10 in the catalogue's order.
std::string pictureOf(const ItemInfo& item) {
  // The number comes from the item's address, so the reference must be to an element of
  // game::kItems itself and not to a copy. The first element gives "upgrade01", the tenth
  // "upgrade10".
  const size_t n = static_cast<size_t>(&item - game::kItems.data()) + 1;
  return (n < 10 ? "upgrade0" : "upgrade") + std::to_string(n);
}

const City* cityOf(const std::string& scene) {
  for (const City& c : kCities)
    if (scene == c.scene()) return &c;
  return nullptr;
}

bool isRun(const std::string& scene) { return cityOf(scene) != nullptr || scene == game::kEndless.sceneName; }

// Drawn, and where the content area shows it: a control moved out of sight is not there
// for a player.
bool shown(const engine::DisplayObject* o) {
  // A hidden or fully faded parent hides its children too, so the whole chain is checked. A null
  // object skips the loop and is turned down after it.
  for (const engine::DisplayObject* p = o; p; p = p->parent())
    if (!p->isVisible || p->alpha <= 0.001f) return false;
  if (!o) return false;
  const engine::Rect r = o->contentBounds();
  // This tests overlap, so a control partly inside still counts, while one that ends at y 0 or
  // starts at y 384 does not.
  return r.xMax > -200 && r.xMin < 712 && r.yMax > 0 && r.yMin < 384;
}

std::optional<double> probeNumber(engine::Engine& engine, std::string_view name) {
  engine::Scene* scene = engine.scenes().current();
  if (!scene) return std::nullopt;
  return app::probeNumber(scene->probes().get(name));
}

// The player's hand between the runs.
class Navigator {
 public:
  // The engine, the report and the stream are kept by reference and must outlive the hand. The
  // clock for the runs per second starts here.
  Navigator(engine::Engine& engine, Report& report, int maxRuns, std::ostream& progress)
      : engine_(engine), report_(report), maxRuns_(maxRuns), progress_(progress), started_(clock::now()) {}

  void beforeFrame();
  void afterFrame();
  bool done() const { return done_; }
  const std::string& scene() const { return scene_; }
  int64_t framesInScene() const { return framesInScene_; }

 private:
  using clock = std::chrono::steady_clock;
  engine::Box& data() { return engine_.store().open("gameData"); }
  // Built anew at each call, so the hand keeps no progress of its own that could go stale between
  // frames.
  game::Progress progress() { return game::Progress(data()); }
  bool done(const City& c) { return progress().completed(c.record()); }
  Amounts wallet() { return progress().wallet(); }
  // An item without a next price yields zeros, which would look free; the choosers therefore ask
  // buyable before they use the price.
  Amounts priceOf(const ItemInfo& item) { return progress().nextPrice(item.item).value_or(Amounts{}); }
  bool buyable(const ItemInfo& item) { return progress().buyable(item.item); }
  bool affordable(const ItemInfo& item) { return buyable(item) && progress().canPay(priceOf(item)); }
  const ItemInfo* nextWanted(bool mustAfford);
  const ItemInfo* nextPurchase();
  std::string chooseCity();
  const City* frontier();

  void tapAt(float x, float y);
  void press(std::string_view name);
  bool pressIfShown(std::string_view name);
  void onResults();
  void inShop();
  void inMap();
  void recordRun();

  engine::Engine& engine_;
  Report& report_;
  int maxRuns_;
  std::ostream& progress_;
  clock::time_point started_;

  std::string scene_;
  // The largest value, which the switch count does not have at the start, so the first beforeFrame
  // takes the path for a new scene.
  uint64_t visit_ = ~uint64_t{0};
  int64_t framesInScene_ = 0;
  int64_t cooldown_ = 0;  // frames before the hand moves again
  bool done_ = false;

  // The run being played.
  std::array<double, 3> walletAtStart_{};
  int64_t runFrames_ = 0;
  bool recorded_ = false;
  // The value of framesInScene_ when the results page was first seen, or -1 while it has not been.
  int64_t resultsSeenAt_ = -1;
  // The map: the marker touched, waiting for its card.
  bool markerTouched_ = false;
  // 0 picks an item, 1 buys the picked one, 2 leaves the shop.
  int shopStep_ = 0;
  // Points into game::kItems; set in shop step 0 and read in step 1, so step 1 must not be entered
  // without it.
  const ItemInfo* selected_ = nullptr;
  std::string lastLostCity_;
  int lostInARow_ = 0;
  std::string lastRunCity_;
};

const City* Navigator::frontier() {
  const City* open = &kCities[0];
  for (const City& c : kCities) {
    // The first city is open from the start; each later one needs its predecessor completed. With
    // only the first completed, the loop moves on to Montreal and breaks at Paris, so Montreal is
    // returned.
    if (&c != &kCities[0] && !done(*(&c - 1))) break;
    open = &c;
  }
  return open;
}

// Raises speed, life or dash first, the cheapest level first; then the other upgrades.
const ItemInfo* Navigator::nextWanted(bool mustAfford) {
  // Group 2 is reached only when group 1 gave nothing. With mustAfford, that lets a cheap lesser
  // upgrade through while speed, life and dash are still too dear.
  for (int group = 1; group <= 2; ++group) {
    const ItemInfo* best = nullptr;
    double bestSum = 0;
    for (const ItemInfo& item : game::kItems) {
      if (policyGroup(item) != group || !buyable(item)) continue;
      if (mustAfford && !affordable(item)) continue;
      const auto p = priceOf(item);
      // The three currencies are added as if they were worth the same. On equal sums the item
      // earlier in the catalogue stays.
      const double sum = p[0] + p[1] + p[2];
      if (!best || sum < bestSum) {
        best = &item;
        bestSum = sum;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

// What to buy now: the next wanted upgrade that the wallet covers, else a one-shot item
// that is cheap (each amount it asks at most a quarter of what the wallet holds).
const ItemInfo* Navigator::nextPurchase() {
  if (!engine_.scenes().has("shop")) return nullptr;  // a game without its shop buys nothing
  if (const ItemInfo* item = nextWanted(true)) return item;
  const auto w = wallet();
  for (const ItemInfo& item : game::kItems) {
    if (policyGroup(item) != 3 || !buyable(item)) continue;
    const auto p = priceOf(item);
    bool cheap = true;
    // A price of 100 needs 400 in that currency: with 399, 100 * 4 exceeds the wallet and the item
    // is passed over. Amounts of zero are skipped, so an empty wallet in an unused currency does
    // not count against it.
    for (size_t i = 0; i < 3; ++i)
      if (p[i] > 0 && p[i] * 4 > w[i]) cheap = false;
    if (cheap) return &item;
  }
  return nullptr;
}

// The highest open city; after two lost runs in a row there, the city that pays what the
// next wanted upgrade lacks most.
std::string Navigator::chooseCity() {
  const City* top = frontier();
  // The streak must belong to the frontier city itself; losses elsewhere do not send the hand away
  // from it.
  if (lostInARow_ < 2 || lastLostCity_ != top->scene()) return std::string(top->scene());
  const ItemInfo* want = nextWanted(false);
  if (!want) return std::string(top->scene());
  const auto p = priceOf(*want);
  const auto w = wallet();
  int lacking = -1;
  // Starting at 0 means only a real shortage counts. A price of {0, 500, 200} against a wallet of
  // {100, 100, 150} misses -100, 400 and 50, so index 1 is lacking.
  double most = 0;
  for (int i = 0; i < 3; ++i) {
    const double missing = p[static_cast<size_t>(i)] - w[static_cast<size_t>(i)];
    if (missing > most) {
      most = missing;
      lacking = i;
    }
  }
  if (lacking < 0 || lacking == currencyOf(*top)) return std::string(top->scene());
  // Only open cities are tried. If the lacking currency is paid by none of them, the frontier city
  // is played after all.
  for (const City* c = &kCities[0]; c <= top; ++c)
    if (currencyOf(*c) == lacking) return std::string(c->scene());
  return std::string(top->scene());
}

// Both ends of the tap are queued before the same frame, on touch 0, which the bot's fingers leave
// alone. The wait set here overwrites the old one, so callers that want another length set
// cooldown_ after the tap.
void Navigator::tapAt(float x, float y) {
  engine_.input().queueTouch(engine::TouchPhase::Began, 0, x, y);
  engine_.input().queueTouch(engine::TouchPhase::Ended, 0, x, y);
  cooldown_ = 8;
}

void Navigator::press(std::string_view name) {
  const engine::DisplayObject* o = engine_.scenes().findInCurrent(name);
  // A missing object means no tap and no new wait, so the hand can act again on the next frame.
  // Visibility is not checked here; pressIfShown does that.
  if (!o) return;
  const engine::Rect r = o->contentBounds();
  tapAt((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
}

bool Navigator::pressIfShown(std::string_view name) {
  if (!shown(engine_.scenes().findInCurrent(name))) return false;
  press(name);
  return true;
}

void Navigator::recordRun() {
  RunRow row;
  row.index = static_cast<int>(report_.runs.size()) + 1;
  row.course = scene_;
  row.won = probeNumber(engine_, "isFinished").value_or(0) != 0;
  row.distance = probeNumber(engine_, "distance").value_or(0);
  // Rounds halves up: 12.5 becomes 13.
  row.score = std::floor(probeNumber(engine_, "hero.score").value_or(0) + 0.5);
  const auto w = wallet();
  for (size_t i = 0; i < 3; ++i) {
    // The change since the run's scene was entered, where beforeFrame stored the wallet.
    row.earned[i] = w[i] - walletAtStart_[i];
    row.wallet[i] = w[i];
  }
  row.nerds = static_cast<int>(probeNumber(engine_, "nerdCount").value_or(0));
  row.cars = static_cast<int>(probeNumber(engine_, "carCount").value_or(0));
  row.holes = static_cast<int>(probeNumber(engine_, "holeCount").value_or(0));
  row.credited = !row.won;
  for (const ItemInfo* item : reportedUpgrades()) row.levels.push_back(progress().level(item->item));
  row.frames = runFrames_;
  report_.runs.push_back(row);

  if (row.won) {
    lostInARow_ = 0;
  } else {
    // Only losses in a row in the same city add up; a loss elsewhere starts again at 1, and a win
    // sets the count back to 0.
    lostInARow_ = lastLostCity_ == row.course ? lostInARow_ + 1 : 1;
    lastLostCity_ = row.course;
  }
  const double seconds = std::chrono::duration<double>(clock::now() - started_).count();
  progress_ << "run " << row.index << ": " << row.course << (row.won ? " won" : " lost") << " at "
            << std::llround(row.distance) << " m, wallet " << std::llround(w[0]) << " US " << std::llround(w[1])
            << " CAN " << std::llround(w[2]) << " EUR (" << std::fixed << std::setprecision(1)
            << (seconds > 0 ? row.index / seconds : 0.0) << " runs/s)" << std::defaultfloat << '\n';
  progress_.flush();
}

void Navigator::onResults() {
  // This is called frame after frame while the page is up, so the flag keeps a run from being
  // recorded twice. Recording does not wait for the page to settle, and reaching the run limit
  // stops the campaign before any more shopping.
  if (!recorded_) {
    recordRun();
    recorded_ = true;
    lastRunCity_ = scene_;
    if (static_cast<int>(report_.runs.size()) >= maxRuns_) {
      report_.stopReason = "the number of runs asked for was played";
      done_ = true;
      return;
    }
  }
  // Retry and Shop take touches only once the page has come down.
  if (framesInScene_ - resultsSeenAt_ < 25) return;
  if (scene_ == game::kEndless.sceneName) {
    pressIfShown("btNext") || pressIfShown("btExit");
    return;
  }
  // Shopping comes before the ending and before a retry, so that money just earned already helps
  // the next run.
  if (nextPurchase()) {
    press("btShop");
    return;
  }
  const bool paris = progress().completed(game::kParisRecord);
  if (scene_ == game::kParis.sceneName && paris && !progress().seen(game::StoryMark::Ending)) {
    pressIfShown("btNext");  // the ending
    return;
  }
  if (chooseCity() == scene_) {
    press("btReStart");
    return;
  }
  pressIfShown("btNext") || pressIfShown("btExit");
}

void Navigator::inShop() {
  // Pick the item, then buy it once the button lights up; nothing left: back to the road.
  if (shopStep_ == 0) {
    selected_ = nextPurchase();
    if (!selected_) {
      shopStep_ = 2;
      return;
    }
    press(pictureOf(*selected_));
    shopStep_ = 1;
    // Shorter than the wait press has just set, and it must come after that call to take effect.
    cooldown_ = 2;
    return;
  }
  if (shopStep_ == 1) {
    const engine::DisplayObject* buy = engine_.scenes().findInCurrent("shoppingIcon");
    if (buy && buy->alpha >= 0.99f) {
      // Price and level are read before the tap that buys, while they still describe the old
      // state: an item at level 2 is reported as bought at level 3.
      Purchase p;
      p.afterRun = static_cast<int>(report_.runs.size());
      p.item = selected_->key;
      const auto price = priceOf(*selected_);
      for (size_t i = 0; i < 3; ++i) {
        p.price[i] = price[i];
        report_.spent[i] += price[i];
      }
      p.level = progress().level(selected_->item) + 1;
      report_.purchases.push_back(p);
      press("shoppingIcon");
    }
    // Back to picking whether or not the button was lit, so one visit can buy several items and an
    // unlit button leads to a fresh choice.
    shopStep_ = 0;
    cooldown_ = 3;
    return;
  }
  // Back to the same city when the Run button is live and the plan says so, else the menu.
  const engine::DisplayObject* run = engine_.scenes().findInCurrent("rePlay");
  if (run && run->alpha >= 0.99f && chooseCity() == lastRunCity_) {
    press("rePlay");
  } else {
    press("playBtn");
  }
  cooldown_ = 30;
}

void Navigator::inMap() {
  if (shown(engine_.scenes().findInCurrent("btYes"))) {
    // A new player takes the tutorial when the game has one, and says no otherwise.
    if (engine_.scenes().has("tutorial"))
      press("btYes");
    else
      press("btNo");
    return;
  }
  if (progress().completed(game::kParisRecord) && progress().seen(game::StoryMark::Ending)) {
    report_.finished = true;
    report_.stopReason = "Paris is finished and the ending seen";
    done_ = true;
    return;
  }
  // chooseCity returns only scene names taken from kCities, so the lookup finds a city here.
  const City* city = cityOf(chooseCity());
  if (!markerTouched_) {
    press(city->marker);
    markerTouched_ = true;
    cooldown_ = 12;  // the card rises in 200 ms
    return;
  }
  press(city->runButton);
  // Cleared so that, if the map is still up when the wait is over, the hand begins again with the
  // marker.
  markerTouched_ = false;
  cooldown_ = 30;
}

void Navigator::beforeFrame() {
  auto& scenes = engine_.scenes();
  // The switch count catches a restart of the same scene, which the name alone would miss.
  if (scenes.completedSwitches() != visit_ || scenes.currentName() != scene_) {
    visit_ = scenes.completedSwitches();
    scene_ = scenes.currentName();
    framesInScene_ = 0;
    cooldown_ = 10;  // a player takes a moment to see a new screen
    markerTouched_ = false;
    shopStep_ = 0;
    if (isRun(scene_)) {
      const auto w = wallet();
      walletAtStart_ = w;
      runFrames_ = 0;
      recorded_ = false;
      resultsSeenAt_ = -1;
    }
  }
  // Counted before the early returns, so transitions and waits are included and the stuck check in
  // runCampaign sees them.
  ++framesInScene_;
  // Stops once the run is recorded, so the time spent on the results page afterwards is not part
  // of the run's length.
  if (isRun(scene_) && !recorded_) ++runFrames_;
  if (scenes.inTransition()) return;
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }

  if (scene_ == "title" || scene_ == "story" || scene_ == "ending" || scene_ == "newspaper") {
    tapAt(256, 192);
  } else if (scene_ == "menu") {
    press(nextPurchase() ? "shop" : "carte");
    cooldown_ = 30;
  } else if (scene_ == "carte") {
    inMap();
  } else if (scene_ == "shop") {
    inShop();
  } else if (isRun(scene_) || scene_ == "tutorial") {
    // Either button being in view marks the end of the run; until then the hand keeps still and
    // leaves the controls to the bot.
    const bool results = shown(scenes.findInCurrent("btNext")) || shown(scenes.findInCurrent("btExit"));
    if (!results) return;
    if (resultsSeenAt_ < 0) resultsSeenAt_ = framesInScene_;
    if (scene_ == "tutorial") {
      if (framesInScene_ - resultsSeenAt_ >= 25) pressIfShown("btNext");
      return;
    }
    onResults();
  }
}

void Navigator::afterFrame() { ++report_.totalFrames; }

}  // namespace

// The catalogue's order is kept, and recordRun fills a row's levels from this same list, so
// position i means the same upgrade in both.
std::vector<const ItemInfo*> reportedUpgrades() {
  std::vector<const ItemInfo*> out;
  for (const ItemInfo& item : game::kItems)
    if (item.kind == ItemKind::Upgrade) out.push_back(&item);
  return out;
}

double Report::courseLength(const std::string& course) const {
  for (const City& c : kCities)
    if (c.scene() == course) return c.course.courseLength;
  // A course outside kCities, such as the endless one, has no length here.
  return 0;
}

int runCampaign(const Options& options, const BootFunction& boot, std::ostream& out, std::ostream& err) {
  engine::log::setLevel(options.logLevel);
  std::error_code ec;
  if (!makePrivateFolder(options.dataDir, ec)) {
    err << "the-brunt: cannot make the data folder '" << options.dataDir.string() << "': " << ec.message() << '\n';
    return 1;
  }
  const std::filesystem::path outDir = options.campaignOut.value_or(std::filesystem::path("campaign"));
  std::filesystem::create_directories(outDir, ec);
  // The return value of create_directories is no guide, as it is false for a folder that already
  // exists; the error code and the check on the folder decide.
  if (ec || !std::filesystem::is_directory(outDir)) {
    err << "the-brunt: --campaign-out: cannot make the folder '" << outDir.string() << "'\n";
    return 1;
  }

  const uint64_t seed = options.seed.value_or(1);
  engine::BackendOptions b;
  b.width = options.width;
  b.height = options.height;
  engine::EngineConfig config;
  config.dataDir = options.dataDir;
  config.assetRoot = defaultAssetRoot();
  engine::log::info("assets " + config.assetRoot.string());
  config.overrideAssets = options.assets;
  config.seed = seed;
  engine::AssetLocator soundAssets(config.assetRoot, config.overrideAssets);
  std::unique_ptr<engine::Audio> audio = engine::makeNullAudio(soundAssets);
  audio->setKeepLog(false);
  engine::Engine engine(config, engine::makeNullBackend(b), std::move(audio));
  boot(engine, options.startScene);

  Report report;
  // The option must be set before this function is called, as it is read without a check.
  const int maxRuns = *options.campaignRuns;
  Navigator hand(engine, report, maxRuns, out);
  AutoPlayer bot(engine);
  HarnessConfig harnessConfig;
  // The callback holds the hand and the bot by reference, so both are declared before the harness
  // and outlive it.
  harnessConfig.beforeTick = [&] {
    hand.beforeFrame();
    bot.beforeFrame();
  };
  Harness harness(engine, std::move(harnessConfig));

  // A run lasts a few minutes of play at most; a screen the hand cannot leave ends it.
  const int64_t lastFrame = options.frames.value_or(int64_t{maxRuns} * 20000 + 20000);
  constexpr int64_t kStuckFrames = 20000;
  for (int64_t frame = 1; frame <= lastFrame && !hand.done(); ++frame) {
    harness.runFrame(frame);
    hand.afterFrame();
    if (hand.framesInScene() > kStuckFrames) {
      report.stopReason = "stuck in the scene '" + hand.scene() + "'";
      break;
    }
    if (engine.quitRequested()) break;
  }
  if (report.stopReason.empty()) report.stopReason = "the frame limit was reached";

  try {
    writeReport(report, outDir);
  } catch (const std::exception& e) {
    err << "the-brunt: " << e.what() << '\n';
    return 1;
  }
  out << "campaign: " << report.runs.size() << " runs, " << report.purchases.size() << " purchases, "
      << (report.finished ? "finished" : "not finished") << " (" << report.stopReason << "); report in "
      << outDir.string() << '\n';
  // Success means the game was finished or the runs asked for were played; stopping earlier for
  // another reason gives 1, even though the report was written.
  return report.finished || static_cast<int>(report.runs.size()) >= maxRuns ? 0 : 1;
}

}  // namespace brunt::app::campaign
