// brunt-artgen-ui: paints the interface, story, tutorial and mini-game pictures of the
// game into an asset folder, with a manifest of every file, or checks such a folder.
//
//   brunt-artgen-ui --out DIR [--jobs N] [--only PREFIX]
//   brunt-artgen-ui --check DIR
//   brunt-artgen-ui --preview DIR OUTDIR     (screens laid out from the pictures)
//   brunt-artgen-ui --zoom FILE FACTOR OUT   (one picture blown up)
//   brunt-artgen-ui --contact DIR OUT.png    (every sprite sheet's frames, for review)
#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "asset_list.hpp"
#include "check.hpp"
#include "fonts.hpp"
#include "contact_sheet.hpp"
#include "preview.hpp"
#include "render.hpp"
#include "tools/parallel.hpp"

namespace {

using namespace brunt::artgen;
namespace tools = brunt::tools;

// Returns 2, so a caller can tell a bad command line from a run that failed, which gives 1.
int usage() {
  std::cerr << "usage: brunt-artgen-ui --out DIR [--jobs N] [--only PREFIX]\n"
               "       brunt-artgen-ui --check DIR\n"
               "       brunt-artgen-ui --preview DIR OUTDIR\n"
               "       brunt-artgen-ui --zoom FILE FACTOR OUT\n"
               "       brunt-artgen-ui --contact DIR OUT.png\n";
  return 2;
}

// Checks the whole list for name clashes, paints the chosen pictures in parallel, then gathers
// their manifest lines. Returns 0 on success and 1 on a clash, a failed picture or a failed
// manifest.
int generate(const std::filesystem::path& root, int jobs, const std::string& only) {
  const auto start = std::chrono::steady_clock::now();
  FontBook book;
  setFonts(&book);
  const AssetList list = allAssets();
  std::vector<const Asset*> todo;
  std::set<std::string> names;
  for (const Asset& a : list.assets()) {
    // Each picture claims two names, its own and its x2 name, so a picture whose plain name equals
    // another's x2 name is caught as well. This runs before the prefix filter, so a clash stops a
    // partial run too.
    if (!names.insert(a.path).second || !names.insert(x2Name(a.path)).second) {
      std::cerr << "brunt-artgen-ui: the picture " << a.path << " is listed twice\n";
      return 1;
    }
    if (only.empty() || a.path.rfind(only, 0) == 0) todo.push_back(&a);
  }

  // One slot per picture, sized before the jobs start. Each job writes only its own slot, so no
  // lock is needed and the lines keep the order of the list whichever job ends first.
  std::vector<std::vector<tools::ManifestLine>> results(todo.size());
  std::mutex errorMutex;
  std::vector<std::string> errors;
  tools::runParallel(todo.size(), static_cast<unsigned>(jobs), [&](std::size_t i) {
    // Catching inside the job lets the other pictures go on, so one run reports every picture that
    // failed with a standard exception.
    try {
      results[i] = renderAsset(*todo[i], root);
    } catch (const std::exception& e) {
      std::lock_guard<std::mutex> lock(errorMutex);
      errors.push_back(e.what());
    }
  });
  if (!errors.empty()) {
    // Jobs fail in no fixed order; sorting keeps the messages in the same order from run to run.
    std::sort(errors.begin(), errors.end());
    for (const auto& e : errors) std::cerr << "brunt-artgen-ui: " << e << "\n";
    return 1;
  }

  std::vector<tools::ManifestLine> lines;
  for (auto& r : results) lines.insert(lines.end(), r.begin(), r.end());
  // A run limited by a prefix holds only some of the lines, so writing them would replace the full
  // manifest with a partial one.
  if (only.empty()) {
    const std::string error = tools::writeManifest(root, kManifestPath, lines);
    if (!error.empty()) {
      std::cerr << "brunt-artgen-ui: " << error << "\n";
      return 1;
    }
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "brunt-artgen-ui: " << lines.size() << " files in " << root.string() << " (" << secs << " s, "
            << jobs << " job(s)); faces used:\n"
            << book.describe();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, check, only;
  int jobs = 2;
  // The three modes with fixed arguments are matched by exact count. With a wrong count they fall
  // through to the loop below, which rejects them as unknown arguments.
  if (argc == 4 && std::string_view(argv[1]) == "--preview") {
    try {
      FontBook book;
      setFonts(&book);
      return writePreviews(argv[2], argv[3]);
    } catch (const std::exception& e) {
      std::cerr << "brunt-artgen-ui: " << e.what() << "\n";
      return 1;
    }
  }
  if (argc == 4 && std::string_view(argv[1]) == "--contact") {
    try {
      return writeContactSheet(argv[2], argv[3]);
    } catch (const std::exception& e) {
      std::cerr << "brunt-artgen-ui: " << e.what() << "\n";
      return 1;
    }
  }
  if (argc == 5 && std::string_view(argv[1]) == "--zoom") {
    try {
      return writeZoom(argv[2], std::stod(argv[3]), argv[4]);
    } catch (const std::exception& e) {
      std::cerr << "brunt-artgen-ui: " << e.what() << "\n";
      return 1;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as the value and moves i past it, so the loop doesn't read it as an
    // option. With "--out pics", i ends on "pics" and the loop goes on after it. Returns false
    // when nothing follows.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string number;
    if (arg == "--out") {
      if (!value(out)) return usage();
    } else if (arg == "--check") {
      if (!value(check)) return usage();
    } else if (arg == "--only") {
      if (!value(only)) return usage();
    } else if (arg == "--jobs") {
      if (!value(number)) return usage();
      try {
        jobs = std::stoi(number);
      } catch (const std::exception&) {
        return usage();
      }
      if (jobs < 1 || jobs > 64) return usage();
    } else {
      std::cerr << "brunt-artgen-ui: unknown argument " << arg << "\n";
      return usage();
    }
  }
  // True when both are missing or both are given: exactly one of the two must be set.
  if (out.empty() == check.empty()) return usage();
  try {
    if (!check.empty()) return checkAssets(check, std::cout, std::cerr) == 0 ? 0 : 1;
    return generate(out, jobs, only);
  } catch (const std::exception& e) {
    std::cerr << "brunt-artgen-ui: " << e.what() << "\n";
    return 1;
  }
}
