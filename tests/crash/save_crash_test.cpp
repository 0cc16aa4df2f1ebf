// Crash consistency of the saves: the real program on a scratch data folder, killed with
// SIGKILL at one of its file system calls (strace stops it there), then started again.
// After every kill the save must load with every key of the game, and the money of the
// runs that had finished must be there. A run of Road 66 without input ends (the hero
// rams what comes and falls) and pays its money into `moneyUsa`, so every started copy
// saves twice: at the boot and at the end of the run.
//
//   brunt_save_crash_test THE_BRUNT [--long] [--points N] [--rounds N]
//
// The fast form (CI) kills the program at N of the calls of its saves; --long kills it at
// every traced call of a whole start, one after the other, --rounds times over (each round
// starts from what the kills before left); the figures are printed either way.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/store.hpp"
#include "game/data/game_data_defaults.hpp"

extern char** environ;

namespace fs = std::filesystem;
using namespace brunt;

namespace {

constexpr const char* kTraced = "openat,read,write,fsync,fchmod,close,rename,unlink,newfstatat";
constexpr int kSkipped = 77;  // ctest's SKIP_RETURN_CODE

struct Options {
  std::string brunt;
  bool longForm = false;
  size_t points = 40;
  int rounds = 1;
};

// Runs a command (no shell), output thrown away; the raw wait status.
int run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::vector<std::string> gameRun(const Options& o, const fs::path& dir) {
  return {o.brunt, "--headless", "--data-dir", dir.string(), "--seed", "7", "--start", "route66",
          "--frames", "800", "--log-level", "off"};
}

// One traced call of the reference run: its name and which call of that name it is.
struct Call {
  std::string name;
  int ordinal = 0;
  bool inSave = false;  // between a save's temporary file and its rename (a few calls around)
};

struct Reference {
  std::vector<Call> calls;
  size_t runEndTempOpen = 0, runEndRename = 0;  // the last save's first and last call
};

std::optional<Reference> traceReference(const Options& o, const fs::path& dir, const fs::path& log) {
  std::vector<std::string> args{"strace", "-f", "-qq", "-o", log.string(), "-e", std::string("trace=") + kTraced};
  for (const auto& a : gameRun(o, dir)) args.push_back(a);
  const int status = run(args);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Reference ref;
  std::map<std::string, int> counts;
  std::vector<size_t> tempOpens, renames;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string pid, call;
    words >> pid >> call;
    const auto paren = call.find('(');
    if (paren == std::string::npos) continue;  // "+++ exited" and the like
    Call c;
    c.name = call.substr(0, paren);
    c.ordinal = ++counts[c.name];
    // A save opens its temporary file, then the new backup's, and ends renaming the first
    // onto the save itself.
    if (line.find("gameData.json.tmp-") != std::string::npos && c.name == "openat" &&
        tempOpens.size() == renames.size())
      tempOpens.push_back(ref.calls.size());
    if (c.name == "rename" && line.find("gameData.json\")") != std::string::npos) renames.push_back(ref.calls.size());
    ref.calls.push_back(c);
  }
  if (tempOpens.size() != 2 || renames.size() != 2) return std::nullopt;
  for (size_t s = 0; s < 2; ++s)
    for (size_t i = tempOpens[s] >= 3 ? tempOpens[s] - 3 : 0; i < std::min(ref.calls.size(), renames[s] + 5); ++i)
      ref.calls[i].inSave = true;
  ref.runEndTempOpen = tempOpens[1];
  ref.runEndRename = renames[1];
  return ref;
}

struct Look {
  std::string report;
  size_t missingKeys = 0;
  double money = 0;
};

Look look(const fs::path& dir) {
  engine::Store store(dir);
  engine::Box& box = store.open("gameData");
  Look l;
  l.report = box.openReport();
  for (const auto& d : game::gameDataDefaults())
    if (box.kind(d.key) == engine::ValueKind::Absent) ++l.missingKeys;
  l.money = box.number("moneyUsa", -1);
  return l;
}

