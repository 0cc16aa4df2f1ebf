// The window's events become the engine's input: the mouse is touch 0, fingers are 1, 2,
// ..., points go through the letterbox, and F11 and Ctrl+Q are the window's own.
#include "backends/window_events.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app_test_support.hpp"

namespace brunt::app {
namespace {

using engine::backends::EventTranslator;

// The builders from here on zero the whole event and then set just the fields a test varies, so
// whatever is not set reads as zero. Tests pass the result to send, which hands back the
// translator's answer at once; dispatched then ticks the engine and returns the lines the
// listeners wrote. The 0 in button.which matters: SDL marks a mouse event made up from a touch
// with SDL_TOUCH_MOUSEID in that field.
SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5, 0.5 is pixel 512, 300 of
// the fixture's window and so content point 256, 192.
SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = fx;
  e.tfinger.y = fy;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// A 1024 x 600 window (wider than the content: margins left and right) on a null engine
// that writes down everything its listeners get.
class WindowEventsTest : public ::testing::Test {
 protected:
  WindowEventsTest() : t(engine::makeNullBackend(test::backendSize(1024, 600))) {
    // The translator is told the size by hand, and it must be the size the backend was made with,
    // or points would be scaled for a different letterbox.
    events.setWindowSize(1024, 600);
    auto& input = t.engine->input();
    input.setMultitouch(true);
    // Phases are written as enum numbers: a press shows as 0, a move as 1 and a release as 2.
    input.addScreenTouchListener([this](const engine::TouchEvent& e) {
      std::ostringstream s;
      s << "touch " << e.id << " " << static_cast<int>(e.phase) << " " << e.x << "," << e.y;
      seen.push_back(s.str());
      return false;
    });
    input.addKeyListener([this](const engine::KeyEvent& k) {
      seen.push_back("key " + k.keyName + (k.down ? " down" : " up") + (k.ctrl ? " ctrl" : "") +
                     (k.repeat ? " repeat" : ""));
      return false;
    });
    // Here too the enum number is written: lost focus shows as 0, regained focus as 1 and a
    // request to quit as 2.
    input.addSystemListener([this](engine::SystemEvent e) { seen.push_back("system " + std::to_string(static_cast<int>(e))); });
  }

  EventTranslator::Outcome send(const SDL_Event& e) { return events.translate(e, t.engine->input(), t.engine->screen()); }
  // The tick comes before the list is taken, so input held for the next frame is in it. A
  // moved-from vector has no promised content, hence the clear before the next batch.
  std::vector<std::string> dispatched() {
    t.engine->tick(false);
    auto out = std::move(seen);
    seen.clear();
    return out;
  }

  test::TestEngine t;
  EventTranslator events;
  std::vector<std::string> seen;
};

// The height sets the scale, 600 / 384 = 1.5625, so the window is 655.36 content units wide and
// its left edge lies at -71.68. Window corners must therefore land on the screen's edges, outside
// the 512 x 384 content, without being clamped to it.
TEST_F(WindowEventsTest, MouseIsTouchZeroInContentCoordinates) {
  const auto& screen = t.engine->screen();
  ASSERT_LT(screen.originX, 0);  // the letterbox has margins on this window
  send(mouseMotion(10, 10));     // no button down: not a touch
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 512, 300));
  send(mouseMotion(0, 0));
  send(mouseButton(SDL_MOUSEBUTTONUP, 1024, 600));
  // The expected text goes through the same default stream formatting as the listener's, so both
  // sides round fractions alike.
  std::ostringstream edge;
  edge << "touch 0 2 " << screen.rightEdge() << "," << screen.bottomEdge();
  std::ostringstream corner;
  corner << "touch 0 1 " << screen.leftEdge() << "," << screen.topEdge();
  EXPECT_EQ(dispatched(), (std::vector<std::string>{"touch 0 0 256,192", corner.str(), edge.str()}));
}

// Finger 901 gets id 1 and 902 gets 2; lifting 901 frees 1 for 903 while 902 keeps 2. Seven events
// go in and five lines come out, as the unknown finger and the made-up mouse press leave none.
TEST_F(WindowEventsTest, FingersTakeTheSmallestFreeIdFromOne) {
  send(finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f));
  send(finger(SDL_FINGERUP, 901, 0.5f, 0.5f));
  send(finger(SDL_FINGERDOWN, 903, 0.5f, 0.5f));  // takes 1 again
  send(finger(SDL_FINGERMOTION, 902, 0.5f, 0.5f));
  send(finger(SDL_FINGERMOTION, 777, 0.5f, 0.5f));  // landed before the window saw it
  // SDL's mouse made up from a finger would be the same touch twice.
  SDL_Event fake = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
  fake.button.which = SDL_TOUCH_MOUSEID;
  send(fake);
  EXPECT_EQ(dispatched(), (std::vector<std::string>{"touch 1 0 256,192", "touch 2 0 256,192", "touch 1 2 256,192",
                                                    "touch 1 0 256,192", "touch 2 1 256,192"}));
}

// Nine events give seven lines: F11 leaves none, pressed or released, and Ctrl+Q arrives as a
// system event instead of a key. Q without Ctrl is an ordinary key, and the lines keep the order
// of sending.
TEST_F(WindowEventsTest, KeysKeepTheirNamesAndTheWindowKeepsItsOwn) {
  EXPECT_FALSE(send(key(SDL_KEYDOWN, SDLK_SPACE)).toggleFullscreen);
  send(key(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, 1));
  send(key(SDL_KEYUP, SDLK_SPACE));
  send(key(SDL_KEYDOWN, SDLK_d, KMOD_LCTRL));
  send(key(SDL_KEYDOWN, SDLK_ESCAPE));
  EXPECT_TRUE(send(key(SDL_KEYDOWN, SDLK_F11)).toggleFullscreen);
  EXPECT_FALSE(send(key(SDL_KEYUP, SDLK_F11)).toggleFullscreen);
  send(key(SDL_KEYDOWN, SDLK_q, KMOD_RCTRL));
  send(key(SDL_KEYDOWN, SDLK_q));
  EXPECT_EQ(dispatched(),
            (std::vector<std::string>{"key Space down", "key Space down repeat", "key Space up", "key D down ctrl",
                                      "key Escape down", "system 2", "key Q down"}));
  EXPECT_TRUE(t.engine->quitRequested());
}

TEST_F(WindowEventsTest, FocusAndCloseBecomeSystemEvents) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(e);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  send(e);
  // A new size is reported in the outcome alone, so it adds no line to the list below.
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 800;
  e.window.data2 = 600;
  EXPECT_TRUE(send(e).resized);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  EXPECT_EQ(dispatched(), (std::vector<std::string>{"system 0", "system 1", "system 2"}));
}

}  // namespace
}  // namespace brunt::app
