// The shop: selecting shows the next level's price from the store, the buy button lights
// only when all three currencies cover it, a purchase pays, counts and clears the
// selection, and Run sends a city's player back through the loading relay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/progress.hpp"
#include "game/run/run_fixture.hpp"

namespace brunt::test {
namespace {

// Plays through the shop's purchases and its ways in and out, on top of the run fixture so that
// real runs can lead into it. Tests open the shop directly, switch to it from another scene, or
// lose a run and use the newspaper's button; the way in decides whether Run is live. A purchase
// goes through select and then buy, each followed by one frame so that prices, the button's alpha
// and the wallet are up to date when read.
class ShopTest : public RunFixture {
 protected:
  // Boots in another scene and switches to the shop as the results' Shop button does.
  void enterFrom(const std::string& from) {
    // The origin scene is really entered first, because the shop's Run button depends on the scene
    // the player came from. The ten frames after the switch outlast its 200 ms fade.
    boot(from);
    frames(20);
    engine().scenes().gotoScene("shop", {engine::Effect::Fade, 200});
    frames(10);
    ASSERT_EQ(scene(), "shop") << from;
  }
  // An empty string writes nothing, so the shop boots on whatever data is already there.
  void open(const std::string& json = "") {
    if (!json.empty()) writeData(json);
    boot("shop");
    frames(1);
  }
  std::string text(std::string_view name) { return str("@" + std::string(name) + ".text"); }
  // The order is dollars, Canadian, euros, the same as in the cost arrays of the store.
  std::vector<std::string> prices() { return {text("costUsa"), text("costCan"), text("costEur")}; }
  // Reads numbers and flags alike, with true as 1 and false as 0. A missing or textual probe gives
  // -1, so -1 must not be used as an expected value.
  double num(std::string_view probeName) {
    auto v = probe(probeName);
    if (!v) return -1;
    if (auto* d = std::get_if<double>(&*v)) return *d;
    if (auto* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    return -1;
  }
  // The two failure words keep a missing probe and a non-text one apart from a text that is really
  // empty, which the tests expect after a purchase.
  std::string str(std::string_view probeName) {
    auto v = probe(probeName);
    if (!v) return "(none)";
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
    return "(not text)";
  }
  // Loses the run, then the newspaper's Shop button once the page is down: the run's music
  // stops and the shop's starts.
  void loseAndShop() {
    // Sets the life almost to nothing instead of waiting for real damage, then runs enough frames
    // for the loss and the newspaper to play out.
    run().hero.life = 0.05;
    frames(48 + 16);
    tap("btShop");
    frames(1);
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
    frames(10);
    ASSERT_EQ(scene(), "shop");
  }
  // A missing item gives -1, which no expected alpha equals.
  float alpha(std::string_view name) { return find(name) ? find(name)->alpha : -1; }
  // Taps an item and lets the per-frame test of the wallet run once.
  void select(std::string_view item) {
    tap(item);
    frames(1);
  }
  void buy() {
    tap("shoppingIcon");
    frames(1);
  }
  bool played(const std::string& file) {
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
  }
};

TEST_F(ShopTest, ANewGameBuysTheFirstSpeedLevelAndIsOfferedTheSecond) {
  open(R"({"moneyUsa": 1000, "moneyCan": 1000})");
  EXPECT_EQ(num("@upgrade01.frame"), 1);
  EXPECT_EQ(str("selectBuy"), "");
  EXPECT_EQ(alpha("shoppingIcon"), 0.5f);
  select("upgrade01");
  EXPECT_EQ(str("selectBuy"), "speedLimit");
  EXPECT_EQ(num("newUpdate"), 1);
  EXPECT_EQ(prices(), (std::vector<std::string>{"300", "0", "0"}));
  EXPECT_EQ(text("titre"), "Brunt'o'Speed");
  EXPECT_EQ(text("info"), "Increase the maximum speed of The Brunt");
  EXPECT_EQ(alpha("shoppingIcon"), 1.0f);
  EXPECT_TRUE(find("selectFrame")->isVisible);
  // The selection frame is moved onto the chosen item, so its x tells which one is marked.
  EXPECT_EQ(find("selectFrame")->x, find("upgrade01")->x);

  const int saves = data().saveCount();
  buy();
  EXPECT_TRUE(played("sound/purchase.wav"));
  EXPECT_EQ(data().number("speedLimit"), 1);
  // The first level costs 300, 0, 0: 1000 - 300 leaves 700 dollars, and the Canadian money stays
  // whole.
  EXPECT_EQ(data().number("moneyUsa"), 700);
  EXPECT_EQ(data().number("moneyCan"), 1000);
  EXPECT_EQ(data().number("numberBuy"), 1);
  EXPECT_EQ(data().saveCount(), saves + 1);
  // The wallet panel at once, the selection cleared, the item on its new level.
  EXPECT_EQ(text("walletUsa"), "700");
  EXPECT_EQ(num("@upgrade01.frame"), 2);
  // A large screen: the double-resolution pictures.
  EXPECT_EQ(str("@upgrade01.image"), "interface/shop/speedLimit_1-x2.png");
  EXPECT_EQ(str("selectBuy"), "");
  EXPECT_EQ(num("newUpdate"), 0);
  EXPECT_EQ(prices(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(text("titre"), "");
  EXPECT_EQ(text("info"), "");
  EXPECT_FALSE(find("selectFrame")->isVisible);
  EXPECT_EQ(alpha("shoppingIcon"), 0.5f);

  select("upgrade01");
  // Selecting the same item again must offer level two at its own price, which shows that the new
  // level is read back after the purchase.
  EXPECT_EQ(prices(), (std::vector<std::string>{"300", "400", "0"}));
}

TEST_F(ShopTest, PricesComeFromTheStoreNotFromTheShop) {
  // A price of 40 put into the save data replaces the usual one. The wallet of 50 then ends at 10,
  // so the amount charged follows the store as well as the amount shown.
  open(R"({"moneyUsa": 50, "costLife1": [40, 0, 0]})");
  select("upgrade02");
  EXPECT_EQ(prices(), (std::vector<std::string>{"40", "0", "0"}));
  EXPECT_EQ(num("usa"), 40);
  buy();
  EXPECT_EQ(data().number("lifeLimit"), 1);
  EXPECT_EQ(data().number("moneyUsa"), 10);
}

// Not buyable: "0" three times and a dim button, the texts still shown.
struct TopCase {
  const char* json;
  const char* item;
  const char* title;
};

// Combines the shop helpers with a parameter, so each case runs as a test of its own with a fresh
// fixture.
class NotBuyableTest : public ShopTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(NotBuyableTest, ShowsZeroPricesAndKeepsTheTexts) {
  const TopCase& c = GetParam();
  open(c.json);
  select(c.item);
  EXPECT_EQ(num("newUpdate"), 0);
  EXPECT_EQ(prices(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(text("titre"), c.title);
  EXPECT_NE(text("info"), "");
  EXPECT_EQ(alpha("shoppingIcon"), 0.5f);
  // The button is pressed even though it is dim. Neither the money nor the sounds may show a
  // purchase.
  const double before = data().number("moneyUsa");
  buy();
  EXPECT_EQ(data().number("moneyUsa"), before);
  EXPECT_FALSE(played("sound/purchase.wav"));
}

// Three reasons for not being on sale: a level at its top, a one-shot already held and a mini-game
// already owned. The wallets are full, so lack of money cannot be what dims the button.
INSTANTIATE_TEST_SUITE_P(
    Items, NotBuyableTest,
    ::testing::Values(TopCase{R"({"speedLimit": 6, "moneyUsa": 9999, "moneyCan": 9999, "moneyEur": 9999})",
                              "upgrade01", "Brunt'o'Speed"},
                      TopCase{R"({"dynamite": 1, "moneyUsa": 9999, "moneyCan": 9999})", "upgrade07", "Dynamite"},
                      TopCase{R"({"miniGame02": 1, "moneyUsa": 9999, "moneyCan": 9999})", "upgrade10", "8-Bits"}));

// The wallet must cover every currency the price asks for, and only those.
struct PayCase {
  const char* json;
  const char* item;
  // Whether the purchase should go through; it decides the expected alpha as well as the expected
  // sound.
  bool live;
};

class CoverTest : public ShopTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(CoverTest, TheButtonLightsOnlyWhenEveryCurrencyIsCovered) {
  const PayCase& c = GetParam();
  open(c.json);
  select(c.item);
  EXPECT_EQ(alpha("shoppingIcon"), c.live ? 1.0f : 0.5f);
  // Reads the wallet from the store, not from the panel, so a refused purchase is compared in all
  // three currencies at once.
  const auto before = game::Progress(data()).wallet();
  buy();
  EXPECT_EQ(played("sound/purchase.wav"), c.live);
  if (!c.live) {
    EXPECT_EQ(game::Progress(data()).wallet(), before);
  }
  // Holds for both outcomes: paying the exact price may bring a currency to 0 but not below it.
  for (const char* key : {"moneyUsa", "moneyCan", "moneyEur"}) EXPECT_GE(data().number(key), 0) << key;
}

// The cases sit on the boundary: the exact price is accepted, and one unit short in a single
// currency is refused even when the others are plentiful.
INSTANTIATE_TEST_SUITE_P(
    Wallets, CoverTest,
    ::testing::Values(
        // costSpeed1 is 300, 0, 0: dollars alone pay it, whatever the other two hold.
        PayCase{R"({"moneyUsa": 300, "moneyCan": 0, "moneyEur": 0})", "upgrade01", true},
        // costSpeed4 is 400, 500, 600: one euro short keeps it dim.
        PayCase{R"({"speedLimit": 3, "moneyUsa": 9000, "moneyCan": 9000, "moneyEur": 599})", "upgrade01", false},
        PayCase{R"({"speedLimit": 3, "moneyUsa": 399, "moneyCan": 9000, "moneyEur": 9000})", "upgrade01", false},
        PayCase{R"({"speedLimit": 3, "moneyUsa": 400, "moneyCan": 500, "moneyEur": 600})", "upgrade01", true},
        // costFall1 is 500, 500, 0.
        PayCase{R"({"moneyUsa": 500, "moneyCan": 499})", "upgrade10", false}));

TEST_F(ShopTest, TheBuyButtonDoesNothingWithNothingSelectedOrRightAfterAPurchase) {
  open(R"({"moneyUsa": 5000, "moneyCan": 5000})");
  // Nothing has been selected yet, so there is no price to charge even though the wallet is well
  // filled.
  buy();
  EXPECT_EQ(data().number("moneyUsa"), 5000);
  select("upgrade03");
  buy();
  EXPECT_EQ(data().number("dashLimit"), 1);
  // The purchase cleared the selection, so this press and the one two frames later must find
  // nothing to buy. The final 4850 is 5000 less a single price of 150.
  buy();
  frames(2);
  buy();
  EXPECT_EQ(data().number("dashLimit"), 1);
  EXPECT_EQ(data().number("moneyUsa"), 4850);
}

TEST_F(ShopTest, DynamiteIsHeldUntilARunUsesIt) {
  open(R"({"moneyUsa": 500, "moneyCan": 500})");
  select("upgrade07");
  buy();
  EXPECT_EQ(data().number("dynamite"), 1);
  EXPECT_EQ(data().number("numberBuy"), 0) << "one-shots do not count";
  // The price is 50 dollars and 50 Canadian, taken once from each 500.
  EXPECT_EQ(data().number("moneyUsa"), 450);
  EXPECT_EQ(data().number("moneyCan"), 450);
  EXPECT_EQ(num("@upgrade07.frame"), 2);
  // While one is held the item is not offered again; the 0 means there is nothing to buy.
  select("upgrade07");
  EXPECT_EQ(num("newUpdate"), 0);
}

// Bought in the shop, taken into the next run: used there it can be bought again, not used
// it stays held for the run after.
TEST_F(ShopTest, ABoostIsBuyableAgainOnlyAfterARunUsedIt) {
  // Both rounds start a new run with the same data, so the boost bought in the first does not
  // carry over into the second.
  for (bool used : {true, false}) {
    startRun("route66", R"({"moneyUsa": 500, "moneyCan": 500})");
    loseAndShop();
    select("upgrade08");
    buy();
    ASSERT_EQ(data().number("boost"), 1);
    tap("rePlay");
    // Waits for the city and for play to begin, since the scene alone is there before the run
    // accepts the key. The limit of 60 frames keeps a failed change from looping for ever.
    for (int i = 0; i < 60 && !(scene() == "route66" && run().state.isPlaying); ++i) frames(1);
    ASSERT_EQ(scene(), "route66");
    // The boost bought in the shop must have reached the run, otherwise using it below would prove
    // nothing.
    ASSERT_TRUE(run().state.hasBoost);
    if (used) {
      key("B");
      frames(1);
    }
    loseAndShop();
    select("upgrade08");
    EXPECT_EQ(num("newUpdate"), used ? 1 : 0) << (used ? "used" : "not used");
    // Frame 1 shows the item as not held and frame 2 as held, so the picture must agree with the
    // offer.
    EXPECT_EQ(num("@upgrade08.frame"), used ? 1 : 2);
  }
}

// The run takes a used item away as it is left, after the shop was built: the shop shows
// it gone from the very first frame of the fade, not "1 RUN" until the fade is over.
TEST_F(ShopTest, AnItemUsedInTheRunShowsGoneFromTheFirstFrame) {
  startRun("route66", R"({"dynamite": 1})");
  ASSERT_TRUE(run().state.hasDynamite);
  run().state.hasDynamite = false;  // blown on a car
  run().hero.life = 0.05;
  frames(48 + 16);
  tap("btShop");
  for (int frame = 1; frame <= 10; ++frame) {
    frames(1);
    ASSERT_EQ(scene(), "shop");
    EXPECT_EQ(num("@upgrade07.frame"), 1) << "frame " << frame << " of the shop";
  }
  EXPECT_EQ(data().number("dynamite"), 0);
}

TEST_F(ShopTest, TheLastPermanentLevelPlaysTheGoalOnceAndOneShotsChangeNothing) {
  // Everything bought but the last Iron Will level.
  open(R"({"speedLimit": 6, "lifeLimit": 4, "dashLimit": 5, "multiplier": 4, "startSpeed": 3, "hitSpeed": 2,
           "miniGame01": 1, "miniGame02": 1, "numberBuy": 26, "moneyUsa": 5000, "moneyCan": 5000, "moneyEur": 5000})");
  // Before the last purchase the goal animation stands still on its first frame, although 26
  // upgrades are already bought.
  EXPECT_EQ(str("@goalUnlock.sequence"), "goal");
  EXPECT_EQ(num("@goalUnlock.frame"), 1);
  EXPECT_EQ(num("@goalUnlock.isPlaying"), 0);
  select("upgrade06");
  buy();
  // The levels in the data add up to 26: 6 + 4 + 5 + 4 + 3 + 2 + 1 + 1. The third Iron Will level
  // makes 27, which also sets loadsMoney and starts the animation.
  EXPECT_EQ(data().number("numberBuy"), 27);
  EXPECT_EQ(data().number("loadsMoney"), 1);
  EXPECT_EQ(num("@goalUnlock.isPlaying"), 1);
  frames(40);
  EXPECT_EQ(num("@goalUnlock.isPlaying"), 0) << "played once";
  EXPECT_EQ(num("@goalUnlock.frame"), 20);

  // A one-shot bought afterwards leaves the count at 27, so the goal must not play a second time.
  select("upgrade08");
  buy();
  EXPECT_EQ(data().number("boost"), 1);
  EXPECT_EQ(data().number("numberBuy"), 27);
  EXPECT_EQ(num("@goalUnlock.isPlaying"), 0);
}

TEST_F(ShopTest, EveryItemStandsOnTheFrameOfItsLevel) {
  open(R"({"speedLimit": 2, "lifeLimit": 4, "dashLimit": 9, "multiplier": 0, "startSpeed": 1, "hitSpeed": 3,
           "dynamite": 1, "boost": 0, "miniGame01": 1, "miniGame02": 0})");
  // Expected frames are level plus one, in item order: speedLimit 2 gives 3. The stored dashLimit
  // of 9 is beyond the top and shows as level 5, frame 6. This array hides the frames helper
  // within the test.
  const double frames[] = {3, 5, 6, 1, 2, 4, 2, 1, 2, 1};
  for (int i = 0; i < 10; ++i) {
    // The first nine names carry a leading zero and the tenth does not: upgrade09, then upgrade10.
    const std::string name = (i < 9 ? "@upgrade0" : "@upgrade") + std::to_string(i + 1) + ".frame";
    EXPECT_EQ(num(name), frames[i]) << name;
  }
}

// Run: live only after a city run, through the loading relay into that city.
TEST_F(ShopTest, RunFromACityRunRestartsThatCityThroughTheRelay) {
  for (const char* city : {"route66", "montreal", "paris"}) {
    enterFrom(city);
    EXPECT_EQ(alpha("rePlay"), 1.0f) << city;
    EXPECT_EQ(str("music"), "music/menu.mp3:playing");
    tap("rePlay");
    frames(1);
    EXPECT_EQ(scene(), "loading") << city;
    EXPECT_EQ(str("city"), city);
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
    // Waits frame by frame, for at most 60, as the relay holds for a while before it opens the
    // city.
    for (int i = 0; i < 60 && scene() != city; ++i) frames(1);
    EXPECT_EQ(scene(), city);
  }
}

TEST_F(ShopTest, TheUpgradeBoughtShowsInTheNextRunsValues) {
  startRun("route66", R"({"moneyUsa": 300})");
  EXPECT_EQ(num("maxSpeed"), 80);
  loseAndShop();
  EXPECT_EQ(str("music"), "music/menu.mp3:playing");
  EXPECT_EQ(alpha("rePlay"), 1.0f);
  select("upgrade01");
  buy();
  tap("rePlay");
  for (int i = 0; i < 60 && scene() != "route66"; ++i) frames(1);
  ASSERT_EQ(scene(), "route66");
  // One speed level raises the top speed from 80 to 100. Seeing it in a new run shows that the
  // value is taken from the store again when the run starts.
  EXPECT_EQ(num("maxSpeed"), 100);
  EXPECT_EQ(data().number("moneyUsa"), 0);
}

TEST_F(ShopTest, RunFromTheMenuOrTheEndlessResultsIsDimAndInert) {
  for (const char* from : {"menu", "endless"}) {
    enterFrom(from);
    EXPECT_FLOAT_EQ(alpha("rePlay"), 0.3f) << from;
    tap("rePlay");
    // Time enough for a scene change to show, had the dim button started one.
    frames(5);
    EXPECT_EQ(scene(), "shop") << from;
  }
}

TEST_F(ShopTest, MenuAndEscapeSlideDownToTheMenuWithTheMusicGoingOn) {
  for (bool byKey : {false, true}) {
    // Without data of its own, the second round boots on what the first left behind; only the way
    // out differs.
    open();
    EXPECT_EQ(str("music"), "music/menu.mp3:playing");
    if (byKey)
      key("Escape");
    else
      tap("playBtn");
    frames(1);
    EXPECT_EQ(scene(), "menu");
    EXPECT_TRUE(played("sound/click.mp3"));
    EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::SlideDown);
    EXPECT_EQ(str("music"), "music/menu.mp3:playing");
  }
}

}  // namespace
}  // namespace brunt::test