int fail(const std::string& what) {
  std::cerr << "save crash test: " << what << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--long") o.longForm = true;
    else if (a == "--points" && i + 1 < argc) o.points = std::stoul(argv[++i]);
    else if (a == "--rounds" && i + 1 < argc) o.rounds = std::max(1, std::stoi(argv[++i]));
    else o.brunt = a;
  }
  if (o.brunt.empty()) return fail("usage: brunt_save_crash_test THE_BRUNT [--long] [--points N] [--rounds N]");
  if (run({"strace", "-V"}) != 0) {
    std::cout << "save crash test: strace is not installed; skipped\n";
    return kSkipped;
  }
  engine::log::setLevel(engine::LogLevel::Off);
  // The killed copies run under strace, where the leak checker cannot stop the world.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);

  std::string pattern = (fs::temp_directory_path() / "brunt-crash-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return fail("cannot make a scratch folder");
  const fs::path scratch = pattern, dir = scratch / "data";
  struct Cleanup {
    fs::path p;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(p, ec);
    }
  } cleanup{scratch};

  // A first start makes the save; the traced one shows where every call of a start falls.
  if (const int s = run(gameRun(o, dir)); !WIFEXITED(s) || WEXITSTATUS(s) != 0) return fail("the game does not run");
  const double before = look(dir).money;
  const auto ref = traceReference(o, dir, scratch / "reference.log");
  if (!ref) return fail("the reference run did not save twice as expected");
  const double perRun = look(dir).money - before;
  if (perRun <= 0) return fail("the reference run paid no money");

  std::vector<size_t> points;
  for (size_t i = 0; i < ref->calls.size(); ++i)
    if (o.longForm || ref->calls[i].inSave) points.push_back(i);
  if (!o.longForm && points.size() > o.points) {
    std::vector<size_t> spread;
    for (size_t k = 0; k < o.points; ++k) spread.push_back(points[k * points.size() / o.points]);
    points = spread;
  }
  const size_t perRound = points.size();
  for (int r = 1; r < o.rounds; ++r) points.insert(points.end(), points.begin(), points.begin() + perRound);

  const auto start = std::chrono::steady_clock::now();
  int kills = 0, notKilled = 0, recovered = 0, failures = 0;
  for (const size_t at : points) {
    const Call& c = ref->calls[at];
    const double money = look(dir).money;
    std::vector<std::string> args{"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + c.name,
                                  "-e", "inject=" + c.name + ":signal=KILL:when=" + std::to_string(c.ordinal)};
    for (const auto& a : gameRun(o, dir)) args.push_back(a);
    const int status = run(args);
    // strace ends the way its program did: killed by the signal.
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    killed ? ++kills : ++notKilled;
    const Look after = look(dir);
    if (after.report == "recovered from backup") ++recovered;
    std::string wrong;
    if (after.report != "loaded" && after.report != "recovered from backup") wrong = "the save did not load (" + after.report + ")";
    else if (after.missingKeys) wrong = std::to_string(after.missingKeys) + " keys missing";
    else if (killed && at > ref->runEndRename && after.money != money + perRun) wrong = "the finished run's money is lost";
    else if (killed && at < ref->runEndTempOpen && after.money != money) wrong = "money changed before the run ended";
    else if (after.money != money && after.money != money + perRun) wrong = "money is neither before nor after the run";
    if (!wrong.empty()) {
      ++failures;
      std::cerr << "kill at " << c.name << " #" << c.ordinal << " (call " << at << "): " << wrong << "; money "
                << money << " -> " << after.money << '\n';
    }
  }
  // Started again after all of that, the game still runs and pays.
  const double last = look(dir).money;
  if (const int s = run(gameRun(o, dir)); !WIFEXITED(s) || WEXITSTATUS(s) != 0) ++failures;
  if (look(dir).money != last + perRun) {
    ++failures;
    std::cerr << "the last start did not pay its run\n";
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "save crash test (" << (o.longForm ? "long" : "fast") << "): " << kills << " kills at " << perRound
            << " of " << ref->calls.size() << " traced calls of a start (" << o.rounds << (o.rounds == 1 ? " round), " : " rounds), ") << notKilled << " not reached, "
            << recovered << " recovered from the backup, " << failures << " failures, " << seconds << " s\n";
  return failures == 0 ? 0 : 1;
}
