// the-brunt: the game, with a window, or headless for tests and tools.
#include <iostream>

#include "app/campaign/campaign.hpp"
#include "app/command_line.hpp"
#include "app/process_start.hpp"
#include "app/program.hpp"
#include "game/game.hpp"

int main(int argc, char** argv) {
  using namespace brunt;
  app::prepareProcess();
  const auto parsed = app::parseCommandLine(argc, argv, app::Environment::fromProcess());
  // Without options the run ends here, with the parser's own texts and exit code.
  if (!parsed.options) {
    std::cout << parsed.output;
    std::cerr << parsed.error;
    return parsed.exitCode;
  }
  // Handed on as a function because the engine does not exist yet; ProgramRun::start calls it once
  // the engine is built.
  const auto boot = [](engine::Engine& engine, const std::string& startScene) {
    game::startGame(engine, game::BootOptions{startScene});
  };
  if (parsed.options->campaignRuns) return app::campaign::runCampaign(*parsed.options, boot, std::cout, std::cerr);
  return app::runProgram(*parsed.options, boot, std::cout, std::cerr);
}
