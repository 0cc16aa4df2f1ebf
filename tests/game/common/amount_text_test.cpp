// Amounts as the player reads them: whole units, shortened (never rounded up) when long, and
// inside their panels at every value a save may hold, on every screen shape: the wallet, the
// arcade's bests beside their titles, the shop's prices on the buy button, the postcards'
// bests beside their buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/common/amount_text.hpp"
#include "game/data/game_data_ranges.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

TEST(AmountText, WholeUnitsAndShortFormsNeverRoundUp) {
  const struct {
    double value;
    const char* whole;
    const char* oneDecimal;
    const char* noDecimal;
  } cases[] = {
      {0, "0", "0", "0"},
      {12.7, "12", "12", "12"},
      {-0.5, "0", "0", "0"},
      {999, "999", "999", "999"},
      {1500, "1500", "1.5K", "1K"},
      {999999, "999999", "999.9K", "999K"},
      {1990000, "1990000", "1.9M", "1M"},
      {12345678, "12345678", "12.3M", "12M"},
      {99999999.9, "99999999", "99.9M", "99M"},
      {123456789012, "123456789012", "123.4B", "123B"},
      {1e12, "1000000000000", "1T", "1T"},
      {std::numeric_limits<double>::quiet_NaN(), "0", "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::wholeAmount(c.value), c.whole) << c.value;
    EXPECT_EQ(game::shortAmount(c.value, 1), c.oneDecimal) << c.value;
    EXPECT_EQ(game::shortAmount(c.value, 0), c.noDecimal) << c.value;
  }
}

class AmountLayoutTest : public GameFixture {
 protected:
  void open(const ScreenShape& shape, const std::string& scene, double amount) {
    const std::string a = std::to_string(amount);
    writeData(R"({"miniGame01": 1, "miniGame02": 1, "paris": 1, "tutorial": 1, "moneyUsa": )" + a +
              R"(, "moneyCan": )" + a + R"(, "moneyEur": )" + a + R"(, "wackScore": )" + a + R"(, "fallScore": )" + a +
              R"(, "score66": )" + a + R"(, "scoreMontreal": )" + a + R"(, "scoreEndless": )" + a +
              R"(, "costSpeed1": [)" + a + "," + a + "," + a + "]}");
    screenSize(shape.width, shape.height);
    boot(scene);
    frames(1);
  }
  engine::Rect rect(const std::string& name) {
    const engine::DisplayObject* o = find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->contentBounds() : engine::Rect{};
  }
  std::string text(const std::string& name) {
    auto v = probe("@" + name + ".text");
    return v ? std::get<std::string>(*v) : "(none)";
  }
  // A text inside its panel, clear of its neighbours.
  void expectFits(const std::string& name, const std::string& panel, std::initializer_list<const char*> clearOf = {}) {
    EXPECT_TRUE(inside(rect(name), rect(panel))) << name << " leaves " << panel << " as \"" << text(name) << "\"";
    for (const char* other : clearOf)
      EXPECT_FALSE(rect(name).intersects(rect(other))) << name << " runs into " << other << " as \"" << text(name) << "\"";
  }
};

// The longest amounts a save may hold, and one of the eight digits that used to spill.
const double kAmounts[] = {0, 99999999, 123456789012, game::kMaxAmount};

TEST_F(AmountLayoutTest, LongAmountsStayInsideTheirPanels) {
  for (const ScreenShape& shape : kScreenShapes) {
    for (const double amount : kAmounts) {
      SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(amount));
      open(shape, "carte", amount);
      for (const char* wallet : {"walletUsa", "walletCan", "walletEur"}) expectFits(wallet, "walletPicture");
      EXPECT_FALSE(rect("walletUsa").intersects(rect("walletCan")));
      EXPECT_FALSE(rect("walletCan").intersects(rect("walletEur")));
      expectFits("bestRoad", "postcard66Picture", {"btStartRoad"});
      expectFits("bestMontreal", "postcardMontrealPicture", {"btStartMontreal", "endless", "bestEndless"});
      expectFits("bestEndless", "postcardMontrealPicture", {"btStartMontreal", "endless"});

      open(shape, "minigame", amount);
      expectFits("wackScore", "background", {"wackNerd"});
      expectFits("fallScore", "background", {"bruntFall"});

      open(shape, "shop", amount);
      tap("upgrade01");
      frames(1);
      for (const char* cost : {"costUsa", "costCan", "costEur"}) expectFits(cost, "shoppingIcon");
      expectFits("walletEur", "walletPicture");
    }
  }
}

// A stored best of 12.7 is a best of 12: counters are whole. A short amount is printed in
// full, a long one shortened without rounding up.
TEST_F(AmountLayoutTest, CountersReadInWholeUnits) {
  open(kScreenShapes[0], "minigame", 12.7);
  EXPECT_EQ(text("wackScore"), "12 pts");
  EXPECT_EQ(text("fallScore"), "12 pts");
  open(kScreenShapes[0], "carte", 1500.5);
  EXPECT_EQ(text("walletUsa"), "1500");
  EXPECT_EQ(text("bestRoad"), "1500");
  open(kScreenShapes[0], "carte", 99999999);
  EXPECT_EQ(text("walletCan"), "99.9M");
}

}  // namespace
}  // namespace brunt::test
