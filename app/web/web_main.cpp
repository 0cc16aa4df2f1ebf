// the-brunt in a web browser. The page turns its URL parameters into the command line
// (web_page.js), so a seed, a start scene, an input script or a trace are asked for as on the
// desktop, and the browser's main loop calls the frames, 30 a second. When the program ends
// (the last of --frames, or an error) the page is told its status, and reads the trace.
#include <emscripten.h>

#include <iostream>
#include <memory>

#include "app/command_line.hpp"
#include "app/program.hpp"
#include "engine/time.hpp"
#include "game/game.hpp"

// The page's hooks (web_page.js).
EM_JS(void, pageFrameDone, (double ms), { if (Module.bruntFrameDone) Module.bruntFrameDone(ms); });
EM_JS(void, pageFinished, (int status), { if (Module.bruntFinished) Module.bruntFinished(status); });

namespace {

std::unique_ptr<brunt::app::ProgramRun> gRun;

void tellPage(int status) {
  std::cout.flush();
  std::cerr.flush();
  pageFinished(status);
}

void frame() {
  const double began = emscripten_get_now();
  const bool more = gRun->step();
  pageFrameDone(emscripten_get_now() - began);
  if (more) return;
  emscripten_cancel_main_loop();
  tellPage(gRun->finish());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brunt;
  // The page mounts the browser's persistent storage at /save (web_page.js): the save is
  // /save/the-brunt/gameData.json, with the desktop's rules.
  app::Environment env;
  env.xdgDataHome = "/save";
  const auto parsed = app::parseCommandLine(argc, argv, env);
  if (!parsed.options) {
    std::cout << parsed.output;
    std::cerr << parsed.error;
    tellPage(parsed.exitCode);
    return parsed.exitCode;
  }
  const auto boot = [](engine::Engine& engine, const std::string& startScene) {
    game::startGame(engine, game::BootOptions{startScene});
  };
  gRun = std::make_unique<app::ProgramRun>(*parsed.options, boot, std::cout, std::cerr);
  if (const auto status = gRun->start()) {
    tellPage(*status);
    return *status;
  }
  // A timed loop rather than one on the display's animation frames: the game is defined
  // at 30 frames a second, and a headless browser draws no animation frames.
  emscripten_set_main_loop(frame, static_cast<int>(engine::kFramesPerSecond), 0);
  return 0;
}
