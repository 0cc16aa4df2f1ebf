// The world map: the markers by the completion flags, the postcards' slides, the Run and
// Endless buttons through the loading relay, the tutorial prompt, the back button and
// Escape.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display.hpp"
#include "game/support/game_fixture.hpp"

namespace brunt::test {
namespace {

using engine::TouchPhase;

// Boots the world map on a chosen save, feeds it touches and keys, and checks what can be seen
// from outside: probes, scene objects, sounds, the music and the stored data. Input shows its
// effect after the next frames call, so each check runs at least one frame first. A card goes
// hidden, rising, shown, sinking and back to hidden; one slide takes 200 ms, which six frames
// cover, so a wait of seven or eight frames finds it at rest.
class CarteTest : public GameFixture {
 protected:
  // The save has to be in place before boot, since the markers, scores and prompt follow from it.
  // Calling this again starts afresh, which the looped cases rely on.
  void open(const std::string& json) {
    writeData(json);
    boot("carte");
    frames(1);
  }
  // A missing probe gives "(none)", which matches no state, so the comparison fails readably
  // instead of dereferencing an empty optional.
  std::string card(const char* name) {
    auto v = probe(std::string(name) + ".state");
    return v ? std::get<std::string>(*v) : "(none)";
  }
  // A missing object counts as not visible, just like a hidden or fully transparent one. The
  // position is not looked at: something moved off the screen can still be visible here.
  bool visible(const char* name) {
    auto* o = find(name);
    return o && o->isVisible && o->alpha > 0;
  }
  bool played(const std::string& file) {
    const auto s = sounds();
    return std::find(s.begin(), s.end(), file) != s.end();
  }
  // The cast gives null for a missing object as well as for one that is not an image; both read as
  // an empty path.
  std::string cardPicture(const char* name) {
    auto* img = dynamic_cast<engine::Image*>(find(name));
    return img ? img->path() : "";
  }
};

TEST_F(CarteTest, ANewGameShowsRoad66AndThePromptAndNothingElseIsLive) {
  open("{}");
  EXPECT_EQ(std::get<std::string>(*probe("mode")), "prompt");
  EXPECT_TRUE(visible("texas"));
  EXPECT_FALSE(visible("montreal"));
  EXPECT_FALSE(visible("paris"));
  EXPECT_TRUE(visible("window"));
  EXPECT_TRUE(visible("btYes"));
  EXPECT_TRUE(visible("btNo"));
  EXPECT_EQ(engine().audio().musicFile(), "music/menu.mp3");
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);

  // The taps find their targets and still do nothing: while the mode is "prompt", the back button,
  // the marker, Escape and Run are all ignored.
  ASSERT_TRUE(tap("btBack"));
  ASSERT_TRUE(tap("texas"));
  frames(1);
  key("Escape");
  frames(1);
  ASSERT_TRUE(press("btStartRoad"));
  frames(10);
  EXPECT_EQ(scene(), "carte");
  EXPECT_EQ(card("postcard66"), "hidden");
  const auto audio = engine().audio().log();
  // rfind from position 0 is a prefix test, so only log lines that begin with "play sound/" count,
  // and the music does not.
  EXPECT_EQ(std::count_if(audio.begin(), audio.end(), [](const std::string& l) { return l.rfind("play sound/", 0) == 0; }), 0)
      << "no click, no level start";
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing);
  EXPECT_EQ(data().number("tutorial"), 0);
}

TEST_F(CarteTest, NoClosesThePromptForGood) {
  open("{}");
  // Taken before the tap, so that the difference of one proves a single save.
  const int saves = data().saveCount();
  ASSERT_TRUE(tap("btNo"));
  frames(1);
  EXPECT_TRUE(played("sound/click.mp3"));
  EXPECT_EQ(data().number("tutorial"), 1);
  EXPECT_EQ(probe("data.tutorial"), engine::ProbeValue(1.0));
  EXPECT_EQ(data().saveCount(), saves + 1) << "saved at once";
  // y grows downwards, so a bottom edge below 0 lies above the top of the screen. The window
  // object still exists here; on a later visit it is not created at all, which is why the check
  // further down expects null.
  EXPECT_LT(find("window")->contentBounds().yMax, 0) << "out of sight";
  EXPECT_LT(find("btYes")->contentBounds().yMax, 0);
  EXPECT_EQ(std::get<std::string>(*probe("mode")), "free");
  // The controls are live from the next touch on.
  ASSERT_TRUE(tap("texas"));
  frames(1);
  EXPECT_EQ(card("postcard66"), "rising");
  // Later visits show no prompt.
  ASSERT_TRUE(tap("btBack"));
  frames(8);
  ASSERT_EQ(scene(), "menu");
  ASSERT_TRUE(press("carte"));
  frames(8);
  ASSERT_EQ(scene(), "carte");
  EXPECT_EQ(find("window"), nullptr);
  EXPECT_EQ(std::get<std::string>(*probe("mode")), "free");
}

