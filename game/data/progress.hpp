#pragma once
// The player's progress, typed: the three wallets, the ten shop items with their levels and
// price lists, the eight achievements with their counters and flags. Every screen that
// reads or writes these goes through a Progress over the game data box; none of them spells
// one of these keys itself.
//
// Save policy: a Progress changes the box in memory only. The step of the game that made
// the changes (a purchase, the end of a run) ends with one save(), as the box's saving
// discipline asks: one step, one save.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/store.hpp"

namespace brunt::game {

// ---- Wallets: one currency per city ----

enum class Currency { Usa, Can, Eur };
inline constexpr int kCurrencyCount = 3;

struct WalletInfo {
  Currency currency;
  std::string_view key;  // "moneyUsa", ...
};

inline constexpr std::array<WalletInfo, kCurrencyCount> kWallets{{
    {Currency::Usa, "moneyUsa"},
    {Currency::Can, "moneyCan"},
    {Currency::Eur, "moneyEur"},
}};

constexpr const WalletInfo& walletInfo(Currency c) { return kWallets[static_cast<size_t>(c)]; }

// A price list or a wallet: US dollars, Canadian dollars, euros, in that order.
using Amounts = std::array<double, kCurrencyCount>;

// ---- What each course keeps of its runs ----

struct CourseRecord {
  std::string_view completionKey;  // "road66": its end wall broken once; empty for the endless course
  std::string_view bestScoreKey;   // "score66"
  std::string_view positionKey;    // "posRoad": where the last failed run ended; empty for the endless course
  std::optional<Currency> wallet;  // where its money goes; the endless course pays none
};

inline constexpr CourseRecord kRoad66Record{"road66", "score66", "posRoad", Currency::Usa};
inline constexpr CourseRecord kMontrealRecord{"montreal", "scoreMontreal", "posMontreal", Currency::Can};
inline constexpr CourseRecord kParisRecord{"paris", "scoreParis", "posParis", Currency::Eur};
inline constexpr CourseRecord kEndlessRecord{"", "scoreEndless", "", std::nullopt};
// The tutorial keeps only that it was done (finished, or left from its pause).
inline constexpr CourseRecord kTutorialRecord{"tutorial", "", "", std::nullopt};

// A failed run's mark on the progress track: off screen means none.
struct TrackMark {
  double x = 1000, y = 1000;
};

// ---- Shop items ----

enum class ItemKind {
  Upgrade,  // several levels, each bought once, for good
  OneShot,  // held for the next run until it is used there (dynamite, boost)
  Unlock,   // one level: a mini-game made playable
};

enum class Item { Speed, Life, Dash, Multiplier, StartSpeed, HitSpeed, Dynamite, Boost, FunFair, EightBits };
inline constexpr int kItemCount = 10;

struct ItemInfo {
  Item item;
  std::string_view key;          // the level key in the box
  std::string_view title;
  std::string_view description;
  ItemKind kind;
  int topLevel;                  // the highest level the shop sells (1 for one-shots and unlocks)
  std::string_view priceFamily;  // + the level a purchase reaches: "costSpeed" + "1"
  // Its pictures, one a level from 0 to the top: "interface/shop/" + key + "_" + level + ".png".
};

// In the shop's order: upgrade01 .. upgrade10.
inline constexpr std::array<ItemInfo, kItemCount> kItems{{
    {Item::Speed, "speedLimit", "Brunt'o'Speed", "Increase the maximum speed of The Brunt", ItemKind::Upgrade, 6,
     "costSpeed"},
    {Item::Life, "lifeLimit", "Brunt's Pride", "Increase the EGO of The Brunt", ItemKind::Upgrade, 4, "costLife"},
    {Item::Dash, "dashLimit", "Dashing Brunt", "Increase the DASH limit of The Brunt", ItemKind::Upgrade, 5,
     "costDash"},
    {Item::Multiplier, "multiplier", "Nerdy Wallet", "Gain more money from the Nerds", ItemKind::Upgrade, 4,
     "costMulti"},
    {Item::StartSpeed, "startSpeed", "Green Light", "Faster initial speed", ItemKind::Upgrade, 3, "costSpeedStart"},
    {Item::HitSpeed, "hitSpeed", "Iron Will", "Better speed recovery after a crash", ItemKind::Upgrade, 3,
     "costSpeedHit"},
    {Item::Dynamite, "dynamite", "Dynamite", "Tap a car to destroy it", ItemKind::OneShot, 1, "costDynamite"},
    {Item::Boost, "boost", "Boost", "Slide your finger left to right to get a boost", ItemKind::OneShot, 1,
     "costBoost"},
    {Item::FunFair, "miniGame01", "Fun Fair", "Unlock the Mini-Game Duru'r'Azir", ItemKind::Unlock, 1, "costWack"},
    {Item::EightBits, "miniGame02", "8-Bits", "Unlock the Mini-Game BruntFall", ItemKind::Unlock, 1, "costFall"},
}};

constexpr const ItemInfo& itemInfo(Item i) { return kItems[static_cast<size_t>(i)]; }
// The item of a level key; null for a key that is no item.
const ItemInfo* findItem(std::string_view key);

// Every level of every upgrade plus both unlocks: the purchases that count towards
// `numberBuy` and earn "Loads of money".
constexpr int permanentLevels() {
  int n = 0;
  for (const ItemInfo& i : kItems)
    if (i.kind != ItemKind::OneShot) n += i.topLevel;
  return n;
}

std::string priceKey(const ItemInfo& item, int level);       // "costSpeed3"
std::string itemPicture(const ItemInfo& item, int level);    // "interface/shop/speedLimit_3.png"

// A stored level held inside 0..topLevel: above the range counts as the top (an old or
// edited save), below 0 or no number as 0, a fraction as the level below it.
int heldLevel(double stored, int topLevel);

// ---- Upgrade values of a run ----

double maxSpeedFor(int speedLimitLevel);    // 80 + 20 x level
double maxLifeFor(int lifeLimitLevel);      // 50 + 25 x level
double maxEnergyFor(int dashLimitLevel);    // 64 + 32 x level
double cashFactorFor(int multiplierLevel);  // 1 + level
double startSpeedFor(int startSpeedLevel);  // 30 + 10 x level
double hitSpeedFor(int hitSpeedLevel);      // 30 + 10 x level

// ---- Achievements ----

enum class Achievement { AngryNerds, RoadRage, Brunthole, GlobeTrotter, Hammerfist, BruntsRising, LoadsOfMoney,
                         Vendetta };
inline constexpr int kAchievementCount = 8;

struct AchievementInfo {
  Achievement achievement;
  std::string_view name;
  std::string_view description;
  std::string_view flag;      // won when it holds 1 (Vendetta: Paris finished)
  std::string_view counter;   // the progress behind it; empty for Vendetta
  double goal;                // as the screen prints it after the slash
  std::string_view goalKey;   // the stored goal the run tests against; empty when no run counts it
  bool roundedCounter;        // meters may end in .5: shown rounded half up
  std::string_view trophy;    // the won picture
};

// Top shelf left to right, then the bottom shelf.
inline constexpr std::array<AchievementInfo, kAchievementCount> kAchievements{{
    {Achievement::AngryNerds, "Angry Nerds", "Ram into 2 000 nerds", "angryNerd", "nerds", 2000, "angryNerdGoal",
     false, "interface/achievement/trophyNerds.png"},
    {Achievement::RoadRage, "Road Rage", "Destroy 500 cars", "roadRage", "cars", 500, "roadRageGoal", false,
     "interface/achievement/trophyCar.png"},
    {Achievement::Brunthole, "Brunthole", "Fall into 50 holes", "bruntHole", "holes", 50, "bruntHoleGoal", false,
     "interface/achievement/trophyFall.png"},
    {Achievement::GlobeTrotter, "Globe Trotter", "Travel 20 000 meters", "globeTrotter", "meters", 20000,
     "globeTrotterGoal", true, "interface/achievement/trophyTrajet.png"},
    {Achievement::Hammerfist, "Hammerfist", "Score 50 000 point in Duru'r'Azir", "hammerFist", "wackScore", 50000, "",
     false, "interface/achievement/trophyWack.png"},
    {Achievement::BruntsRising, "Brunt's Rising", "Score 25 000 in BruntFall", "bruntRising", "fallScore", 25000, "",
     false, "interface/achievement/trophyBruntFall.png"},
    {Achievement::LoadsOfMoney, "Loads of money", "Buy every upgrade and bonus", "loadsMoney", "numberBuy",
     permanentLevels(), "", false, "interface/achievement/trophyCoins.png"},
    {Achievement::Vendetta, "Vendetta", "Get your revenge by completing the game", kParisRecord.completionKey, "", 0,
     "", false,
     "interface/achievement/trophyBrunt.png"},
}};

inline constexpr std::string_view kLockedTrophy = "interface/achievement/trophyUnknow.png";

constexpr const AchievementInfo& achievementInfo(Achievement a) { return kAchievements[static_cast<size_t>(a)]; }

// What one lost run counted, and what each of the four run achievements still missed when
// it started (empty: already won, so not tested again).
struct RunCounts {
  double nerds = 0, cars = 0, holes = 0, meters = 0;
};
struct RunGoalsLeft {
  std::optional<double> nerds, cars, holes, meters;
};

// ---- One-time story marks and the settings ----

// What the player has seen once: the story before the first Road 66 run, the ending after
// Paris is first won. Each is stored as 1 when the player leaves its last page.
enum class StoryMark { Intro, Ending };
inline constexpr std::array<std::string_view, 2> kStoryMarkKeys{"intro", "credit"};
constexpr std::string_view storyMarkKey(StoryMark m) { return kStoryMarkKeys[static_cast<size_t>(m)]; }

// The master volume, 0 to 1 (1 when the box holds none).
inline constexpr std::string_view kVolumeKey = "volume";

// ---- The owner ----

struct Purchase {
  bool bought = false;
  bool earnedLoadsOfMoney = false;  // this purchase was the last permanent level
};

class Progress {
 public:
  // A view over the box, cheap to make where it is needed (not explicit: a screen hands
  // the box to whatever shows progress).
  Progress(engine::Box& box) : box_(box) {}

