/*
 * Checks how script text becomes timed input events, and how a bad script is refused.
 * parseInputScript takes the whole text and returns its events sorted by frame; on a fault it
 * throws InputScriptError, whose message carries the line number in the source text. A table of
 * faulty scripts pins those messages word for word, and the later tests read back the fields of
 * accepted events. refuseEventsAfter is a second step run on the parsed events, since the length
 * of the run is not part of the script. No engine or window is needed, as everything here works on
 * strings.
 */
#include "app/input_script.hpp"

#include <gtest/gtest.h>

#include <string>

namespace brunt::app {
namespace {

// One faulty script and its error. The text is a std::string rather than a char pointer so that a
// row can hold a zero byte.
struct BadScript {
  std::string text;
  std::string expected;  // the whole message: "input:LINE: what"
};

class InputScriptErrors : public ::testing::TestWithParam<BadScript> {};

// The message is compared whole, so rewording an error in the parser means changing its row in the
// table. Only InputScriptError is caught: an exception of another type fails the test as well.
TEST_P(InputScriptErrors, StopAtTheLineWithWhatIsWrong) {
  try {
    parseInputScript(GetParam().text);
    FAIL() << "accepted: " << GetParam().text;
  } catch (const InputScriptError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptErrors,
    ::testing::Values(
        BadScript{"ten tap btJump", "input:1: frame 'ten' is not a whole number"},
        BadScript{"# warm up\n\n3.5 tap btJump", "input:3: frame '3.5' is not a whole number"},
        BadScript{"0 tap btJump", "input:1: frame must be 1 or more, got 0"},
        BadScript{"-4 tap btJump", "input:1: frame must be 1 or more, got -4"},
        BadScript{"12", "input:1: no action after the frame"},
        BadScript{"1 tap a\n2 jump", "input:2: unknown action 'jump' (down, move, up, cancel, press, tap, swipe, key, keydown, keyup, focus or size)"},
        BadScript{"5 TAP btJump", "input:1: unknown action 'TAP' (down, move, up, cancel, press, tap, swipe, key, keydown, keyup, focus or size)"},
        BadScript{"5 down 0 10", "input:1: missing arguments: down ID X Y"},
        BadScript{"5 move", "input:1: missing arguments: move ID X Y"},
        BadScript{"5 up 0 1 2 3", "input:1: too many arguments: up ID X Y"},
        BadScript{"5 cancel 0 1", "input:1: missing arguments: cancel ID X Y"},
        BadScript{"5 press", "input:1: missing arguments: press NAME"},
        BadScript{"5 tap a b", "input:1: too many arguments: tap NAME"},
        BadScript{"5 swipe 1 2 3", "input:1: missing arguments: swipe X1 Y1 X2 Y2"},
        BadScript{"5 key", "input:1: missing arguments: key KEYNAME"},
        BadScript{"5 keyup", "input:1: missing arguments: keyup KEYNAME"},
        BadScript{"5 focus", "input:1: missing arguments: focus lost|gained"},
        BadScript{"5 focus sideways", "input:1: focus takes 'lost' or 'gained', got 'sideways'"},
        BadScript{"5 size 1280", "input:1: missing arguments: size W H"},
        BadScript{"5 size 0 720", "input:1: size takes two whole numbers of pixels from 1 to 16384, got '0 720'"},
        BadScript{"5 size 1280 7.5", "input:1: size takes two whole numbers of pixels from 1 to 16384, got '1280 7.5'"},
        BadScript{"5 down one 10 10", "input:1: ID 'one' is not a whole number 0 or more"},
        BadScript{"5 down -1 10 10", "input:1: ID '-1' is not a whole number 0 or more"},
        BadScript{"5 down 1.5 10 10", "input:1: ID '1.5' is not a whole number 0 or more"},
        BadScript{"5 down 0 ten 10", "input:1: X 'ten' is not a number"},
        BadScript{"5 move 0 10 10px", "input:1: Y '10px' is not a number"},
        BadScript{"5 up 0 nan 10", "input:1: X 'nan' is not a number"},
        BadScript{"5 swipe 1 2 3 x", "input:1: Y2 'x' is not a number"},
        BadScript{"1 tap a\r\n2 swipe a 2 3 4\r\n", "input:2: X1 'a' is not a number"},
        BadScript{"1 key NoSuchKey", "input:1: unknown key 'NoSuchKey' (key names as SDL spells them: Space, Up, Escape, ...; a pad's buttons: PadSouth, PadStart, PadUp, ...)"},
        BadScript{"1 key Space\n2 key Sp\x01" "ace", "input:2: control byte 0x01 in the line"},
        BadScript{"1 tap bt\x1bJump", "input:1: control byte 0x1b in the line"},
        BadScript{"1 tap btJump\x7f", "input:1: control byte 0x7f in the line"},
        BadScript{"1 tap a\r\r\n", "input:1: control byte 0x0d in the line"},
        BadScript{std::string("1 tap a\0b", 10), "input:1: control byte 0x00 in the line"},
        BadScript{"\xEF\xBB\xBF" "ten tap btJump", "input:1: frame 'ten' is not a whole number"}));

// What --record writes for a pad's buttons reads back.
TEST(InputScript, APadsButtonsAreKeysOfTheirOwnNames) {
  const auto events = parseInputScript("1 keydown PadSouth\n2 keyup PadSouth\n3 key PadStart\n4 key PadLeftShoulder\n");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].action, ScriptAction::KeyDown);
  EXPECT_EQ(events[0].name, "PadSouth");
  EXPECT_EQ(events[3].name, "PadLeftShoulder");
  // Pad names are looked up like keyboard names, so one that is not known is refused at parse
  // time.
  EXPECT_THROW(parseInputScript("1 key PadNowhere\n"), InputScriptError);
}

TEST(InputScript, ALeadingByteOrderMarkIsSkipped) {
  // The literal is split after the mark because the 4 would otherwise be read as part of the last
  // hex escape. The mark adds no line and does not stick to the frame number.
  const auto events = parseInputScript("\xEF\xBB\xBF" "4 tap btJump\n");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].frame, 4);
  EXPECT_EQ(events[0].line, 1);
}