// Yes leaves the "tutorial" key at 0, so returning to the map by any way that has not set it
// prompts again. No, in contrast, writes 1 itself.
TEST_F(CarteTest, YesStartsTheTutorialAndThePromptComesBackUntilItIsAnswered) {
  open("{}");
  provide("tutorial");
  ASSERT_TRUE(tap("btYes"));
  frames(1);
  EXPECT_TRUE(played("sound/click.mp3"));
  EXPECT_EQ(scene(), "tutorial");
  EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
  EXPECT_TRUE(engine().audio().streamAtStart(shared().menuMusic)) << "rewound";
  EXPECT_EQ(data().number("tutorial"), 0) << "the tutorial itself sets it";
  frames(7);
  // Left without setting the key: the prompt is offered again.
  ASSERT_TRUE(engine().scenes().gotoScene("carte", {engine::Effect::Fade, 150}));
  frames(6);
  EXPECT_TRUE(visible("window"));
  EXPECT_EQ(std::get<std::string>(*probe("mode")), "prompt");
}

// Each flag opens the next marker: "road66" shows Montreal, "montreal" shows Paris, and Road 66
// needs none.
TEST_F(CarteTest, MarkersFollowTheCompletionFlags) {
  struct Case {
    const char* json;
    bool montreal, paris;
  } cases[] = {
      {R"({"tutorial": 1})", false, false},
      {R"({"tutorial": 1, "road66": 1})", true, false},
      {R"({"tutorial": 1, "road66": 1, "montreal": 1})", true, true},
  };
  for (const auto& c : cases) {
    open(c.json);
    EXPECT_TRUE(visible("texas")) << c.json;
    EXPECT_EQ(visible("montreal"), c.montreal) << c.json;
    EXPECT_EQ(visible("paris"), c.paris) << c.json;
    // A hidden marker is inert: a tap where it would be raises nothing.
    touch(TouchPhase::Began, 0, 380, 160);
    touch(TouchPhase::Ended, 0, 380, 160);
    // Long enough for a whole slide, so a card that was raised reads "shown" and not "rising".
    frames(8);
    EXPECT_EQ(card("postcardParis"), c.paris ? "shown" : "hidden") << c.json;
  }
}

TEST_F(CarteTest, ParisDoneGivesMontrealItsSecondCardAndTheEndlessRun) {
  struct Case {
    int paris;
    const char* picture;
  } cases[] = {{0, "interface/postCardMontreal.png"}, {1, "interface/postCardMontreal_2.png"}};
  for (const auto& c : cases) {
    open(R"({"tutorial": 1, "road66": 1, "montreal": 1, "scoreMontreal": 4321, "scoreEndless": 987, "paris": )" +
         std::to_string(c.paris) + "}");
    provide("endless");
    EXPECT_EQ(cardPicture("postcardMontrealPicture"), c.picture);
    EXPECT_EQ(visible("endless"), c.paris == 1);
    EXPECT_EQ(visible("bestEndless"), c.paris == 1);
    // Both scores are filled in whatever the flag says: with paris 0 the endless text already
    // holds 987 and is merely not visible.
    EXPECT_EQ(dynamic_cast<engine::Text*>(find("bestMontreal"))->text(), "4321");
    EXPECT_EQ(dynamic_cast<engine::Text*>(find("bestEndless"))->text(), "987");
    // The endless score sits above the Montreal best, the button above Run.
    EXPECT_LT(find("bestEndless")->y, find("bestMontreal")->y);
    EXPECT_LT(find("endless")->y, find("btStartMontreal")->y);
    ASSERT_TRUE(tap("montreal"));
    frames(8);
    ASSERT_EQ(card("postcardMontreal"), "shown");
    // The position is read once the card is at rest, then touched by coordinates, so the same spot
    // is hit whether the button is visible or not.
    const auto at = centreOf("endless");
    touch(TouchPhase::Began, 0, at->x, at->y);
    touch(TouchPhase::Ended, 0, at->x, at->y);
    frames(1);
    if (c.paris) {
      EXPECT_EQ(scene(), "loading");
      EXPECT_EQ(std::get<std::string>(*probe("city")), "endless");
    } else {
      EXPECT_EQ(scene(), "carte") << "a hidden Endless button does nothing";
    }
  }
}

