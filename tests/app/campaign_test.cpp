// The campaign: the whole game played from a new save, its report, and that the same seed
// and save give the same report to the byte.
#include "app/campaign/campaign.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app_test_support.hpp"
#include "game/game.hpp"

namespace brunt::app::campaign {
namespace {

// Handed to runCampaign as its way to start the game. The start name goes unchanged into
// BootOptions.
void boot(engine::Engine& engine, const std::string& start) { game::startGame(engine, game::BootOptions{start}); }

// Binary mode keeps the bytes as they are on disk, which the byte-for-byte comparisons need. A
// file that cannot be opened reads as an empty string, so two equal results do not by themselves
// show that a report was written; the count of 3 rows in the seed test does that for the CSV.
std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Rows are keyed by the header names, so the tests do not depend on column order. The split is at
// each comma with no quoting, so a cell must not contain one.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  std::vector<std::string> header;
  for (std::istringstream h(line); std::getline(h, line, ',');) header.push_back(line);
  std::vector<std::map<std::string, std::string>> rows;
  while (std::getline(in, line)) {
    std::map<std::string, std::string> row;
    std::istringstream cells(line);
    std::string cell;
    // Cells past the header land under "?", so one extra cell makes the map larger than the header
    // and the next check fails. A short row fails too, and so does an empty last cell: "1,2,"
    // yields two cells, not three.
    for (size_t i = 0; std::getline(cells, cell, ','); ++i) row[i < header.size() ? header[i] : "?"] = cell;
    EXPECT_EQ(row.size(), header.size()) << line;
    rows.push_back(row);
  }
  return rows;
}


// A missing column throws from at() and a cell that does not start with a number throws from stod;
// gtest turns either into a failed test instead of a silent 0.
double num(const std::map<std::string, std::string>& row, const std::string& key) { return std::stod(row.at(key)); }

class CampaignTest : public ::testing::Test {
 protected:
  // Plays one campaign with its save in "<name>-data" and its report in "<name>". Use a new name
  // for each play in a test: a repeated one would find the save the earlier play left. An empty
  // save writes no file, so the game begins from nothing.
  int play(const std::string& name, uint64_t seed, int runs, const std::string& save = "") {
    const auto data = dir / (name + "-data");
    std::filesystem::create_directories(data);
    // The temporary stream closes at the end of this statement, so the save is complete on disk
    // before runCampaign starts.
    if (!save.empty()) std::ofstream(data / "gameData.json") << save;
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.dataDir = data;
    o.seed = seed;
    o.campaignRuns = runs;
    o.campaignOut = dir / name;
    o.logLevel = engine::LogLevel::Error;
    std::ostringstream out, err;
    const int status = runCampaign(o, boot, out, err);
    progress = out.str();
    // Anything on the error stream fails the test even when the status is 0. This is an EXPECT, so
    // the status still reaches the caller.
    EXPECT_EQ(err.str(), "");
    return status;
  }
  nlohmann::json saved(const std::string& name) { return nlohmann::json::parse(slurp(dir / (name + "-data") / "gameData.json")); }

