// the-brunt in a web browser. The page turns its URL parameters into the command line
// (web_page.js), so a seed, a start scene, an input script or a trace are asked for as on the
// desktop, and the browser's main loop calls the frames, 30 a second. When the program ends
// (the last of --frames, or an error) the page is told its status, and reads the trace.
#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/command_line.hpp"
#include "app/probe_reader.hpp"
#include "app/program.hpp"
#include "engine/probes.hpp"
#include "engine/store.hpp"
#include "engine/time.hpp"
#include "game/game.hpp"

// The page's hooks (web_page.js).
EM_JS(void, pageFrameDone, (double ms), { if (Module.bruntFrameDone) Module.bruntFrameDone(ms); });
EM_JS(void, pageFinished, (int status), { if (Module.bruntFinished) Module.bruntFinished(status); });
EM_JS(void, pageStarted, (), { if (Module.bruntStarted) Module.bruntStarted(); });

namespace {

std::unique_ptr<brunt::app::ProgramRun> gRun;

void tellPage(int status) {
  std::cout.flush();
  std::cerr.flush();
  pageFinished(status);
}

// Earlier builds of the page wrote the save with no permission bits at all (the runtime
// starts with a umask of 0777), so every later start was refused it. The files are the
// player's: whatever lacks the owner's read and write (and a folder's search) gets it back.
void giveTheSaveBack(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  int repaired = 0;
  const auto repair = [&repaired](const fs::path& p, fs::perms needed) {
    std::error_code failed;
    const fs::file_status st = fs::symlink_status(p, failed);
    if (failed || (st.permissions() & needed) == needed) return;
    fs::permissions(p, needed, fs::perm_options::add, failed);
    if (!failed) ++repaired;
  };
  const auto folderNeeds = fs::perms::owner_all;
  const auto fileNeeds = fs::perms::owner_read | fs::perms::owner_write;
  repair(folder, folderNeeds);
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (fs::is_directory(st)) repair(it->path(), folderNeeds);
    else if (fs::is_regular_file(st)) repair(it->path(), fileNeeds);
  }
  if (repaired > 0)
    std::cerr << "web: gave the owner back read and write on " << repaired << " saved file(s) in " << folder.string()
              << "\n";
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

// The page: the browser's storage refused the copy of a save (full, blocked, private
// mode). The game tells the player as for a save the disk refused, and plays on.
extern "C" EMSCRIPTEN_KEEPALIVE void brunt_storage_refused(const char* why) {
  if (!gRun) return;
  if (brunt::engine::Box* box = gRun->engine().store().find("gameData")) box->noteRefusedSave(why);
}

// The page (and its test) reads a probe of the running game: the value as a trace has it,
// empty once the program has ended.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brunt_probe(const char* name) {
  static std::string value;
  value.clear();
  if (gRun) {
    const int64_t frame = 0;
    value = brunt::engine::formatProbe(brunt::app::ProbeReader(gRun->engine(), frame).read(name));
  }
  return value.c_str();
}

int main(int argc, char** argv) {
  using namespace brunt;
  // The page mounts the browser's persistent storage at /save (web_page.js): the save is
  // /save/the-brunt/gameData.json, with the desktop's rules, and settings.json beside it.
  app::Environment env;
  env.xdgDataHome = "/save";
  env.xdgConfigHome = "/save";  // the settings page's file persists beside the save
  giveTheSaveBack("/save");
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
  pageStarted();
  // A timed loop rather than one on the display's animation frames: the game is defined
  // at 30 frames a second, and a headless browser draws no animation frames.
  emscripten_set_main_loop(frame, static_cast<int>(engine::kFramesPerSecond), 0);
  return 0;
}
