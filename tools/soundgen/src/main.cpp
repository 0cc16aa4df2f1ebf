// brunt-soundgen: makes the game's sound effects and music at build time, from code.
//   brunt-soundgen --out DIR     writes sound/, music/, minigame/ and manifest/soundgen.txt
//   brunt-soundgen --check DIR   reads them back and says whether each one is sound
#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <thread>

#include "check.hpp"
#include "generate.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Makes The Brunt's sound effects and music"};
  std::string out, check;
  unsigned jobs = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  auto* outOption = app.add_option("--out", out, "Asset folder to write into");
  auto* checkOption = app.add_option("--check", check, "Asset folder to check");
  app.add_option("--jobs", jobs, "Threads to render with")->check(CLI::Range(1u, 64u));
  outOption->excludes(checkOption);
  CLI11_PARSE(app, argc, argv);
  if (out.empty() && check.empty()) {
    std::cerr << "brunt-soundgen: give --out DIR or --check DIR\n" << app.help();
    return 2;
  }
  try {
    if (!check.empty()) return brunt::soundgen::checkFolder(check, std::cout);
    return brunt::soundgen::generateAll(out, jobs, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "brunt-soundgen: " << e.what() << "\n";
    return 1;
  }
}