  // Items. A level is held inside 0..top: an old or edited save above the range counts as
  // the top, below 0 or not a number as 0.
  int level(Item item) const;
  bool buyable(Item item) const;  // below its top level (one-shots: not held)
  // The price of the next level, read from the box; nothing when not buyable. An amount
  // below 0 (an edited save) asks nothing of that currency.
  std::optional<Amounts> nextPrice(Item item) const;

  // Wallets.
  double money(Currency c) const;
  Amounts wallet() const;
  // Every currency the price asks for is covered (an amount of 0 asks nothing).
  static bool covers(const Amounts& wallet, const Amounts& price);
  bool canPay(const Amounts& price) const { return covers(wallet(), price); }
  // Adds a run's money to a wallet; returns the new amount.
  double earn(Currency c, double amount);

  // One purchase, every rule of it but the save: refused (nothing changes) unless the item
  // is buyable and the wallet covers its next price. Raises the level by one, pays the
  // three amounts, and for a permanent item counts it in numberBuy, storing loadsMoney
  // when that reaches every permanent level.
  Purchase buy(Item item);
  int purchases() const;  // numberBuy
  // A held one-shot used in a run is gone (buyable again); one not held stays as it is.
  // True when it was held.
  bool useUp(Item oneShot);

  // Courses.
  bool completed(const CourseRecord& course) const;
  void complete(const CourseRecord& course);
  double bestScore(const CourseRecord& course) const;  // 0 when the box holds none
  // Replaced only by a strictly greater score (rounded by the caller).
  void keepBestScore(const CourseRecord& course, double score);
  TrackMark mark(const CourseRecord& course) const;
  void setMark(const CourseRecord& course, const TrackMark& mark);  // no mark: TrackMark{}

  // An unlock bought in the shop: only the value 1 counts (the arcade's rule; level()
  // would take any higher value for the top).
  bool unlocked(Item unlock) const;

  // Achievements.
  bool won(Achievement a) const;
  double counter(Achievement a) const;
  void win(Achievement a);  // its flag 1, also when it holds 1 already
  // The mini-games' achievements count their game's best score: replaced only by a
  // strictly greater one.
  void keepBest(Achievement a, double score);
  // "Completed"; the counter then "/goal"; empty for Vendetta not yet won.
  std::string statusLine(Achievement a) const;
  // What a run must still count for one of the four run achievements; empty when won.
  std::optional<double> goalLeft(Achievement a) const;
  RunGoalsLeft runGoalsLeft() const;
  // A lost run's credit, in one step: each of the four flags whose goal left this run's
  // count reached is won, and the counts are added to their counters.
  void creditRun(const RunCounts& counts, const RunGoalsLeft& left);

  // Story marks.
  bool seen(StoryMark mark) const;  // stored as 1
  void markSeen(StoryMark mark);

  // Settings.
  double volume() const;
  void setVolume(double volume);

  bool save();

 private:
  engine::Box& box_;
};

}  // namespace brunt::game