TEST(InputScript, AnEventAfterTheLastFrameIsRefusedAtItsLine) {
  const auto events = parseInputScript("1 key Space\n\n# late\n31 key Up\n");
  // The last frame itself is allowed: an event at frame 31 passes for a run of 31 frames and is
  // refused for one of 30.
  EXPECT_NO_THROW(refuseEventsAfter(events, 31));
  try {
    refuseEventsAfter(events, 30);
    FAIL() << "accepted an event at frame 31 of 30";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "input:4: frame 31 comes after the last frame (30); the event would never be delivered");
  }
}

TEST(InputScript, EveryActionWithItsArguments) {
  const auto events = parseInputScript(
      "# a whole script\n"
      "\n"
      "   # indented comment\n"
      "1 down 0 10 20.5\n"
      "2 move 3 -4 1e2\n"
      "3 up 3 5 6\n"
      "4 cancel 1 7 8\n"
      "5 press btJump\n"
      "6 tap btDash\n"
      "7 swipe 1 2 300 4.25\n"
      "8 key Space\n"
      "9 key Left Shift\n"
      "10 keydown Right\n"
      "10 keyup Right\n"
      "11 focus lost\n"
      "12 focus gained\n"
      "13 size 1280 720");
  // This has to stop the test on a mismatch, because the checks below index up to 13.
  ASSERT_EQ(events.size(), 14u);
  EXPECT_EQ(events[0].line, 4);
  EXPECT_EQ(events[0].action, ScriptAction::Down);
  EXPECT_EQ(events[0].id, 0);
  EXPECT_FLOAT_EQ(events[0].x, 10);
  EXPECT_FLOAT_EQ(events[0].y, 20.5f);
  EXPECT_EQ(events[1].action, ScriptAction::Move);
  EXPECT_EQ(events[1].id, 3);
  EXPECT_FLOAT_EQ(events[1].x, -4);
  // Coordinates may be negative or use an exponent: 1e2 reads as 100.
  EXPECT_FLOAT_EQ(events[1].y, 100);
  EXPECT_EQ(events[2].action, ScriptAction::Up);
  EXPECT_EQ(events[3].action, ScriptAction::Cancel);
  EXPECT_EQ(events[3].id, 1);
  EXPECT_EQ(events[4].action, ScriptAction::Press);
  EXPECT_EQ(events[4].name, "btJump");
  EXPECT_EQ(events[5].action, ScriptAction::Tap);
  EXPECT_EQ(events[5].name, "btDash");
  EXPECT_EQ(events[6].action, ScriptAction::Swipe);
  EXPECT_FLOAT_EQ(events[6].x, 1);
  EXPECT_FLOAT_EQ(events[6].y, 2);
  EXPECT_FLOAT_EQ(events[6].x2, 300);
  EXPECT_FLOAT_EQ(events[6].y2, 4.25f);
  EXPECT_EQ(events[7].action, ScriptAction::Key);
  EXPECT_EQ(events[7].name, "Space");
  // A key name runs to the end of the line, spaces included, whereas "tap a b" is refused for too
  // many arguments.
  EXPECT_EQ(events[8].name, "Left Shift");
  EXPECT_EQ(events[8].frame, 9);
  // The press and release of Right share frame 10 and must keep their written order, or the key
  // would be released before it went down.
  EXPECT_EQ(events[9].action, ScriptAction::KeyDown);
  EXPECT_EQ(events[9].name, "Right");
  EXPECT_EQ(events[10].action, ScriptAction::KeyUp);
  EXPECT_EQ(events[11].action, ScriptAction::Focus);
  EXPECT_FALSE(events[11].focused);
  EXPECT_TRUE(events[12].focused);
  EXPECT_EQ(events[13].action, ScriptAction::Size);
  EXPECT_EQ(events[13].width, 1280);
  EXPECT_EQ(events[13].height, 720);
}

TEST(InputScript, EventsComeInFrameOrderThenFileOrder) {
  const auto events = parseInputScript("9 key A\n3 key B\n9 key C\n3 key D\n1 key E\n");
  std::string order;
  for (const auto& e : events) order += e.name;
  EXPECT_EQ(order, "EBDAC");
  EXPECT_EQ(events.front().line, 5);
}

// No events is a valid result, not an error. A tab counts as blank space here, unlike the control
// bytes the table refuses.
TEST(InputScript, EmptyAndCommentOnlyScriptsHoldNoEvents) {
  EXPECT_TRUE(parseInputScript("").empty());
  EXPECT_TRUE(parseInputScript("\n\n# nothing\n   \n\t\n").empty());
}

}  // namespace
}  // namespace brunt::app
