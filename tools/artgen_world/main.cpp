// brunt-artgen-world: paints the world art of The Brunt (the hero, the nerds, the
// obstacles, the cities and the effects) into the asset folder at build time.
//
//   brunt-artgen-world --out DIR [--jobs N] [--only PREFIX]
//   brunt-artgen-world --check DIR
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>

#include "asset.hpp"
#include "self_check.hpp"
#include "sheet_writer.hpp"
#include "text.hpp"

namespace fs = std::filesystem;
namespace tools = brunt::tools;
using namespace brunt::artgen;

namespace {

// Returns the process exit code. A failed picture ends the run with 1 before the manifest is
// written, after every failure has been printed.
int generate(const fs::path& outDir, unsigned jobs, const std::string& only) {
  std::string error;
  if (!loadFonts(error)) {
    std::cerr << "brunt-artgen-world: " << error << "\n";
    return 1;
  }
  const std::vector<Asset> assets = worldCatalogue();
  std::vector<Output> outputs = outputsOf(assets);
  // Searching backwards from position 0 can match only at the start, so "decors/par" keeps the
  // paths that begin that way and drops the others.
  if (!only.empty())
    std::erase_if(outputs, [&](const Output& o) { return o.path.rfind(only, 0) != 0; });
  const auto failed = writeAll(outputs, outDir, jobs);
  // Painting draws text, so the fonts must outlive writeAll; releasing them here covers both the
  // failing and the successful return.
  releaseFonts();
  for (const auto& f : failed) std::cerr << "brunt-artgen-world: " << f << "\n";
  if (!failed.empty()) return 1;
  // A filtered run holds only part of the catalogue, and a manifest made from it would list just
  // those pictures.
  if (only.empty()) {
    error = tools::writeManifest(outDir, kManifestPath, manifestLines(outputs));
    if (!error.empty()) {
      std::cerr << "brunt-artgen-world: " << error << "\n";
      return 1;
    }
  }
  std::cout << "brunt-artgen-world: " << outputs.size() << " pictures in " << outDir.string() << "\n";
  return 0;
}

// Compares the folder with the same catalogue that generate paints from, and returns 1 if there is
// a single problem.
int check(const fs::path& dir) {
  std::string error;
  if (!loadFonts(error)) {  // the hero's frames are painted again to read his poses
    std::cerr << "brunt-artgen-world: " << error << "\n";
    return 1;
  }
  const std::vector<Asset> assets = worldCatalogue();
  const CheckReport rep = checkAssets(dir, outputsOf(assets));
  releaseFonts();
  for (const auto& p : rep.problems) std::cerr << "check: " << p << "\n";
  std::cout << "check: " << rep.checked << " pictures listed, " << rep.problems.size() << " problems\n";
  return rep.problems.empty() ? 0 : 1;
}

}  // namespace

// Exits with 0 on success, 1 when painting or checking fails, and 2 when neither folder is given.
int main(int argc, char** argv) {
  CLI::App app{"Paints the world art of The Brunt"};
  std::string outDir, checkDir, only;
  // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16 cores
  // become 4. An explicit --jobs may go up to 64.
  unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  auto* outOpt = app.add_option("--out", outDir, "asset folder to paint into");
  auto* checkOpt = app.add_option("--check", checkDir, "asset folder to verify against its manifest");
  app.add_option("--jobs", jobs, "painting threads")->check(CLI::Range(1u, 64u));
  app.add_option("--only", only, "paint only the paths that start with this (no manifest)");
  outOpt->excludes(checkOpt);
  // The macro returns from main by itself on a bad option or on --help.
  CLI11_PARSE(app, argc, argv);
  try {
    if (!checkDir.empty()) return check(checkDir);
    if (outDir.empty()) {
      std::cerr << "brunt-artgen-world: give --out DIR or --check DIR\n" << app.help();
      return 2;
    }
    return generate(outDir, jobs, only);
  } catch (const std::exception& e) {
    std::cerr << "brunt-artgen-world: " << e.what() << "\n";
    return 1;
  }
}