  test::TempDir dir;
  std::string progress;
};

// A player who has seen the story and answered the tutorial prompt.
constexpr const char* kUnderway = R"({"intro": 1, "tutorial": 1})";

// The two plays share seed and save but not folders, so the report must not contain its own paths.
// Seed 12 must then give another CSV; without that check, a campaign that ignored its seed would
// also pass.
TEST_F(CampaignTest, TheSameSeedAndSaveGiveTheSameReportToTheByte) {
  ASSERT_EQ(play("a", 11, 3, kUnderway), 0) << progress;
  ASSERT_EQ(play("b", 11, 3, kUnderway), 0);
  EXPECT_EQ(slurp(dir / "a" / "campaign.csv"), slurp(dir / "b" / "campaign.csv"));
  EXPECT_EQ(slurp(dir / "a" / "campaign.json"), slurp(dir / "b" / "campaign.json"));
  EXPECT_EQ(csvRows(slurp(dir / "a" / "campaign.csv")).size(), 3u);
  ASSERT_EQ(play("c", 12, 3, kUnderway), 0);
  EXPECT_NE(slurp(dir / "a" / "campaign.csv"), slurp(dir / "c" / "campaign.csv"));
}

// From a new save to the ending: the proof that the game can be finished.
TEST_F(CampaignTest, ANewSaveFinishesParisAndSeesTheEnding) {
  // A ceiling, not an expected count: the campaign must finish within it, and the rows are checked
  // against it below.
  constexpr int kMostRuns = 200;
  ASSERT_EQ(play("whole", 7, kMostRuns), 0) << progress;

  const nlohmann::json summary = nlohmann::json::parse(slurp(dir / "whole" / "campaign.json"));
  EXPECT_TRUE(summary["finished"].get<bool>()) << progress;
  const nlohmann::json data = saved("whole");
  for (const char* key : {"intro", "road66", "montreal", "paris", "credit"}) EXPECT_EQ(data[key], 1) << key;

  // The report agrees with itself and with the save.
  const auto rows = csvRows(slurp(dir / "whole" / "campaign.csv"));
  ASSERT_EQ(rows.size(), summary["runs"].get<size_t>());
  ASSERT_LE(rows.size(), static_cast<size_t>(kMostRuns));
  double nerds = 0, cars = 0, holes = 0, meters = 0;
  std::map<std::string, double> earned;
  for (const auto& row : rows) {
    for (const char* w : {"walletUsa", "walletCan", "walletEur"}) EXPECT_GE(num(row, w), 0) << row.at("run");
    // The save's totals grow by credited runs alone, while the money below is summed over all
    // rows. A row with credited 0 adds nothing to the expected meters, yet its earnings still
    // count.
    if (row.at("credited") == "1") {
      nerds += num(row, "nerds");
      cars += num(row, "cars");
      holes += num(row, "holes");
      meters += num(row, "distance");
    }
    for (const char* c : {"Usa", "Can", "Eur"}) earned[c] += num(row, std::string("earned") + c);
  }
  EXPECT_EQ(data["nerds"].get<double>(), nerds);
  EXPECT_EQ(data["cars"].get<double>(), cars);
  EXPECT_EQ(data["holes"].get<double>(), holes);
  // Adding fractional distances in doubles may round, so this allows a few units in the last
  // place; the counts above must match exactly.
  EXPECT_DOUBLE_EQ(data["meters"].get<double>(), meters);
  EXPECT_DOUBLE_EQ(summary["earned"]["usa"].get<double>(), earned["Usa"]);
  const auto& last = rows.back();
  EXPECT_EQ(num(last, "walletUsa"), data["moneyUsa"].get<double>());
  EXPECT_EQ(num(last, "walletEur"), data["moneyEur"].get<double>());
  // What was earned and not spent is what the wallet holds.
  EXPECT_DOUBLE_EQ(summary["earned"]["can"].get<double>() - summary["spent"]["can"].get<double>(),
                   data["moneyCan"].get<double>());
  // Paris is won in the run of the last row, so the campaign must stop there and not play on to
  // the ceiling.
  EXPECT_EQ(summary["cities"]["paris"]["wonAtRun"].get<int>(), std::stoi(last.at("run")));
  for (const char* file : {"campaign.html", "wallet.png", "distance.png", "upgrades.png"})
    EXPECT_GT(std::filesystem::file_size(dir / "whole" / file), 100u) << file;
  EXPECT_NE(slurp(dir / "whole" / "campaign.html").find("<img src=\"wallet.png\""), std::string::npos);
}

// A plain file already sits where the report folder should go, so the folder cannot be created.
// The result must be status 1 and a message naming the option to correct.
TEST_F(CampaignTest, AReportFolderThatCannotBeMadeStopsWithAMessage) {
  std::ofstream(dir / "plain-file") << "x";
  Options o;
  o.headless = true;
  o.dataDir = dir / "data";
  o.campaignRuns = 1;
  o.campaignOut = dir / "plain-file";
  std::ostringstream out, err;
  EXPECT_EQ(runCampaign(o, boot, out, err), 1);
  EXPECT_NE(err.str().find("--campaign-out"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace brunt::app::campaign
