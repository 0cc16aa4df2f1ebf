#pragma once
// `--campaign N`: the whole game played headless from the save in the data folder, as a
// player goes through it, and a report of it.
//
// The bot of --autoplay plays the runs; the campaign's own hand walks the screens between
// them with the taps a player makes (the title, the menu, the world map and its tutorial
// prompt, the story and the ending, the results page, the shop), buys upgrades with a fixed
// policy and picks the next city. It stops once Paris is finished and the ending seen, or
// after N runs.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/program.hpp"
#include "game/data/progress.hpp"
#include "game/run/course_table.hpp"

namespace brunt::app::campaign {

// One run of the campaign, as it ended.
struct RunRow {
  int index = 0;  // 1, 2, ...
  std::string course;
  bool won = false;
  double distance = 0, score = 0;
  double earned[3] = {0, 0, 0};  // US, CAN, EUR
  double wallet[3] = {0, 0, 0};  // after the run
  int nerds = 0, cars = 0, holes = 0;
  bool credited = false;         // a lost run adds its counts to the achievement totals
  std::vector<int> levels;       // the six upgrade levels after the run (and its purchases)
  int64_t frames = 0;            // of the run scene, from its entry to the results
};

struct Purchase {
  int afterRun = 0;  // bought after this many runs
  std::string item;  // the level key
  int level = 0;     // the level reached
  double price[3] = {0, 0, 0};
};

struct Report {
  std::vector<RunRow> runs;
  std::vector<Purchase> purchases;
  int64_t totalFrames = 0;
  bool finished = false;     // Paris won and the ending seen
  std::string stopReason;
  double spent[3] = {0, 0, 0};
  double courseLength(const std::string& course) const;
};

// The upgrades whose levels the report follows, in the shop's order.
std::vector<const game::ItemInfo*> reportedUpgrades();

// The whole campaign; returns the program's status.
int runCampaign(const Options& options, const BootFunction& boot, std::ostream& out, std::ostream& err);

// The report files in `dir`: campaign.csv, campaign.json, campaign.html and its plots.
// Throws std::runtime_error naming a file that cannot be written.
void writeReport(const Report& report, const std::filesystem::path& dir);
std::string csvOf(const Report& report);
std::string jsonOf(const Report& report);

}  // namespace brunt::app::campaign