TEST_F(CarteTest, BestScoresPrintAsStoredOr0WhenMissing) {
  open(R"({"tutorial": 1, "score66": 15320})");
  data().erase("scoreParis");  // missing from the box: the card still reads 0
  EXPECT_EQ(dynamic_cast<engine::Text*>(find("bestRoad"))->text(), "15320");
  EXPECT_EQ(dynamic_cast<engine::Text*>(find("bestParis"))->text(), "0");
}

TEST_F(CarteTest, AMarkerTouchedTwiceRaisesItsCardOnceAndItStaysUp) {
  open(R"({"tutorial": 1})");
  // Every height below is measured from this resting place, so it must be read before the first
  // touch.
  const float hiddenY = find("postcard66")->y;
  ASSERT_TRUE(press("texas"));
  frames(1);
  EXPECT_EQ(card("postcard66"), "rising");
  frames(5);  // 200 ms
  EXPECT_EQ(card("postcard66"), "shown");
  EXPECT_FLOAT_EQ(find("postcard66")->y, hiddenY - 150) << "raised by its own height";
  EXPECT_EQ(probe("@postcard66.y"), engine::ProbeValue(double(hiddenY - 150)));
  // The card is 150 high and rests hidden with its top edge at 384, so raised it spans 234 to 384.
  EXPECT_FLOAT_EQ(find("postcard66")->contentBounds().yMax, 384);
  ASSERT_TRUE(press("texas"));
  frames(8);
  EXPECT_EQ(card("postcard66"), "shown");
  EXPECT_FLOAT_EQ(find("postcard66")->y, hiddenY - 150);
}

TEST_F(CarteTest, ASlidingFingerCountsOnRoad66ButOnlyATapOnParis) {
  open(R"({"tutorial": 1, "road66": 1, "montreal": 1})");
  // The finger goes down on no marker, so only the move can raise the Road 66 card.
  touch(TouchPhase::Began, 0, 20, 300);
  touch(TouchPhase::Moved, 0, 150, 190);  // onto the Road 66 marker
  frames(1);
  EXPECT_EQ(card("postcard66"), "rising");
  touch(TouchPhase::Moved, 0, 380, 160);  // onto Paris, then lifted there
  touch(TouchPhase::Ended, 0, 380, 160);
  frames(8);
  EXPECT_EQ(card("postcardParis"), "hidden") << "the touch did not begin on Paris";
  ASSERT_TRUE(tap("paris"));
  frames(1);
  EXPECT_EQ(card("postcardParis"), "rising");
  EXPECT_EQ(card("postcard66"), "sinking");
  // Lets both slides end: Paris is then shown and Road 66 hidden, the state the next slide starts
  // from.
  frames(7);
  // A quick slide from Road 66 onto Montreal between two frames: only Montreal's card
  // goes up; Road 66's, sent up by the first event and not moved yet, stays down.
  touch(TouchPhase::Began, 0, 150, 190);
  touch(TouchPhase::Moved, 0, 265, 120);
  touch(TouchPhase::Ended, 0, 265, 120);
  frames(1);
  EXPECT_EQ(card("postcardMontreal"), "rising");
  EXPECT_EQ(card("postcard66"), "hidden");
  EXPECT_EQ(card("postcardParis"), "sinking");
  frames(7);
  EXPECT_EQ(card("postcard66"), "hidden");
  EXPECT_FLOAT_EQ(find("postcard66")->contentBounds().yMin, 384) << "still at its hidden place";
}

