#include "game/data/progress.hpp"

#include <cmath>

#include "engine/random.hpp"

namespace brunt::game {

namespace {

// Cuts the fraction off, so 1999.9 prints as "1999". Infinity and NaN are caught first because
// converting them to an integer is undefined.
std::string wholeNumber(double v) {
  if (!std::isfinite(v)) return "0";
  return std::to_string(static_cast<long long>(v));
}

}  // namespace

const ItemInfo* findItem(std::string_view key) {
  for (const ItemInfo& i : kItems)
    if (i.key == key) return &i;
  return nullptr;
}

// The result must match a price list key of the defaults table: level 3 of the life item gives
// "costLife3".
std::string priceKey(const ItemInfo& item, int level) { return std::string(item.priceFamily) + std::to_string(level); }

std::string itemPicture(const ItemInfo& item, int level) {
  return "interface/shop/" + std::string(item.key) + "_" + std::to_string(level) + ".png";
}

// Level 0 is the value before any purchase, so the six speed levels lead from 80 to 200.
double maxSpeedFor(int level) { return 80 + 20 * level; }
double maxLifeFor(int level) { return 50 + 25 * level; }
double maxEnergyFor(int level) { return 64 + 32 * level; }
double cashFactorFor(int level) { return 1 + level; }
double startSpeedFor(int level) { return 30 + 10 * level; }
double hitSpeedFor(int level) { return 30 + 10 * level; }

// Both ends are settled before the cast, so it only sees values between 0 and the top. With a top
// of 6, 2.7 gives 2 and 9 gives 6, while infinity gives 0, not the top.
int heldLevel(double stored, int topLevel) {
  if (!std::isfinite(stored) || stored <= 0) return 0;
  if (stored >= topLevel) return topLevel;
  return static_cast<int>(std::floor(stored));
}

int Progress::level(Item item) const {
  const ItemInfo& info = itemInfo(item);
  return heldLevel(box_.number(info.key, 0), info.topLevel);
}

bool Progress::buyable(Item item) const {
  const ItemInfo& info = itemInfo(item);
  // A one-shot or an unlock is held only when its key is exactly 1; anything else can be
  // bought (and buying sets it to 1).
  if (info.kind != ItemKind::Upgrade) return box_.number(info.key, 0) != 1;
  return level(item) < info.topLevel;
}

std::optional<Amounts> Progress::nextPrice(Item item) const {
  if (!buyable(item)) return std::nullopt;
  const ItemInfo& info = itemInfo(item);
  // A speed level of 2 looks up "costSpeed3"; one-shots and unlocks have a single list, ending in
  // 1.
  const int next = info.kind == ItemKind::Upgrade ? level(item) + 1 : 1;
  const std::vector<double> list = box_.list(priceKey(info, next));
  Amounts price{};
  // A short or empty list leaves the remaining amounts at 0, which ask for nothing. With 0.0 as
  // the first argument, std::max also turns a NaN into 0.
  for (size_t c = 0; c < price.size() && c < list.size(); ++c) price[c] = std::max(0.0, list[c]);
  return price;
}

double Progress::money(Currency c) const { return box_.number(walletInfo(c).key, 0); }

Amounts Progress::wallet() const {
  Amounts w{};
  for (const WalletInfo& info : kWallets) w[static_cast<size_t>(info.currency)] = money(info.currency);
  return w;
}

bool Progress::covers(const Amounts& wallet, const Amounts& price) {
  // The negated comparison makes a NaN balance fail, where a plain "less than" would let it pay.
  for (size_t c = 0; c < price.size(); ++c)
    if (price[c] > 0 && !(wallet[c] >= price[c])) return false;
  return true;
}

double Progress::earn(Currency c, double amount) { return box_.increment(walletInfo(c).key, amount); }

Purchase Progress::buy(Item item) {
  // Taken before the level is stored: nextPrice works from the current level, so afterwards it
  // would give the price of the level above.
  const std::optional<Amounts> price = nextPrice(item);
  if (!price || !canPay(*price)) return {};
  const ItemInfo& info = itemInfo(item);
  Purchase p;
  p.bought = true;
  // One-shots and unlocks are set, not counted up: a stray value in an edited save must
  // still end as "held".
  if (info.kind == ItemKind::Upgrade)
    box_.store(info.key, static_cast<double>(level(item) + 1));
  else
    box_.store(info.key, 1.0);
  for (const WalletInfo& w : kWallets)
    if ((*price)[static_cast<size_t>(w.currency)] > 0) box_.increment(w.key, -(*price)[static_cast<size_t>(w.currency)]);
  // One-shots can be bought again and again, so counting them would reach the total too early. The
  // permanent levels add up to 27: 25 from the upgrades and 2 unlocks.
  if (info.kind != ItemKind::OneShot) {
    const double count = box_.increment(achievementInfo(Achievement::LoadsOfMoney).counter, 1);
    if (count == permanentLevels()) {
      box_.store(achievementInfo(Achievement::LoadsOfMoney).flag, 1.0);
      p.earnedLoadsOfMoney = true;
    }
  }
  return p;
}

int Progress::purchases() const {
  return static_cast<int>(counter(Achievement::LoadsOfMoney));
}

bool Progress::useUp(Item oneShot) {
  const ItemInfo& info = itemInfo(oneShot);
  if (info.kind != ItemKind::OneShot || box_.number(info.key, 0) != 1) return false;
  box_.store(info.key, 0.0);
  return true;
}

bool Progress::completed(const CourseRecord& course) const {
  return !course.completionKey.empty() && box_.number(course.completionKey, 0) == 1;
}

void Progress::complete(const CourseRecord& course) {
  if (!course.completionKey.empty()) box_.store(course.completionKey, 1.0);
}

double Progress::bestScore(const CourseRecord& course) const { return box_.number(course.bestScoreKey, 0); }

void Progress::keepBestScore(const CourseRecord& course, double score) {
  if (bestScore(course) < score) box_.store(course.bestScoreKey, score);
}

// Without a position key or two stored numbers, the default mark at 1000, 1000 comes back, which
// means no mark.
TrackMark Progress::mark(const CourseRecord& course) const {
  if (course.positionKey.empty()) return {};
  const std::vector<double> pos = box_.list(course.positionKey);
  if (pos.size() < 2) return {};
  return {pos[0], pos[1]};
}

void Progress::setMark(const CourseRecord& course, const TrackMark& mark) {
  if (!course.positionKey.empty()) box_.store(course.positionKey, std::vector<double>{mark.x, mark.y});
}

bool Progress::unlocked(Item unlock) const { return box_.number(itemInfo(unlock).key, 0) == 1; }

bool Progress::seen(StoryMark mark) const { return box_.number(storyMarkKey(mark), 0) == 1; }

void Progress::markSeen(StoryMark mark) { box_.store(storyMarkKey(mark), 1.0); }

double Progress::volume() const { return box_.number(kVolumeKey, 1); }

void Progress::setVolume(double volume) { box_.store(kVolumeKey, volume); }

bool Progress::won(Achievement a) const { return box_.number(achievementInfo(a).flag, 0) == 1; }

void Progress::win(Achievement a) { box_.store(achievementInfo(a).flag, 1.0); }

void Progress::keepBest(Achievement a, double score) {
  const AchievementInfo& info = achievementInfo(a);
  if (!info.counter.empty() && counter(a) < score) box_.store(info.counter, score);
}

double Progress::counter(Achievement a) const {
  const AchievementInfo& info = achievementInfo(a);
  return info.counter.empty() ? 0 : box_.number(info.counter, 0);
}

// The win is tested first so that Vendetta, which has no counter, can still show as completed. A
// meters counter of 1234.5 reads "1235/20000".
std::string Progress::statusLine(Achievement a) const {
  if (won(a)) return "Completed";
  const AchievementInfo& info = achievementInfo(a);
  if (info.counter.empty()) return "";
  const double c = counter(a);
  return wholeNumber(info.roundedCounter ? engine::roundHalfUp(c) : c) + "/" + wholeNumber(info.goal);
}

// Uses the goal stored in the box, not the table's printed one. The result is 0 or negative when
// the counter has already reached the goal without the flag being set.
std::optional<double> Progress::goalLeft(Achievement a) const {
  const AchievementInfo& info = achievementInfo(a);
  if (info.goalKey.empty() || won(a)) return std::nullopt;
  return box_.number(info.goalKey, 0) - box_.number(info.counter, 0);
}

RunGoalsLeft Progress::runGoalsLeft() const {
  return {goalLeft(Achievement::AngryNerds), goalLeft(Achievement::RoadRage), goalLeft(Achievement::Brunthole),
          goalLeft(Achievement::GlobeTrotter)};
}

void Progress::creditRun(const RunCounts& counts, const RunGoalsLeft& left) {
  const struct {
    Achievement a;
    double count;
    const std::optional<double>& left;
  } rows[] = {{Achievement::AngryNerds, counts.nerds, left.nerds},
              {Achievement::RoadRage, counts.cars, left.cars},
              {Achievement::Brunthole, counts.holes, left.holes},
              {Achievement::GlobeTrotter, counts.meters, left.meters}};
  // The test compares this run's count alone with what was missing beforehand: 480 of 500 cars
  // leaves 20, so a run with 23 wins the flag and the counter ends at 503. Counters keep growing
  // after the win, since only the flag depends on what was left.
  for (const auto& r : rows) {
    const AchievementInfo& info = achievementInfo(r.a);
    if (r.left && r.count >= *r.left) box_.store(info.flag, 1.0);
    box_.increment(info.counter, r.count);
  }
}

bool Progress::save() { return box_.save(); }

}  // namespace brunt::game