TEST_F(CarteTest, AnotherMarkerSwapsTheCardsAndASinkingCardDoesNotRiseAgain) {
  open(R"({"tutorial": 1, "road66": 1})");
  const float hiddenY = find("postcard66")->y;
  ASSERT_TRUE(tap("texas"));
  frames(7);
  ASSERT_EQ(card("postcard66"), "shown");

  ASSERT_TRUE(tap("montreal"));
  // Half of the six frames a slide takes, so Road 66's card is caught strictly between its two
  // resting places.
  frames(3);
  EXPECT_EQ(card("postcard66"), "sinking");
  EXPECT_EQ(card("postcardMontreal"), "rising");
  const float halfway = find("postcard66")->y;
  EXPECT_GT(halfway, hiddenY - 150);
  EXPECT_LT(halfway, hiddenY);

  // The Road 66 marker again while its card sinks: it sinks on, Montreal's goes down too.
  ASSERT_TRUE(tap("texas"));
  frames(1);
  EXPECT_EQ(card("postcard66"), "sinking");
  EXPECT_EQ(card("postcardMontreal"), "sinking");
  // A larger y is further down: the second touch neither stopped nor reversed the slide.
  EXPECT_GT(find("postcard66")->y, halfway);
  frames(2);  // the first slide's 200 ms are up
  EXPECT_EQ(card("postcard66"), "hidden");
  EXPECT_FLOAT_EQ(find("postcard66")->y, hiddenY);
  // Gives Montreal's card time to go down as well, and would reveal a rise of Road 66's that had
  // only been put off until its sinking ended.
  frames(8);
  EXPECT_EQ(card("postcard66"), "hidden") << "it never rose";
  EXPECT_EQ(card("postcardMontreal"), "hidden");
  // Resting at its hidden place again, the next touch raises it.
  ASSERT_TRUE(tap("texas"));
  frames(1);
  EXPECT_EQ(card("postcard66"), "rising");
}

// The "intro" flag picks the relay's destination: 0 goes to "story", 1 straight to "route66". The
// music is stopped and rewound in both cases.
TEST_F(CarteTest, Road66RunShowsTheStoryFirstUntilItHasBeenSeen) {
  struct Case {
    int intro;
    const char* city;
  } cases[] = {{0, "story"}, {1, "route66"}};
  for (const auto& c : cases) {
    open(R"({"tutorial": 1, "intro": )" + std::to_string(c.intro) + "}");
    ASSERT_TRUE(tap("texas"));
    frames(7);
    ASSERT_TRUE(press("btStartRoad"));
    frames(1);
    EXPECT_TRUE(played("sound/levelStart.wav"));
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Stopped);
    EXPECT_TRUE(engine().audio().streamAtStart(shared().menuMusic));
    // scene() names the new scene as soon as the change begins, so "loading" is expected after one
    // frame, while the fade still runs.
    EXPECT_EQ(scene(), "loading");
    EXPECT_EQ(std::get<std::string>(*probe("city")), c.city);
    frames(1);  // the lift of the same touch starts nothing more
    frames(4 + 6);  // 150 ms fade in, 200 ms held
    EXPECT_EQ(scene(), c.city);
  }
}

TEST_F(CarteTest, BackButtonAndEscapeGoToTheMenu) {
  for (bool escape : {false, true}) {
    open(R"({"tutorial": 1})");
    if (escape)
      key("Escape");
    else
      ASSERT_TRUE(tap("btBack"));
    frames(1);
    EXPECT_TRUE(played("sound/click.mp3"));
    EXPECT_EQ(scene(), "menu");
    // Read one frame after the input, while the slide is under way.
    EXPECT_EQ(engine().scenes().transitionState().effect, engine::Effect::SlideUp);
    frames(6);
    EXPECT_EQ(engine().audio().musicState(), engine::MusicState::Playing) << "the menu lets it play on";
  }
}

TEST_F(CarteTest, TheWalletPrintsTheThreeAmountsInTheBottomLeftCorner) {
  open(R"({"tutorial": 1, "moneyUsa": 1200, "moneyCan": 35, "moneyEur": 7})");
  const char* names[] = {"walletUsa", "walletCan", "walletEur"};
  const char* texts[] = {"1200", "35", "7"};
  for (int i = 0; i < 3; ++i) {
    auto* t = dynamic_cast<engine::Text*>(find(names[i]));
    ASSERT_NE(t, nullptr) << names[i];
    EXPECT_EQ(t->text(), texts[i]);
    EXPECT_EQ(t->font(), "FrancoisOne");
    EXPECT_EQ(t->fontSize(), 14);
  }
  EXPECT_LT(find("walletUsa")->y, find("walletCan")->y);
  EXPECT_LT(find("walletCan")->y, find("walletEur")->y);
  // The corner is checked with a margin of 20: the left edge before 20, the bottom edge past 364,
  // which is 20 short of 384.
  const engine::Rect wallet = find("wallet")->contentBounds();
  EXPECT_LT(wallet.xMin, 20);
  EXPECT_GT(wallet.yMax, 364);
}

}  // namespace
}  // namespace brunt::test
